/*
 * Compares key derivation, the wide-block cipher and the hashes with published results, so that
 * data made by other implementations stays readable. FromHex turns the expected digits into bytes.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

Crypto::Bytes FromHex(std::string_view digits) {
    Crypto::Bytes bytes;
    // Takes two digits per byte, so "4b00" becomes 0x4b and 0x00.
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(Strings::ParseHex(digits.substr(i, 2)).value()));
    return bytes;
}

TEST(CryptoTest, DerivesTheKeysOfRfc6070) {
    EXPECT_EQ(Crypto::DeriveKey("password", Strings::AsBytes("salt"), 4096, 20),
              FromHex("4b007901b765489abead49d926f721d065a429c1"));
    // RFC 6070 uses HMAC-SHA1, which gives 20 bytes at a time. A key of 25 needs a second block,
    // of which only 5 bytes are used.
    EXPECT_EQ(Crypto::DeriveKey("passwordPASSWORDpassword", Strings::AsBytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"),
                                4096, 25),
              FromHex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"));
}

TEST(CryptoTest, MatchesThePublishedVectorForWideBlocks) {
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const auto plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    const auto cipher = FromHex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
    // XOR with zeros changes nothing, so one chained block equals the plain cipher's result. The
    // 32 bytes going in also come out as 32, without padding.
    const Crypto::Bytes zeros(Crypto::kRijndaelSize);

    EXPECT_EQ(Crypto::EncryptRijndael(plain, key, zeros), cipher);
    EXPECT_EQ(Crypto::DecryptRijndael(cipher, key, zeros), plain);
    // Chaining mixes the vector into the block, so the two can change places.
    EXPECT_EQ(Crypto::EncryptRijndael(zeros, key, plain), cipher);
    // One byte more than a whole block of 32 is refused.
    EXPECT_THROW(Crypto::DecryptRijndael(Crypto::Bytes(33), key, zeros), InvalidArgument);
}

TEST(CryptoTest, HashesAsTheStandardSays) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(Strings::AsBytes("key"), "The quick brown fox jumps over the lazy dog")),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

} // namespace
} // namespace Engine
