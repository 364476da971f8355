/*
 * Keeps a tab's look in step with its toggle and tells listeners what kind of category was
 * switched. A change of the toggle fires one of two events and then redraws the tab through
 * ShowSelected, which Start also calls once.
 */
#include "game/ui/toolbar/ToolbarCategoryButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "game/world/core/WorldManagerConfig.h"

namespace Tarn {

DESCRIBE(ToolbarCategoryButton) {
    using C = ToolbarCategoryButton;
    type.PublicField("categoryNameId", &C::categoryNameId).PublicField("toggle", &C::toggle);
    type.PublicField("backgroundImage", &C::backgroundImage).PublicField("backingImage", &C::backingImage);
    type.PublicField("icon", &C::icon).PublicField("glowEffect", &C::glowEffect);
    type.PublicField("liftHeight", &C::liftHeight);
    type.PublicField("inactiveIconColor", &C::inactiveIconColor).PublicField("activeIconColor", &C::activeIconColor);
    type.PublicField("inactiveBGColor", &C::inactiveBGColor).PublicField("activeBGColor", &C::activeBGColor);
}

bool ToolbarCategoryButton::IsMatch(const DraggableUIItemGroup& group) const {
    // Compared by id, so a copy of a group matches as well.
    return group.categoryNameId == categoryNameId;
}

void ToolbarCategoryButton::Start() {
    toggle->onValueChanged.Add(this, &ToolbarCategoryButton::OnToggleValueChanged);
    // It may have been selected in the frame in which it appeared.
    ShowSelected(toggle->isOn());
}

// Switching an ordinary tab off fires the second event just as switching one on does, so listeners
// must bear repeats.
void ToolbarCategoryButton::OnToggleValueChanged(bool isOn) {
    (isOn && categoryNameId == "debug" ? onDebugSubmenuSelected : onOtherSubmenuSelected).Fire();
    ShowSelected(isOn);
}

void ToolbarCategoryButton::ShowSelected(bool isSelected) {
    // Sets a position rather than adding to one, so repeated calls do not pile up: with a lift of
    // 16, y is 16 or 0.
    backgroundImage->rectTransform().setAnchoredPosition({0, isSelected ? liftHeight : 0});
    backingImage->setColor(isSelected ? activeBGColor : inactiveBGColor);
    icon->setColor(isSelected ? activeIconColor : inactiveIconColor);
}

} // namespace Tarn
