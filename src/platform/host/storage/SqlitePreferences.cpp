#include "platform/host/storage/SqlitePreferences.hpp"

#include "platform/core/Log.hpp"

#include <charconv>
#include <utility>

namespace glimmerpot
{
SqlitePreferences::SqlitePreferences(const std::string& path)
    : m_database(path, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                 SqliteDatabase::Survives::PowerCut)
{
    for (const SqliteDatabase::Row& row : m_database.Run("SELECT key, value FROM preferences"))
        m_values[row[0]] = row[1];
    m_stored = m_values;
    m_writer = std::jthread([this](const std::stop_token& stop) { RunWriter(stop); });
}

bool SqlitePreferences::HasKey(std::string_view key) const
{
    return m_values.contains(key);
}

std::string SqlitePreferences::GetString(std::string_view key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const
{
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && *end == '\0' ? value : fallback;
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    m_values[std::string(key)] = value;
}

void SqlitePreferences::SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    m_values.erase(std::string(key));
}

void SqlitePreferences::DeleteAll()
{
    m_values.clear();
}

void SqlitePreferences::Flush()
{
    const std::scoped_lock lock(m_mutex);
    m_waiting = m_values;
    m_changed.notify_all();
}

bool SqlitePreferences::FlushDurably()
{
    Flush();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_isWriting; });
    return m_lastStoreSucceeded;
}

void SqlitePreferences::RunWriter(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_waiting.has_value(); }))
    {
        const Values snapshot = *std::exchange(m_waiting, std::nullopt);
        m_isWriting = true;
        lock.unlock();
        const bool succeeded = snapshot == m_stored || Store(snapshot);
        lock.lock();
        m_isWriting = false;
        m_lastStoreSucceeded = succeeded;
        m_changed.notify_all();
    }
}

bool SqlitePreferences::Store(const Values& snapshot)
try
{
    m_database.Transaction([&] {
        m_database.Run("DELETE FROM preferences");
        for (const auto& [key, value] : snapshot)
            m_database.Run("INSERT INTO preferences VALUES (?, ?)", {key, value});
    });
    m_stored = snapshot;
    return true;
}
catch (const StorageError& error)
{
    Log::Error("Progress could not be saved and will be tried again. {}", error.what());
    return false;
}
} // namespace glimmerpot
