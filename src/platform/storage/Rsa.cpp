/*
 * Makes RSA keys, derives public ones, and signs and verifies messages through OpenSSL's EVP
 * calls. Keys pass in and out as text: ReadKey and WriteKey convert them, and take the OpenSSL
 * function to use, so that both serve private and public keys. Nothing is kept between calls; each
 * one decodes its key anew. A failure travels as a null key, then comes out as an empty text or
 * false.
 */
#include "platform/storage/Rsa.hpp"

#include "platform/storage/Encoding.hpp"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace glimmerpot::Rsa
{
namespace
{
// Must be a size_t: the key generator takes it as a variadic argument and reads that type for RSA.
constexpr std::size_t KEY_BITS = 2048;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

Key ReadKey(std::string_view base64, decltype(&d2i_PUBKEY) decode)
{
    const std::string der = Encoding::FromBase64(base64).value_or("");
    // The decoder moves the pointer it is given, so it gets a copy and not the string's own.
    const unsigned char* cursor = BytesOf(der);
    return {decode(nullptr, &cursor, static_cast<long>(der.size())), EVP_PKEY_free};
}

std::string WriteKey(const Key& key, decltype(&i2d_PUBKEY) encode)
{
    // With no output buffer, the encoder only reports the length. The second call below writes the
    // bytes and moves the cursor past them.
    const int length = key ? encode(key.get(), nullptr) : 0;
    if (length <= 0)
        return {};
    std::string der(static_cast<std::size_t>(length), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    encode(key.get(), &cursor);
    return Encoding::ToBase64(der);
}
} // namespace

std::string GenerateKey()
{
    return WriteKey({EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", KEY_BITS), EVP_PKEY_free}, i2d_PrivateKey);
}

std::string PublicKeyOf(std::string_view privateKey)
{
    return WriteKey(ReadKey(privateKey, d2i_AutoPrivateKey), i2d_PUBKEY);
}

std::string Sign(std::string_view privateKey, std::string_view message)
{
    const Key key = ReadKey(privateKey, d2i_AutoPrivateKey);
    const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !digest || EVP_DigestSignInit(digest.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return {};

    // This is the most a signature can take, 256 bytes for a key of 2048 bits. EVP_DigestSign
    // reads it as the room available and replaces it with the size used, hence the cut below.
    auto length = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    std::string signature(length, '\0');
    auto* output = reinterpret_cast<unsigned char*>(signature.data());
    if (EVP_DigestSign(digest.get(), output, &length, BytesOf(message), message.size()) != 1)
        return {};
    return Encoding::ToBase64(signature.substr(0, length));
}

bool IsPublicKey(std::string_view publicKey)
{
    const Key key = ReadKey(publicKey, d2i_PUBKEY);
    // The decoder also accepts other kinds of key, such as elliptic curve ones, so the kind is
    // checked as well.
    return key && EVP_PKEY_is_a(key.get(), "RSA") == 1;
}

bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature)
{
    const Key key = ReadKey(publicKey, d2i_PUBKEY);
    const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const std::string bytes = Encoding::FromBase64(signature).value_or("");
    // The order keeps a null key or context away from OpenSSL. Comparing with 1 matters, because
    // errors can be negative and would count as true.
    return key && digest && EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(digest.get(), BytesOf(bytes), bytes.size(), BytesOf(message), message.size()) == 1;
}
} // namespace glimmerpot::Rsa
