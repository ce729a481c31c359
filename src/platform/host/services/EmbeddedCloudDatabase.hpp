#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/host/storage/SqliteDatabase.hpp"
#include "platform/services/ICloudDatabase.hpp"

namespace glimmerpot
{
/// The service "cloud": a SQLite file of its own, which several installations may share as devices share a cloud.
class EmbeddedCloudDatabase final : public ICloudDatabase
{
public:
    /// @throws StorageError
    EmbeddedCloudDatabase(ServiceSwitchboard& switchboard, const std::string& file);
    ~EmbeddedCloudDatabase() override;

    void Read(const std::string& path, ReadCompletion onFinished) override;
    void Write(const std::string& path, std::string json, ServiceCompletion onFinished) override;
    void PurgeOutstandingWrites() override;

private:
    CloudValue Load(const std::string& path);
    ServiceResult Store(const std::string& path, const std::string& json);

    SqliteDatabase m_database;
    ServiceChannel m_channel;
    int m_purgeCount = 0;
};
} // namespace glimmerpot
