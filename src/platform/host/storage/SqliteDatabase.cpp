#include "platform/host/storage/SqliteDatabase.hpp"

#include "platform/core/Log.hpp"

#include <filesystem>
#include <fmt/core.h>
#include <sqlite3.h>

namespace glimmerpot
{
namespace
{
constexpr int BUSY_TIMEOUT_MS = 2000;

class DamagedFile : public StorageError
{
public:
    using StorageError::StorageError;
};

int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

SqliteDatabase::Row ReadRow(sqlite3_stmt* statement)
{
    SqliteDatabase::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
    for (int column = 0; std::string & value : row)
    {
        if (const unsigned char* text = sqlite3_column_text(statement, column))
            value.assign(text, text + sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}
} // namespace

void SqliteDatabase::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

SqliteDatabase::SqliteDatabase(std::string path, const std::string& schema, Survives survives) : m_path(std::move(path))
{
    if (Open(schema, survives))
        return;
    SetAside();
    if (!Open(schema, survives))
        Fail();
}

bool SqliteDatabase::Open(const std::string& schema, Survives survives)
try
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(m_path.c_str(), &connection);
    m_connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();
    if (sqlite3_db_readonly(connection, "main") == 1)
        throw StorageError(fmt::format("Cannot write to {}", m_path));
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    if (Run("PRAGMA quick_check") != std::vector<Row>{{"ok"}})
        return false;

    Run("PRAGMA journal_mode = WAL");
    Run(survives == Survives::PowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    if (sqlite3_exec(connection, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
    return true;
}
catch (const DamagedFile&)
{
    return false;
}

/// The journal goes along untouched: it may hold the newest changes.
void SqliteDatabase::SetAside()
{
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_connection.reset();

    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", m_path, number);

    std::error_code error;
    for (const char* suffix : {"-wal", "-shm", ""})
        std::filesystem::rename(m_path + suffix, aside + suffix, error);
    if (error)
        throw StorageError(fmt::format("{} is damaged and cannot be set aside: {}", m_path, error.message()));
    Log::Warning("{} is damaged; it is kept as {}", m_path, aside);
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(const char* sql, Arguments arguments)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);

    for (int index = 1; const auto& argument : arguments)
        if (std::visit([&](auto value) { return Bind(statement, index++, value); }, argument) != SQLITE_OK)
            Fail();

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    if (status != SQLITE_DONE)
        Fail();
    return rows;
}

void SqliteDatabase::Transaction(const std::function<void()>& changes)
{
    Run("BEGIN IMMEDIATE");
    try
    {
        changes();
        Run("COMMIT");
    }
    catch (...)
    {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteDatabase::Fail() const
{
    const std::string message = fmt::format("Cannot use {}: {}", m_path, sqlite3_errmsg(m_connection.get()));
    const int code = sqlite3_errcode(m_connection.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        throw DamagedFile(message);
    throw StorageError(message);
}
} // namespace glimmerpot
