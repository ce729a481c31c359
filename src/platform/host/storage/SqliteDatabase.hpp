#pragma once

#include "platform/storage/StorageError.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace glimmerpot
{
/// One SQLite file, used by one thread at a time. Every failure is thrown as a `StorageError`.
class SqliteDatabase
{
public:
    /// What a finished transaction survives. The file stays sound either way.
    enum class Survives
    {
        /// Commits do not wait for the disk.
        Crash,
        PowerCut
    };

    /// The values of a statement's `?` marks.
    using Arguments = std::initializer_list<std::variant<std::string_view, std::int64_t>>;
    using Row = std::vector<std::string>;

    /// Opens or creates the file and runs `schema` on it. A damaged file is renamed, never overwritten, and an
    /// empty one takes its place.
    SqliteDatabase(std::string path, const std::string& schema, Survives survives);

    /// Runs one statement and returns its rows, every column as text.
    std::vector<Row> Run(const char* sql, Arguments arguments = {});

    /// Keeps everything that `changes` does or, if it throws, nothing.
    void Transaction(const std::function<void()>& changes);

private:
    struct Closer
    {
        void operator()(sqlite3* connection) const;
    };

    /// False when the file is damaged.
    bool Open(const std::string& schema, Survives survives);
    void SetAside();
    [[noreturn]] void Fail() const;
    /// Why the last call failed, in the player's words where SQLite's would mislead.
    std::string Cause() const;

    std::string m_path;
    std::unique_ptr<sqlite3, Closer> m_connection;
};
} // namespace glimmerpot
