#pragma once

#include "platform/host/storage/SqliteDatabase.hpp"
#include "platform/storage/IPreferences.hpp"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace glimmerpot
{
/// Preferences held in memory and stored in a SQLite file by a thread of their own. Each flush hands the thread a
/// whole snapshot, so one that failed or was overtaken is made good by the next.
class SqlitePreferences final : public IPreferences
{
public:
    /// @throws StorageError
    explicit SqlitePreferences(const std::string& path);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    bool FlushDurably() override;
    std::string RefusalReason() const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void RunWriter(const std::stop_token& stop);
    /// Empty when the snapshot is stored; otherwise why not.
    std::string Store(const Values& snapshot);
    /// Under the lock.
    void ReportOutcome(std::string refusal);

    Values m_values;

    // The writer's own, once it runs.
    SqliteDatabase m_database;
    Values m_stored;

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<Values> m_waiting;
    bool m_isWriting = false;
    /// Empty while the last store succeeded.
    std::string m_refusal;

    /// Finishes a waiting flush before it ends.
    std::jthread m_writer;
};
} // namespace glimmerpot
