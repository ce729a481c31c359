/*
 * Answers reads and changes from a map in memory, while a writer thread saves copies of it. Flush
 * leaves a copy in m_waiting and wakes the writer, which takes it, stores it without holding the
 * lock and reports the outcome. The mutex guards the waiting copy, the writing flag and the
 * refusal, but not m_values, so values must be used from one thread at a time.
 */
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
    // Started last, because from here on the database and m_stored belong to the writer.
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
    // The whole text must be a number: "12" gives 12, while "12x", an empty text or one out of
    // range gives the fallback.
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
    // Replaces a copy the writer has not taken yet; the newer one holds everything it needs.
    m_waiting = m_values;
    m_changed.notify_all();
}

bool SqlitePreferences::FlushDurably()
{
    Flush();
    std::unique_lock lock(m_mutex);
    // Both conditions are needed, since the writer empties m_waiting before it starts to store.
    m_changed.wait(lock, [this] { return !m_waiting && !m_isWriting; });
    return m_refusal.empty();
}

std::string SqlitePreferences::RefusalReason() const
{
    const std::scoped_lock lock(m_mutex);
    return m_refusal;
}

void SqlitePreferences::RunWriter(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // After a stop request the wait returns whether a copy is waiting, so a last flush is still
    // stored before the loop ends.
    while (m_changed.wait(lock, stop, [this] { return m_waiting.has_value(); }))
    {
        const Values snapshot = *std::exchange(m_waiting, std::nullopt);
        m_isWriting = true;
        // Flush can hand over the next copy meanwhile, without waiting for the disk.
        lock.unlock();
        std::string refusal = snapshot == m_stored ? std::string() : Store(snapshot);
        lock.lock();
        m_isWriting = false;
        ReportOutcome(std::move(refusal));
        m_changed.notify_all();
    }
}

std::string SqlitePreferences::Store(const Values& snapshot)
try
{
    m_database.Transaction([&] {
        // Deleting and refilling are one transaction, so a failure in between leaves the old rows.
        m_database.Run("DELETE FROM preferences");
        for (const auto& [key, value] : snapshot)
            m_database.Run("INSERT INTO preferences VALUES (?, ?)", {key, value});
    });
    // Set after the commit alone: a refused snapshot still differs from m_stored, so flushing it
    // again tries again.
    m_stored = snapshot;
    return {};
}
catch (const StorageError& error)
{
    return error.what();
}

/// An outage is logged where it begins and where it ends, however many flushes it refuses.
void SqlitePreferences::ReportOutcome(std::string refusal)
{
    if (refusal.empty() && !m_refusal.empty())
        Log::Info("Progress is saved again");
    else if (!refusal.empty() && m_refusal.empty())
        Log::Error("Progress could not be saved and will be tried again. {}", refusal);
    m_refusal = std::move(refusal);
}
} // namespace glimmerpot
