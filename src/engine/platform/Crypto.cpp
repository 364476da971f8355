/*
 * Wraps mcrypt's Rijndael and OpenSSL's random bytes, digests and key derivation in functions that
 * return buffers of their own. Encryption and decryption share one helper, which checks sizes,
 * takes a lock and runs whichever mcrypt function it is handed. When a library call reports
 * failure, an exception is thrown in place of a result.
 */
#include "engine/platform/Crypto.h"

#include "engine/core/Exception.h"

#include <mcrypt.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

namespace Engine::Crypto {
namespace {

using Transform = int (*)(MCRYPT cipher, void* data, int size);

void* Unconst(ByteView bytes) {
    return const_cast<std::uint8_t*>(bytes.data());
}

Bytes RunRijndael(Transform transform, ByteView data, ByteView key, ByteView initializationVector) {
    // mcrypt is told no length for the vector and reads a whole block from its pointer, so a short
    // one must be stopped here.
    if (key.size() != kRijndaelSize || initializationVector.size() != kRijndaelSize)
        throw InvalidArgument("The cipher's key and initialization vector must have 32 bytes each.");
    if (data.size() % kRijndaelSize != 0)
        throw InvalidArgument("The cipher's input is not a whole number of blocks.");

    // The library fills its tables on first use, without a lock of its own.
    static std::mutex mutex;
    // Declared before the cipher and so released after it: opening, running and closing the module
    // all happen under the lock.
    const std::scoped_lock lock(mutex);

    // In mcrypt's name the 256 is the block size in bits, so this is not AES, whose blocks have
    // 128.
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    const std::unique_ptr<CRYPT_STREAM, int (*)(MCRYPT)> cipher(mcrypt_module_open(algorithm, nullptr, mode, nullptr),
                                                                &mcrypt_module_close);
    if (!cipher || mcrypt_generic_init(cipher.get(), Unconst(key), kRijndaelSize, Unconst(initializationVector)) < 0)
        throw InvalidOperation("The Rijndael cipher is not available.");

    Bytes result(data.begin(), data.end());
    const int status = transform(cipher.get(), result.data(), static_cast<int>(result.size()));
    // Comes before the status is tested, so that it also runs when the transform has failed.
    mcrypt_generic_deinit(cipher.get());
    if (status != 0)
        throw InvalidOperation("The Rijndael cipher failed.");
    return result;
}

} // namespace

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw InvalidOperation("The system has no random bytes to give.");
    return bytes;
}

Bytes Sha256(std::string_view data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw InvalidOperation("SHA-256 is not available.");
    // The buffer starts at OpenSSL's largest digest size, 64 bytes, and is cut to the 32 that were
    // written.
    digest.resize(size);
    return digest;
}

Bytes HmacSha256(ByteView key, std::string_view data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), &size))
        throw InvalidOperation("HMAC-SHA256 is not available.");
    digest.resize(size);
    return digest;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The high half goes first and a leading zero stays: 0x0A gives "0a".
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

Bytes DeriveKey(std::string_view passPhrase, ByteView salt, int iterations, std::size_t keySize) {
    Bytes key(keySize);
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(keySize), key.data()) != 1)
        throw InvalidOperation("No key could be derived from the pass phrase.");
    return key;
}

Bytes EncryptRijndael(ByteView data, ByteView key, ByteView initializationVector) {
    return RunRijndael(&mcrypt_generic, data, key, initializationVector);
}

// The result is as long as the input, so bytes the caller added to fill the last block are still
// at its end.
Bytes DecryptRijndael(ByteView data, ByteView key, ByteView initializationVector) {
    return RunRijndael(&mdecrypt_generic, data, key, initializationVector);
}

} // namespace Engine::Crypto
