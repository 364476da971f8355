/*
 * Describes the fields of assets for reflection, and calls `OnDisable` at teardown only if the
 * asset was enabled.
 */
#include "engine/assets/Asset.h"

#include "engine/core/Describe.h"

namespace Engine {

DESCRIBE(Asset) {
    type.Property("name", &Asset::name, &Asset::setName);
}

DESCRIBE(TextAsset) {
    type.Field("text", &TextAsset::_text);
}

void Asset::TearDown() {
    if (_isEnabled)
        OnDisable();
}

} // namespace Engine
