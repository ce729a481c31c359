#pragma once

#include <string>
#include <string_view>

/// RSA signatures over SHA-256. Keys are the base64 of their DER form, and signatures are base64 too.
namespace glimmerpot::Rsa
{
/// A new private key of 2048 bits. It takes about a tenth of a second.
std::string GenerateKey();

/// Both give an empty text for a key that cannot be read.
std::string PublicKeyOf(std::string_view privateKey);
std::string Sign(std::string_view privateKey, std::string_view message);

/// Whether the text is an RSA public key in the form above.
bool IsPublicKey(std::string_view publicKey);

/// False also when the key or the signature is malformed.
bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature);
} // namespace glimmerpot::Rsa
