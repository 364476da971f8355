#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace Engine {

/// Names an asset without loading it, where a `Ref` would load it with its holder. In content it is a key or an
/// address.
struct AssetReference {
    std::string key;

    bool isSet() const { return !key.empty(); }

    template <class T>
    Shared<AssetLoad> LoadAsync() const {
        return Assets::LoadAsync<T>(key);
    }

    std::string ToString() const { return key; }
    bool operator==(const AssetReference&) const = default;
};

} // namespace Engine
