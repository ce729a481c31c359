/*
 * Reads and replaces whole files through POSIX descriptors, which OpenRegular hands out for both
 * directions. Replace writes a draft beside the target, syncs it and renames it over the old file.
 * Failures travel up through errno until Replace throws, so clean-up steps take care to preserve
 * it.
 */
#include "platform/core/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace glimmerpot::Files
{
namespace
{
/// Closes the descriptor, and returns -1 with errno set to `reason`.
int CloseFailed(int descriptor, int reason)
{
    // Closing may change errno, so it is set afterwards.
    close(descriptor);
    errno = reason;
    return -1;
}

/// Leaves errno telling why when it fails.
bool WriteAndSync(const std::string& path, std::string_view bytes)
{
    const int descriptor = OpenRegular(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0)
        return false;
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr)
    {
        CloseFailed(descriptor, errno);
        return false;
    }
    // Writing zero bytes would make fwrite return 0, hence the test for empty. The flush must
    // precede fsync, which does not see what stdio still buffers.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(descriptor) == 0;
    const int reason = errno;
    const bool closed = std::fclose(file) == 0;
    if (closed)
        errno = reason;
    return closed && written;
}

std::optional<std::string> ReadAll(int descriptor)
{
    std::string bytes;
    // The size just saves reallocations; the loop reads until the end whatever it says.
    if (struct stat status{}; fstat(descriptor, &status) == 0)
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[1 << 16];
    for (;;)
    {
        const ssize_t count = read(descriptor, chunk, sizeof chunk);
        if (count == 0)
            return bytes;
        // A read interrupted by a signal is tried again.
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        if (count > 0)
            bytes.append(chunk, static_cast<std::size_t>(count));
    }
}
} // namespace

int OpenRegular(const std::string& path, int flags)
{
    // Without O_NONBLOCK, opening a named pipe could wait for its other end before fstat can tell
    // what it is.
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return -1;
    struct stat status
    {
    };
    if (fstat(descriptor, &status) != 0)
        return CloseFailed(descriptor, errno);
    // What opening a named pipe that nothing reads says.
    return S_ISREG(status.st_mode) ? descriptor : CloseFailed(descriptor, ENXIO);
}

std::optional<std::string> Read(const std::string& path)
{
    const int descriptor = OpenRegular(path, O_RDONLY);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> bytes = ReadAll(descriptor);
    close(descriptor);
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes)
{
    // In the same folder, hence on the same file system, as rename needs.
    const std::string draft = path + ".new";
    if (WriteAndSync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return;
    const int reason = errno;
    std::remove(draft.c_str());
    throw std::system_error(reason, std::generic_category());
}
} // namespace glimmerpot::Files
