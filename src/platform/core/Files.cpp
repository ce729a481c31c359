#include "platform/core/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace glimmerpot::Files
{
namespace
{
bool WriteAndSync(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (file == nullptr)
        return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}
} // namespace

std::optional<std::string> Read(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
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
