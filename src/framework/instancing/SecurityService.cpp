/*
 * Encrypts text under a pass phrase into one Base64 string, and reverses it. `Encrypt` joins salt,
 * initialization vector and cipher text in that order, and `Decrypt` cuts them apart by fixed
 * sizes, so the two have to change together. The salt travels with the token because the key is
 * derived again from it and the pass phrase on each call. The overloads without a pass phrase read
 * it from the environment and hand over to the others.
 */
#include "framework/instancing/SecurityService.h"

#include "engine/core/Strings.h"
#include "engine/platform/Crypto.h"

#include <cstdlib>

namespace BrindleTools {
namespace {

using Crypto::Bytes;
using Crypto::ByteView;

constexpr std::size_t kKeySize = 256 / 8;
constexpr std::size_t kBlockSize = Crypto::kRijndaelSize;
constexpr std::size_t kSaltSize = 32;
// Existing tokens depend on this number: another count derives another key from the same pass
// phrase and salt, and they would no longer decrypt.
constexpr int kDerivationIterations = 1000;

// The view points into the environment's own storage, so it has to be used before the variable
// changes.
std::string_view DefaultPassPhrase() {
    const char* passPhrase = std::getenv(SecurityService::kPassPhraseSetting);
    // An unset variable and an empty one are treated alike.
    if (!passPhrase || !*passPhrase)
        throw InvalidOperation(
            Format("There is no default pass phrase: set {0}.", SecurityService::kPassPhraseSetting));
    return passPhrase;
}

Bytes KeyFrom(std::string_view passPhrase, ByteView salt) {
    return Crypto::DeriveKey(passPhrase, salt, kDerivationIterations, kKeySize);
}

/// By PKCS #7: n bytes of the value n, and a whole block when none is needed.
Bytes Pad(std::string_view text) {
    Bytes padded(text.begin(), text.end());
    // With 32-byte blocks, a text of 5 bytes gets 27 bytes of the value 27, and one of 32 bytes
    // gets 32 more. Even an empty text fills a block.
    const std::size_t count = kBlockSize - text.size() % kBlockSize;
    padded.insert(padded.end(), count, static_cast<std::uint8_t>(count));
    return padded;
}

std::string Unpad(ByteView padded) {
    // The last byte gives the length of the padding, so the input must not be empty. The range is
    // tested first, which keeps `last` from being asked for more than a block. An ending of 3, 3,
    // 3 loses three bytes; 7, 3, 3 throws, as only two of the last three match.
    const std::uint8_t count = padded.back();
    if (count == 0 || count > kBlockSize || std::ranges::count(padded.last(count), count) != count)
        throw InvalidArgument("The token is damaged, or the pass phrase is wrong.");
    return std::string(Strings::AsText(padded.first(padded.size() - count)));
}

} // namespace

DESCRIBE(SecurityService) {}

std::string SecurityService::Encrypt(std::string_view plainText) {
    return Encrypt(plainText, DefaultPassPhrase());
}

std::string SecurityService::Decrypt(std::string_view token) {
    return Decrypt(token, DefaultPassPhrase());
}

std::string SecurityService::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    // Both values are drawn anew for each call, so encrypting the same text twice gives different
    // tokens.
    const Bytes salt = Generate256BitsOfRandomEntropy();
    const Bytes initializationVector = Generate256BitsOfRandomEntropy();
    const Bytes cipherText = Crypto::EncryptRijndael(Pad(plainText), KeyFrom(passPhrase, salt), initializationVector);

    Bytes token = salt;
    token.insert(token.end(), initializationVector.begin(), initializationVector.end());
    token.insert(token.end(), cipherText.begin(), cipherText.end());
    return Strings::ToBase64(token);
}

std::string SecurityService::Decrypt(std::string_view token, std::string_view passPhrase) {
    const std::optional<Bytes> decoded = Strings::FromBase64(token);
    if (!decoded)
        throw InvalidArgument("The token is not Base64.");
    // Salt and vector take 32 + 32 = 64 bytes, so a token needs at least 65. Exactly 64 would mean
    // no cipher text, which `Encrypt` does not produce, because of the padding.
    if (decoded->size() <= kSaltSize + kBlockSize)
        throw InvalidArgument("The token is too short.");

    // The parts below are views into `decoded`, not copies, so it has to stay alive until the
    // decryption is done.
    const ByteView bytes = *decoded;
    const ByteView salt = bytes.first(kSaltSize);
    const ByteView initializationVector = bytes.subspan(kSaltSize, kBlockSize);
    const ByteView cipherText = bytes.subspan(kSaltSize + kBlockSize);
    return Unpad(Crypto::DecryptRijndael(cipherText, KeyFrom(passPhrase, salt), initializationVector));
}

// An override has to return exactly 32 bytes, because `Decrypt` finds the parts of the token by
// that length.
Bytes SecurityService::Generate256BitsOfRandomEntropy() {
    return Crypto::RandomBytes(256 / 8);
}

} // namespace BrindleTools
