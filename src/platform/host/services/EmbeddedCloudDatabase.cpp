#include "platform/host/services/EmbeddedCloudDatabase.hpp"

namespace glimmerpot
{
EmbeddedCloudDatabase::EmbeddedCloudDatabase(ServiceSwitchboard& switchboard, const std::string& file)
    : m_database(file, "CREATE TABLE IF NOT EXISTS records (path TEXT PRIMARY KEY, json TEXT NOT NULL)",
                 SqliteDatabase::Survives::Crash),
      m_channel(switchboard, "cloud")
{
}

EmbeddedCloudDatabase::~EmbeddedCloudDatabase()
{
    m_channel.FinishUnanswered();
}

void EmbeddedCloudDatabase::Read(const std::string& path, ReadCompletion onFinished)
{
    m_channel.Serve(
        CloudValue{.result = m_channel.Outage()}, [this, path] { return Load(path); }, std::move(onFinished));
}

void EmbeddedCloudDatabase::Write(const std::string& path, std::string json, ServiceCompletion onFinished)
{
    const auto store = [this, path, json = std::move(json), purgeCount = m_purgeCount] {
        return purgeCount == m_purgeCount ? Store(path, json) : ServiceResult::Dropped();
    };
    m_channel.Serve(store, std::move(onFinished));
}

void EmbeddedCloudDatabase::PurgeOutstandingWrites()
{
    ++m_purgeCount;
}

CloudValue EmbeddedCloudDatabase::Load(const std::string& path)
try
{
    const auto rows = m_database.Run("SELECT json FROM records WHERE path = ?", {path});
    return rows.empty() ? CloudValue() : CloudValue{.json = rows[0][0]};
}
catch (const StorageError& error)
{
    return {.result = ServiceResult::Fault(error.what())};
}

ServiceResult EmbeddedCloudDatabase::Store(const std::string& path, const std::string& json)
try
{
    m_database.Run("INSERT OR REPLACE INTO records VALUES (?, ?)", {path, json});
    return {};
}
catch (const StorageError& error)
{
    return ServiceResult::Fault(error.what());
}
} // namespace glimmerpot
