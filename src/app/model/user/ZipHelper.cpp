/*
 * Turns text into deflated base64 and back, undoing the two steps in reverse order.
 */
#include "app/model/user/ZipHelper.hpp"

#include "platform/storage/Encoding.hpp"

namespace glimmerpot
{
std::string ZipHelper::Compress(std::string_view text)
{
    return Encoding::ToBase64(Encoding::Deflate(text));
}

std::optional<std::string> ZipHelper::UncompressString(std::string_view compressed)
{
    const std::optional<std::string> stream = Encoding::FromBase64(compressed);
    // Text that is not base64 stops here and never reaches Inflate.
    return stream ? Encoding::Inflate(*stream, MAX_UNCOMPRESSED_BYTES) : std::nullopt;
}
} // namespace glimmerpot
