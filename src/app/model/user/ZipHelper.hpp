#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot
{
/// The compressed text form of the cloud record: a zlib stream in base64. Strings hold UTF-8 text or raw bytes alike.
class ZipHelper
{
public:
    /// Far above any real profile, and low enough that a hostile record cannot exhaust the memory.
    static constexpr std::size_t MAX_UNCOMPRESSED_BYTES = std::size_t{16} << 20;

    static std::string Compress(std::string_view text);

    /// Nothing when `compressed` is not in this form or holds too much.
    static std::optional<std::string> UncompressString(std::string_view compressed);
    static std::optional<std::string> UncompressBytes(std::string_view compressed)
    {
        return UncompressString(compressed);
    }

    /// Cuts bytes into values; `bitConverter(array, offset)` reads one. Bytes left over are ignored.
    template <class T, class Converter>
    static std::vector<T> ToListOf(std::string_view array, Converter bitConverter)
    {
        std::vector<T> list;
        for (std::size_t offset = 0; offset + sizeof(T) <= array.size(); offset += sizeof(T))
            list.push_back(bitConverter(array, offset));
        return list;
    }
};
} // namespace glimmerpot
