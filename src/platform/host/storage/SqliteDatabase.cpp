/*
 * Wraps one SQLite connection: opening with a damage check, running statements, transactions, and
 * turning error codes into exceptions. Opening tries the file once, and if it proves damaged,
 * moves it aside and tries again with a new one. Statements go through Run, which prepares, binds,
 * steps and finalises in one call. Errors meet in Fail, which reads the connection's last error
 * and must therefore be called before another SQLite call replaces it.
 */
#include "platform/host/storage/SqliteDatabase.hpp"

#include "platform/core/Log.hpp"

#include <cerrno>
#include <filesystem>
#include <fmt/core.h>
#include <sqlite3.h>

namespace glimmerpot
{
namespace
{
constexpr int BUSY_TIMEOUT_MS = 2000;
/// The longest name that SQLite gives a file of its own beside the database: the rollback journal's.
constexpr std::string_view JOURNAL_SUFFIX = "-journal";

/// SQLite calls a disk that refuses to grow a file either full or failing, depending on which file and which call
/// met the refusal; the system's own reason tells them apart.
struct SystemReason
{
    int error;
    std::string_view cause;
};

// The full disk must stay first: Cause takes entry 0 when SQLite reports a full database without a
// matching system error.
constexpr SystemReason SYSTEM_REASONS[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
};

// Lets Open tell damage from other failures. Once the database is open, it reaches callers as an
// ordinary StorageError.
class DamagedFile : public StorageError
{
public:
    using StorageError::StorageError;
};

int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    // A null pointer would bind NULL, which a NOT NULL column refuses, so an empty view is bound
    // as "". The null destructor tells SQLite not to copy the text, so it must stay alive until
    // the statement is done; Run's arguments do.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

/// How long the full path of a database may be, links resolved: SQLite refuses a file whose journal's path would be
/// longer than its file system takes, and says no more than that it cannot open it.
std::size_t LongestPath()
{
    // The suffix has 8 characters, so a limit of 512 would leave 504 for the database.
    return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - JOURNAL_SUFFIX.size();
}

std::size_t FullLength(const std::string& path)
{
    // On an error the path comes back empty and its length is 0, so Cause falls through to
    // SQLite's own message.
    std::error_code ignored;
    return std::filesystem::weakly_canonical(path, ignored).native().size();
}

SqliteDatabase::Row ReadRow(sqlite3_stmt* statement)
{
    SqliteDatabase::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
    for (int column = 0; std::string & value : row)
    {
        // The text is asked for before its size, because the call may convert the value and change
        // its length. A NULL column stays an empty string.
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
    // False means damage; other failures leave Open as exceptions, so a file that is merely locked
    // or out of reach is never renamed.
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
    // SQLite usually hands out a connection even when opening fails. Holding it first lets Fail
    // read the error and gets it closed.
    m_connection.reset(connection);
    if (status != SQLITE_OK)
        Fail();
    // SQLite falls back to reading when it may not write, and still reports success.
    if (sqlite3_db_readonly(connection, "main") == 1)
        throw StorageError(fmt::format("Cannot write to {}", m_path));
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    // Opening hardly reads the file, so this is where damage shows: as rows other than a single
    // "ok", or as a DamagedFile thrown by Run.
    if (Run("PRAGMA quick_check") != std::vector<Row>{{"ok"}})
        return false;

    Run("PRAGMA journal_mode = WAL");
    // In WAL mode, FULL syncs the log at each commit. NORMAL leaves that to checkpoints, so a
    // power cut can lose the latest commits.
    Run(survives == Survives::PowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    // Run would prepare just the first statement, and a schema may hold several.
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
    // Closing the last connection would otherwise copy the log into the damaged file and delete
    // it.
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_connection.reset();

    std::string aside;
    // Takes the first free number: if ".damaged-1" exists, the file becomes ".damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", m_path, number);

    std::error_code error;
    // Each rename overwrites the error, so a missing log or index does not count. The database
    // comes last because its result is the one that matters.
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

    // SQLite numbers its marks from 1.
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
    // Takes the write lock at once, so another writer is waited for here and not halfway through
    // the changes.
    Run("BEGIN IMMEDIATE");
    try
    {
        changes();
        Run("COMMIT");
    }
    catch (...)
    {
        // The result is ignored so that a failed rollback, as when SQLite has already undone the
        // transaction, cannot hide the first exception.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteDatabase::Fail() const
{
    const int code = sqlite3_errcode(m_connection.get());
    const std::string message = fmt::format("Cannot use {}: {}", m_path, Cause());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        throw DamagedFile(message);
    throw StorageError(message);
}

std::string SqliteDatabase::Cause() const
{
    sqlite3* connection = m_connection.get();
    const int code = sqlite3_errcode(connection);
    // The system's error number may be left from an earlier call, so it counts just for codes that
    // can come from the disk.
    const bool mayBeTheDisk = code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL;
    for (const auto& [error, cause] : SYSTEM_REASONS)
        if (mayBeTheDisk && sqlite3_system_errno(connection) == error)
            return std::string(cause);
    if (code == SQLITE_FULL)
        return std::string(SYSTEM_REASONS[0].cause);
    if (code == SQLITE_CANTOPEN && FullLength(m_path) > LongestPath())
        return fmt::format("the path is too long for the database, which takes at most {} characters (this one has {})",
                           LongestPath(), FullLength(m_path));
    return sqlite3_errmsg(connection);
}
} // namespace glimmerpot
