#pragma once

#include "framework/instancing/Service.h"

#include <cstdint>
#include <vector>

namespace BrindleTools {

/// Turns a text into a Base64 token that only the same pass phrase turns back.
class ISecurityService : public virtual IService {
public:
    /// Both use the default pass phrase, and throw `InvalidOperation` when there is none.
    virtual std::string Encrypt(std::string_view plainText) = 0;
    virtual std::string Decrypt(std::string_view token) = 0;
};

/// A token is a salt, an initialization vector and the cipher text: Rijndael with 256-bit blocks in CBC mode, keyed
/// through PBKDF2. It is not signed, so a damaged one is not always noticed.
class SecurityService : public Service, public ISecurityService {
    REFLECTED(SecurityService, Service, ISecurityService);

public:
    /// The environment variable that holds the default pass phrase. The game ships without one.
    static constexpr const char* kPassPhraseSetting = "TARN_PASS_PHRASE";

    std::string Encrypt(std::string_view plainText) override;
    std::string Decrypt(std::string_view token) override;
    virtual std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    /// Throws `InvalidArgument` for a malformed token, and nearly always for a wrong pass phrase.
    virtual std::string Decrypt(std::string_view token, std::string_view passPhrase);

    virtual std::vector<std::uint8_t> Generate256BitsOfRandomEntropy();
};

} // namespace BrindleTools
