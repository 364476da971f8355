/*
 * Registers itself with the pipeline while enabled, and tells visibility listeners when it comes
 * into view or leaves it. Disabling counts as leaving.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Log.h"
#include "engine/render/Pipeline.h"

namespace Engine {

DESCRIBE(Drawable) {
    type.Property("isVisible", &Drawable::isVisible);
}

void Drawable::OnEnable() {
    GetSystem<Pipeline>().drawables.Add(*this);
}

void Drawable::OnDisable() {
    GetSystem<Pipeline>().drawables.Remove(*this);
    SetVisible(false);
}

void Drawable::SetVisible(bool isVisible) {
    // Stored before any listener runs; an unchanged state tells nobody.
    if (std::exchange(_isVisible, isVisible) == isVisible)
        return;
    for (const Ref<IVisibilityListener>& listener : GetComponents<IVisibilityListener>()) {
        // A listener called earlier in the loop may have destroyed this one.
        if (listener)
            Guarded(this, [&] { isVisible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
    }
}

} // namespace Engine
