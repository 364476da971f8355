#pragma once

#include "engine/core/Hash.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <span>
#include <vector>

namespace Engine {

class Texture;

/// The name of a shader's uniform, hashed. Keep those that are used often as constants.
struct PropertyId {
    std::int32_t hash = 0;

    constexpr PropertyId() = default;
    template <std::convertible_to<std::string_view> Name>
    constexpr PropertyId(const Name& name) : hash(StringHash(name)) {}

    bool operator==(const PropertyId&) const = default;
};

/// Named values for a shader. It gets each from its renderer, else its material, else the global ones, else as zero.
class Properties {
public:
    struct Entry {
        PropertyId id;
        /// A float is `x`.
        Vector4 value;
        Ref<Texture> texture;
    };

    /// Those that every shader sees.
    static Properties& global();

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetVector(PropertyId id, Vector4 value);
    void SetTexture(PropertyId id, Ref<Texture> texture);

    /// Each is zero or null when it is not set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    const Entry* Find(PropertyId id) const;
    std::span<const Entry> entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    Entry& FindOrAdd(PropertyId id);

    std::vector<Entry> _entries;
};

} // namespace Engine
