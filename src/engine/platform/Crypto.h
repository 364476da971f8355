#pragma once

#include <cstdint>
#include <span>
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

/// PBKDF2 (RFC 2898) with HMAC-SHA1.
Bytes DeriveKey(std::string_view passPhrase, ByteView salt, int iterations, std::size_t keySize);

/// Rijndael with 256-bit blocks and keys in CBC mode, without padding. Each throws `InvalidArgument` for a key or
/// vector of another size, and for data that is no whole number of blocks.
Bytes EncryptRijndael(ByteView data, ByteView key, ByteView initializationVector);
Bytes DecryptRijndael(ByteView data, ByteView key, ByteView initializationVector);

} // namespace Engine::Crypto
