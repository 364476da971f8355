#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets pointers through everything on and below its object. Nested groups add up.
class CanvasGroup final : public Component {
    REFLECTED(CanvasGroup, Component);

public:
    float alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void setAlpha(float alpha);
    /// Whether the widgets answer. Locked ones still block pointers.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoresParentGroups() const { return _ignoresParentGroups; }

    /// Whether no group on or above `object` locks it.
    static bool AllowInteraction(const SceneObject& object);

private:
    void Awake();
    void OnEnable() { RefreshWidgets(); }
    void OnDisable() { RefreshWidgets(); }

    void RefreshWidgets() const;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoresParentGroups = false;
};

/// Cuts what is on and below its object to its rectangle, for drawing and for pointers.
class RectMask final : public Component {
    REFLECTED(RectMask, Component);

    void Awake();
};

} // namespace Engine
