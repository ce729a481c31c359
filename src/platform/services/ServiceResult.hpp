#pragma once

#include <functional>
#include <string>

namespace glimmerpot
{
/// How a request to an outside service ended.
struct ServiceResult
{
    enum class Status
    {
        Completed,
        Cancelled,
        /// A passing failure: asking again may help.
        Faulted,
        /// Refused for good: asking again will not.
        Rejected
    };

    Status status = Status::Completed;
    std::string error{};

    bool Completed() const { return status == Status::Completed; }

    static ServiceResult Fault(std::string error) { return {Status::Faulted, std::move(error)}; }
    static ServiceResult Dropped() { return {Status::Cancelled, "the request was dropped"}; }
};

/// Runs on the main thread, in a later frame than the request.
using ServiceCompletion = std::function<void(const ServiceResult&)>;
} // namespace glimmerpot
