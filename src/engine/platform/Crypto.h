#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Cryptographic primitives. Any thread may use them.
namespace Engine::Crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Of a Rijndael block, key and initialization vector here.
inline constexpr std::size_t kRijndaelSize = 32;

/// From the system's cryptographic generator, which no seed replaces.
Bytes RandomBytes(std::size_t count);

/// SHA-256 of `data`, and HMAC-SHA256 of `data` under `key`: 32 bytes each.
Bytes Sha256(std::string_view data);
Bytes HmacSha256(ByteView key, std::string_view data);

/// In lower-case hexadecimal.
std::string ToHex(ByteView bytes);

/// PBKDF2 (RFC 2898) with HMAC-SHA1.
Bytes DeriveKey(std::string_view passPhrase, ByteView salt, int iterations, std::size_t keySize);

/// Rijndael with 256-bit blocks and keys in CBC mode, without padding. Each throws `InvalidArgument` for a key or
/// vector of another size, and for data that is no whole number of blocks.
Bytes EncryptRijndael(ByteView data, ByteView key, ByteView initializationVector);
Bytes DecryptRijndael(ByteView data, ByteView key, ByteView initializationVector);

} // namespace Engine::Crypto
