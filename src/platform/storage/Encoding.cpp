/*
 * Wraps OpenSSL and zlib so that raw bytes can travel in std::string. The encoders size a buffer
 * for the worst case, let the library fill it and trim it to the true length. Malformed input to a
 * decoder gives nullopt, while Md5Hex and Deflate throw when the library fails.
 */
#include "platform/storage/Encoding.hpp"

#include <array>
#include <fmt/format.h>
#include <new>
#include <openssl/evp.h>
#include <openssl/md5.h>
#define ZLIB_CONST
#include <zlib.h>

namespace glimmerpot::Encoding
{
namespace
{
const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}
} // namespace

std::string Md5Hex(std::string_view bytes)
{
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes)
{
    // Each started group of 3 bytes gives 4 characters, and EVP_EncodeBlock adds a closing zero.
    // For 4 bytes that is (4 + 2) / 3 * 4 + 1 = 9, of which 8 are kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // EVP_DecodeBlock turns padding into zero bytes and counts them, so they are cut off below:
    // "TQ==" decodes to 3 bytes, of which 1 is kept.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 ||
        EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string Deflate(std::string_view bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(Buffer(stream), &size, Bytes(bytes), bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

std::optional<std::string> Inflate(std::string_view stream, std::size_t maxBytes)
{
    z_stream state{};
    state.next_in = Bytes(stream);
    state.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    std::string chunk(16384, '\0');
    int status = inflateInit(&state);
    // The limit is tested after each chunk, so the output overshoots it by at most one chunk. With
    // <= a stream of exactly maxBytes can still reach its end mark. One that is cut short runs out
    // of input, and the resulting error status ends the loop.
    while (status == Z_OK && bytes.size() <= maxBytes)
    {
        state.next_out = Buffer(chunk);
        state.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&state, Z_NO_FLUSH);
        bytes.append(chunk, 0, chunk.size() - state.avail_out);
    }
    inflateEnd(&state);
    if (status != Z_STREAM_END || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}
} // namespace glimmerpot::Encoding
