/*
 * Switches transforms on or off by path, where an entry also covers what lies beneath it until a
 * nearer entry says otherwise.
 */
#include "engine/animation/AvatarMask.h"

#include "engine/assets/ReadValue.h"

namespace Engine {

DESCRIBE(AvatarMaskEntry) {
    type.PublicField("path", &AvatarMaskEntry::path).PublicField("active", &AvatarMaskEntry::active);
}

DESCRIBE(AvatarMask) {
    type.Attribute(FileEnding{".mask"}).Field("transforms", &AvatarMask::_transforms);
}

void AvatarMask::SetTransformActive(std::string_view path, bool active) {
    for (AvatarMaskEntry& entry : _transforms) {
        // Changing the entry in place keeps a path from being added twice.
        if (entry.path == path) {
            entry.active = active;
            return;
        }
    }
    _transforms.push_back({std::string(path), active});
}

bool AvatarMask::IsTransformActive(std::string_view path) const {
    // The nearest entry at the path or above it decides.
    while (true) {
        for (const AvatarMaskEntry& entry : _transforms) {
            if (entry.path == path)
                return entry.active;
        }
        // The empty path has been looked up as well by now, so an entry for it sets the default.
        if (path.empty())
            return true;
        const std::size_t slash = path.rfind('/');
        // "A/B/C" becomes "A/B", then "A", then the empty path, which ends the search.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    }
}

} // namespace Engine
