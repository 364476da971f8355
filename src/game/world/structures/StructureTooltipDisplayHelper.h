#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
}

namespace Tarn {

class WorldInteractable;

/// The panel of a building's tooltip.
class StructureInfoDisplayUI final : public Component {
    REFLECTED(StructureInfoDisplayUI, Component);

public:
    void Setup(std::string_view text, std::string_view header);

private:
    Ref<Text> _text;
    Ref<Text> _header;
};

/// A tooltip above a building. A tap on the building toggles it, and a tap elsewhere in the world hides it.
class StructureTooltipDisplayHelper final : public Component {
    REFLECTED(StructureTooltipDisplayHelper, Component);

public:
    bool isActive() const { return _isActive; }

    void Setup(WorldInteractable& interactable);
    void Teardown() { Hide(); }

    void OnTap();
    /// Also brings the camera to it.
    void Show();
    void Hide();
    /// Takes the panel away for a while, and leaves `isActive` as it is.
    void EnableRendering(bool enable);

private:
    void OnDestroy() { Hide(); }
    void OnTapAnywhere(Vector2 screenPos);

    Ref<SceneObject> _parent;
    Ref<SceneObject> _uiTemplate;
    TextLocalizationReference _tooltipText;
    TextLocalizationReference _tooltipHeader;

    Ref<WorldInteractable> _interactable;
    /// Made when it is first shown.
    Ref<StructureInfoDisplayUI> _ui;
    bool _isActive = false;
};

} // namespace Tarn
