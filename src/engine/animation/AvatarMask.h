#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Whether a mask lets an object through, by its path.
struct AvatarMaskEntry {
    REFLECTED(AvatarMaskEntry);

    std::string path;
    bool active = true;
};

/// Which objects below an animator a layer may move, by their paths from the animator's object ("" for that object,
/// "Hips/Spine" below it). An object that it does not name takes after the nearest one above it that it names; one
/// with none above it is active. An ".mask" file.
class AvatarMask final : public Asset {
    REFLECTED(AvatarMask, Asset);

public:
    std::span<const AvatarMaskEntry> transforms() const { return _transforms; }
    void SetTransformActive(std::string_view path, bool active);
    bool IsTransformActive(std::string_view path) const;

private:
    std::vector<AvatarMaskEntry> _transforms;
};

} // namespace Engine
