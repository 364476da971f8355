/*
 * Limits which toolbar tabs answer, and changes the submenu's picture to suit the chosen category.
 * From OnStart until TearDownPanel it listens to the events of its tabs. Choosing the "debug"
 * category puts on the glitch sprite and material and turns the flash green, which OnUpdate then
 * fades to white; the other event restores the default sprite and takes the material off.
 */
#include "game/ui/toolbar/ToolbarCategoryPanel.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "game/ui/toolbar/ToolbarCategoryButton.h"
#include "game/world/core/WorldManagerConfig.h"

namespace Tarn {
namespace {

constexpr PropertyId kFlashColor{"_Mult"};
/// The part of the way to white that the flash goes in a second.
constexpr float kFlashFadeRate = 8;

} // namespace

DESCRIBE(ToolbarCategoryPanel) {
    using C = ToolbarCategoryPanel;
    type.Field("_categoryButtons", &C::_categoryButtons).Field("_toolbarSubmenu", &C::_toolbarSubmenu);
    type.Field("_glitchyToolbarSubmenuSprite", &C::_glitchyToolbarSubmenuSprite);
    type.Field("_defaultToolbarSubmenuSprite", &C::_defaultToolbarSubmenuSprite);
    type.Field("_glitchyToolbarSubmenuMaterial", &C::_glitchyToolbarSubmenuMaterial);
}

void ToolbarCategoryPanel::DisableVisibleButtonsWithException(const DraggableUIItemGroup* group) {
    if (!group)
        return;
    // Checked before the loop, because a group that matches no tab would otherwise switch every
    // tab off.
    if (!DoesItemExist(*group))
        return Log::Error("cannot disable buttons, no item found for " + group->categoryNameId, this);
    // Each tab is set anew, so a later call for another group replaces this restriction instead of
    // adding to it.
    for (const Ref<ToolbarCategoryButton>& tab : _categoryButtons)
        tab->toggle->setEnabled(tab->IsMatch(*group));
}

void ToolbarCategoryPanel::EnableVisibleButtons() {
    for (const Ref<ToolbarCategoryButton>& tab : _categoryButtons) {
        // Missing tabs and toggles are passed over, since a tutorial also calls this while it is
        // being torn down.
        if (tab && tab->toggle)
            tab->toggle->setEnabled(true);
    }
}

bool ToolbarCategoryPanel::DoesItemExist(const DraggableUIItemGroup& group) const {
    return std::ranges::any_of(_categoryButtons, [&](const auto& tab) { return tab->IsMatch(group); });
}

void ToolbarCategoryPanel::OnStart() {
    for (const Ref<ToolbarCategoryButton>& tab : _categoryButtons) {
        tab->onDebugSubmenuSelected.Add(this, &ToolbarCategoryPanel::OnDebugSubmenuSelected);
        tab->onOtherSubmenuSelected.Add(this, &ToolbarCategoryPanel::OnOtherSubmenuSelected);
    }
}

void ToolbarCategoryPanel::TearDownPanel() {
    for (const Ref<ToolbarCategoryButton>& tab : _categoryButtons) {
        // A tab may be gone before the panel is.
        if (!tab)
            continue;
        tab->onDebugSubmenuSelected.RemoveAll(this);
        tab->onOtherSubmenuSelected.RemoveAll(this);
    }
}

void ToolbarCategoryPanel::OnUpdate() {
    const Color flash = _glitchyToolbarSubmenuMaterial->GetColor(kFlashColor);
    // Each frame covers a share of the way that is left, so the fade slows towards the end. At 60
    // frames a second the share is 8/60, about 0.13, and two frames cover about a quarter of the
    // way.
    const Color faded = Color::Lerp(flash, Color::white, kFlashFadeRate * Time::deltaTime());
    _glitchyToolbarSubmenuMaterial->SetColor(kFlashColor, faded);
}

void ToolbarCategoryPanel::OnDebugSubmenuSelected() {
    _toolbarSubmenu->setSprite(_glitchyToolbarSubmenuSprite.Get());
    _glitchyToolbarSubmenuMaterial->SetColor(kFlashColor, Color::green);
    _toolbarSubmenu->setMaterial(_glitchyToolbarSubmenuMaterial.Get());
}

void ToolbarCategoryPanel::OnOtherSubmenuSelected() {
    _toolbarSubmenu->setSprite(_defaultToolbarSubmenuSprite.Get());
    // Ends a flash that is still fading.
    _glitchyToolbarSubmenuMaterial->SetColor(kFlashColor, Color::white);
    _toolbarSubmenu->setMaterial(nullptr);
}

} // namespace Tarn
