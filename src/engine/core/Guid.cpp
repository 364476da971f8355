#include "engine/core/Guid.h"

#include "engine/core/Exception.h"
#include "engine/core/Hash.h"
#include "engine/core/Strings.h"

#include <mutex>
#include <random>

namespace Engine {
namespace {

/// The system's entropy, or a repeatable sequence once it has a seed.
struct GuidSource {
    std::mutex mutex;
    std::random_device device;
    std::optional<std::mt19937_64> seeded;

    uint32_t Next() { return seeded ? static_cast<uint32_t>((*seeded)()) : device(); }
};

GuidSource& Source() {
    static GuidSource source;
    return source;
}

bool FollowsHyphen(size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

} // namespace

Guid Guid::New() {
    Guid guid;
    const std::scoped_lock lock(Source().mutex);
    uint32_t bits = 0;
    for (size_t i = 0; i < guid.bytes.size(); ++i) {
        bits = i % 4 == 0 ? Source().Next() : bits >> 8;
        guid.bytes[i] = static_cast<uint8_t>(bits);
    }
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40; // The version.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80; // The variant.
    return guid;
}

void Guid::SetSeed(uint64_t seed) {
    const std::scoped_lock lock(Source().mutex);
    Source().seeded.emplace(seed);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = Strings::Trim(text);
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')')))
        text = text.substr(1, text.size() - 2);
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32)
        return std::nullopt;

    Guid guid;
    size_t position = 0;
    for (size_t i = 0; i < guid.bytes.size(); ++i, position += 2) {
        if (hyphenated && FollowsHyphen(i) && text[position++] != '-')
            return std::nullopt;
        const std::optional<uint64_t> byte = Strings::ParseHex(text.substr(position, 2));
        if (!byte)
            return std::nullopt;
        guid.bytes[i] = static_cast<uint8_t>(*byte);
    }
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text))
        return *guid;
    throw InvalidArgument(Format("\"{0}\" is not a GUID.", text));
}

std::string Guid::ToString(std::string_view specifier) const {
    const bool hyphenated = specifier != "N";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (hyphenated && FollowsHyphen(i))
            text += '-';
        text += ToText(bytes[i], "x2");
    }
    return text;
}

int32_t Guid::GetHashCode() const {
    return StringHash(Strings::AsText(bytes));
}

} // namespace Engine
