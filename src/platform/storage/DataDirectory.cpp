/*
 * Claims one folder for the running process with a file lock and does the file work in it. The
 * constructor creates the folder and takes the lock before any other method can run; the
 * destructor gives the lock up by closing the descriptor. Failures differ by method: Write logs
 * and returns false, while KeepCopy throws, so that its caller does not go on to replace the
 * damaged record.
 */
#include "platform/storage/DataDirectory.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/Encoding.hpp"
#include "platform/storage/StorageError.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace glimmerpot
{
namespace
{
constexpr std::string_view LOCK_FILE = "lock";
constexpr std::size_t FINGERPRINT_LENGTH = 12;

StorageError Unusable(const std::string& path, const std::string& reason)
{
    return StorageError(fmt::format("Cannot write to the data directory {}: {}", path, reason));
}
} // namespace

// An absolute path keeps naming the same folder if the working directory changes later.
DataDirectory::DataDirectory(const std::string& path) : m_path(std::filesystem::absolute(path).lexically_normal())
{
    std::error_code error;
    std::filesystem::create_directories(m_path, error);
    if (error)
        throw Unusable(m_path, error.message());
    Claim();
}

DataDirectory::~DataDirectory()
{
    close(m_lockFile);
}

/// The kernel drops the lock with the process, so a crash leaves nothing stale. Writing the process id also proves
/// that the disk takes data.
void DataDirectory::Claim()
{
    // O_CLOEXEC keeps a program started by this process from inheriting the descriptor, and with
    // it a lock that could outlive the game.
    m_lockFile = open(PathOf(LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lockFile < 0)
        throw Unusable(m_path, std::strerror(errno));

    // Padding to ten characters gives each write the same length, so a short id fully covers a
    // longer one left by an earlier run: 4321 becomes six spaces, four digits and a newline.
    const std::string owner = fmt::format("{:10}\n", getpid());
    if (flock(m_lockFile, LOCK_EX | LOCK_NB) == 0 && write(m_lockFile, owner.data(), owner.size()) == std::ssize(owner))
        return;

    // The reason is saved first because close may change errno. Closing here is needed since the
    // destructor does not run when the constructor throws.
    const int reason = errno;
    close(m_lockFile);
    if (reason == EWOULDBLOCK)
        throw StorageError(fmt::format("Another copy of the game is already running on the data directory {}", m_path));
    throw Unusable(m_path, std::strerror(reason));
}

std::string DataDirectory::PathOf(std::string_view name) const
{
    return std::filesystem::path(m_path) / name;
}

std::optional<std::string> DataDirectory::Read(std::string_view name) const
{
    return Files::Read(PathOf(name));
}

bool DataDirectory::Write(std::string_view name, std::string_view text) const
{
    try
    {
        Files::Replace(PathOf(name), text);
        return true;
    }
    catch (const std::system_error& error)
    {
        Log::Error("Cannot write {}: {}", PathOf(name), error.what());
        return false;
    }
}

void DataDirectory::Remove(std::string_view name) const
{
    // The result is ignored, so removing a file that does not exist is no error.
    std::remove(PathOf(name).c_str());
}

/// The copy is named after its content: a different text never replaces it and the same one never piles up.
void DataDirectory::KeepCopy(std::string_view label, std::string_view text) const
{
    const std::string copy =
        fmt::format("{}/{}-{}.txt", CopiesFolder(), label, Encoding::Md5Hex(text).substr(0, FINGERPRINT_LENGTH));
    // The folder may exist already, and if it cannot be made, writing the copy below fails and
    // reports that.
    std::error_code ignored;
    std::filesystem::create_directory(CopiesFolder(), ignored);
    try
    {
        Files::Replace(copy, text);
    }
    catch (const std::system_error& error)
    {
        throw StorageError(fmt::format(
            "The saved record {} is damaged and cannot be replaced, because no copy of it can be kept as {}: {}", label,
            copy, error.code().message()));
    }
    Log::Warning("{} is damaged; a copy is kept as {}", label, copy);
}
} // namespace glimmerpot
