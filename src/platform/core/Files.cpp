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
bool WriteAndSync(const std::string& path, std::string_view bytes)
{
    // Without O_NONBLOCK a named pipe in the draft's place would hold the game until something reads it.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return false;
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr)
    {
        close(descriptor);
        return false;
    }
    struct stat status
    {
    };
    const bool written = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                         (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(descriptor) == 0;
    return std::fclose(file) == 0 && written;
}

std::optional<std::string> ReadAll(int descriptor, std::size_t expectedSize)
{
    std::string bytes;
    bytes.reserve(expectedSize);
    char chunk[1 << 16];
    for (;;)
    {
        const ssize_t count = read(descriptor, chunk, sizeof chunk);
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        if (count > 0)
            bytes.append(chunk, static_cast<std::size_t>(count));
    }
}
} // namespace

/// Opened without waiting, and read only once it proves to be a regular file, so that a named pipe or a device in its
/// place never holds the game.
std::optional<std::string> Read(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status
    {
    };
    std::optional<std::string> bytes;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        bytes = ReadAll(descriptor, static_cast<std::size_t>(status.st_size));
    close(descriptor);
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes)
{
    const std::string draft = path + ".new";
    if (WriteAndSync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return;
    const int reason = errno;
    std::remove(draft.c_str());
    throw std::system_error(reason, std::generic_category());
}
} // namespace glimmerpot::Files
