#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Toggle;
class UIImage;
} // namespace Engine

namespace Tarn {

struct DraggableUIItemGroup;

/// A tab of the toolbar.
class ToolbarCategoryButton final : public Component {
    REFLECTED(ToolbarCategoryButton, Component);

public:
    /// One of them fires at every change of its toggle: the first when the "debug" category is switched on.
    Event<> onDebugSubmenuSelected;
    Event<> onOtherSubmenuSelected;

    std::string categoryNameId;
    Ref<Toggle> toggle;
    /// Lifted while it is selected.
    Ref<UIImage> backgroundImage;
    Ref<UIImage> backingImage;
    Ref<UIImage> icon;
    /// Shown while the category has new entries.
    Ref<SceneObject> glowEffect;
    float liftHeight = 16;
    Color inactiveIconColor = Color::white;
    Color activeIconColor = Color::black;
    Color inactiveBGColor = Color::black;
    Color activeBGColor = Color::white;

    bool IsMatch(const DraggableUIItemGroup& group) const;

private:
    void Start();

    void OnToggleValueChanged(bool isOn);
    void ShowSelected(bool isSelected);
};

} // namespace Tarn
