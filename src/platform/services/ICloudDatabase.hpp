#pragma once

#include "platform/services/ServiceResult.hpp"

#include <optional>

namespace glimmerpot
{
struct CloudValue
{
    ServiceResult result{};
    /// After a completed read, absent means that nothing is stored there. A read that asking again cannot help, such
    /// as one of a document larger than any reply may be, ends as `Rejected`.
    std::optional<std::string> json{};
};

/// JSON texts in the cloud, by path. Requests take effect in the order in which they were made, and writes
/// still outstanding when the application ends get a last, short chance.
class ICloudDatabase
{
public:
    using ReadCompletion = std::function<void(const CloudValue&)>;

    virtual ~ICloudDatabase() = default;

    virtual void Read(const std::string& path, ReadCompletion onFinished) = 0;
    virtual void Write(const std::string& path, std::string json, ServiceCompletion onFinished) = 0;

    /// Drops the writes that have not left the device yet; they end as `Cancelled`.
    virtual void PurgeOutstandingWrites() = 0;
};
} // namespace glimmerpot
