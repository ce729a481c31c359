#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests and reversible encodings. Strings stand for raw bytes here.
namespace glimmerpot::Encoding
{
/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// Standard alphabet, padded, without line breaks.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// One zlib-format stream at the best compression level.
std::string Deflate(std::string_view bytes);

/// Nothing when the stream is damaged, cut short or would grow beyond `maxBytes`.
std::optional<std::string> Inflate(std::string_view stream, std::size_t maxBytes);
} // namespace glimmerpot::Encoding
