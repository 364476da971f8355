/*
 * Keeps a tab for each unlocked category, shows the selected category's items in the icon group,
 * and leads a drag from an icon to its release or cancellation. Setup fetches the world manager
 * that the rest reads its categories from, so it has to run before OnStart and before a selection
 * is made. Tab toggles report to OnToggleValueChanged, which changes the selection and the icons
 * shown. During a drag _currentDraggingObject names the icon, and whether _draggingIcon is enabled
 * records if letting go would be invalid.
 */
#include "game/ui/toolbar/MainToolbarPanel.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "game/ui/toolbar/DraggableIconContinuousDrag.h"
#include "game/ui/toolbar/MainToolbarDragMenuGroup.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/ui/toolbar/RadialProgressBar.h"
#include "game/ui/toolbar/SelectedItemPanel.h"
#include "game/ui/toolbar/ToolbarButtonPanel.h"
#include "game/ui/toolbar/ToolbarCategoryButton.h"
#include "game/ui/toolbar/ToolbarItemUnlockRegistry.h"
#include "game/world/core/IItemDataDraggable.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(MainToolbarPanel) {
    using C = MainToolbarPanel;
    type.Field("_toolbarGroup", &C::_toolbarGroup).Field("_categoryButtons", &C::_categoryButtons);
    type.Field("_draggingIcon", &C::_draggingIcon).Field("_draggingIconAnchor", &C::_draggingIconAnchor);
    type.Field("_toolbarButtonPanel", &C::_toolbarButtonPanel).Field("_selectedItemPanel", &C::_selectedItemPanel);
    type.Field("_radialProgressBar", &C::_radialProgressBar);
    type.Field("_categoriesRectTransform", &C::_categoriesRectTransform);
    type.Method("OnCancelButtonClicked", &C::OnCancelButtonClicked);
    type.Method("SetSelectedItem", &C::SetSelectedItem, "icon");
}

// Both are defined here, where ToolbarItemUnlockRegistry is a complete type; the header only
// declares it, yet holds it in an Own.
MainToolbarPanel::MainToolbarPanel() = default;
MainToolbarPanel::~MainToolbarPanel() = default;

ToolbarItemUnlockRegistry* MainToolbarPanel::registry() const {
    return _registry.Get();
}

void MainToolbarPanel::Setup() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    SetupGroups();
}

void MainToolbarPanel::OnStart() {
    _draggingIcon->setEnabled(false);
    _registry = Make<ToolbarItemUnlockRegistry>(_worldManager->itemGroups());
    _registry->onItemUnlockValueChanged.Add(this, &MainToolbarPanel::OnItemUnlockValueChanged);
}

void MainToolbarPanel::TearDownPanel() {
    if (_toolbarGroup)
        _toolbarGroup->Hide();
}

// Setup runs again at each opening, so categories unlocked in the meantime get their tabs. It
// precedes the selection, which works the toggles that it has wired up.
void MainToolbarPanel::OnBecomeVisible() {
    Setup();
    SetDefaultSelection();
    if (_animator)
        _animator->SetBool("IsOpen", true);
}

void MainToolbarPanel::OnBecomeHidden() {
    if (_animator)
        _animator->SetBool("IsOpen", false);
    CancelDrag();
}

void MainToolbarPanel::Hide() {
    SetVisible(false);
    _toolbarButtonPanel->SetVisible(true);
}

// The size is taken as signed, so that kNoSelection, -1, compares as below the range and gives
// null.
const DraggableUIItemGroup* MainToolbarPanel::GroupAt(int index) const {
    const std::vector<DraggableUIItemGroup>& groups = _worldManager->itemGroups();
    return index >= 0 && index < std::ssize(groups) ? &groups[static_cast<std::size_t>(index)] : nullptr;
}

ToolbarCategoryButton* MainToolbarPanel::TabAt(int index) const {
    return index >= 0 && index < tabCount() ? _categoryButtons[static_cast<std::size_t>(index)].Get() : nullptr;
}

bool MainToolbarPanel::IsUnlockedAt(int index) const {
    const DraggableUIItemGroup* group = GroupAt(index);
    return group && group->IsCategoryUnlocked();
}

// A tab without a category counts as locked and is hidden. With a single unlocked category there
// is nothing to choose, so the whole row of tabs goes.
void MainToolbarPanel::SetupGroups() {
    int shownCount = 0;
    for (int i = 0; i < tabCount(); ++i) {
        ToolbarCategoryButton& tab = *TabAt(i);
        const bool isShown = IsUnlockedAt(i);
        tab.sceneObject().SetActive(isShown);
        if (!isShown)
            continue;
        tab.icon->setSprite(GroupAt(i)->uiGroupIcon.Get());
        tab.categoryNameId = GroupAt(i)->categoryNameId;
        // Setup can run many times; without this each run would add one more listener to the
        // toggle.
        tab.toggle->onValueChanged.RemoveAll(this);
        tab.toggle->onValueChanged.Add(Bind(this, [this, i](bool value) { OnToggleValueChanged(value, i); }));
        ++shownCount;
    }
    UpdateCategoryButtonHighlights();
    _categoriesRectTransform->sceneObject().SetActive(shownCount > 1);
}

void MainToolbarPanel::SetSelectedIndex(int i) {
    _selectedIndex = i;
    SetDefaultSelection();
}

void MainToolbarPanel::DeselectCurrent() {
    if (ToolbarCategoryButton* tab = TabAt(_selectedIndex))
        tab->toggle->setIsOn(false);
}

// Keeps the present selection if it is unlocked, otherwise takes the first unlocked tab. From -1,
// with category 0 locked and 1 unlocked, the pass at 0 changes nothing, the pass at 1 selects it,
// and the loop ends.
void MainToolbarPanel::SetDefaultSelection() {
    for (int i = 0; i < tabCount() && !IsUnlockedAt(_selectedIndex); ++i) {
        if (IsUnlockedAt(i))
            _selectedIndex = i;
    }
    // An index still outside the list has no items, and OnToggleValueChanged would dereference a
    // null group.
    if (!GroupAt(_selectedIndex)) {
        Log::Warning("all items are locked", this);
        return _toolbarGroup->Hide();
    }
    // Switching its tab off forgets the selection.
    const int index = _selectedIndex;
    if (ToolbarCategoryButton* tab = TabAt(index)) {
        tab->toggle->setIsOn(false);
        tab->toggle->setIsOn(true);
    }
    // Called directly too, because a category beyond the last tab has no toggle to report it.
    OnToggleValueChanged(true, index);
}

// Works whichever toggle reports first. Going from tab 0 to tab 2, an early "on" of 2 makes the
// late "off" of 0 miss the selected index, so it is ignored; in the other order the icons are
// hidden, then shown again.
void MainToolbarPanel::OnToggleValueChanged(bool value, int index) {
    if (value) {
        _selectedIndex = index;
        _toolbarGroup->Show(*this, GroupAt(index)->worldItems);
        UpdateToolbarDraggableIconHighlights();
    } else if (index == _selectedIndex) {
        _selectedIndex = kNoSelection;
        _toolbarGroup->Hide();
    }
}

void MainToolbarPanel::OnItemUnlockValueChanged(const DraggableUIItemGroup& /*category*/, BaseWorldItemData& item,
                                                bool isUnlocked) {
    _toolbarGroup->UpdateItemUnlockHighlight(item, isUnlocked);
    UpdateCategoryButtonHighlights();
}

// SetupGroups may call this before OnStart has made the registry, in which case there is nothing
// to show yet.
void MainToolbarPanel::UpdateCategoryButtonHighlights() {
    if (!_registry || !_worldManager)
        return;
    for (int i = 0; i < tabCount() && GroupAt(i); ++i) {
        if (ToolbarCategoryButton* tab = TabAt(i); tab && !tab->categoryNameId.empty())
            tab->glowEffect->SetActive(_registry->DoesCategoryHaveAnyNewItemUnlocks(*GroupAt(i)));
    }
}

void MainToolbarPanel::UpdateToolbarDraggableIconHighlights() {
    _toolbarGroup->UpdateItemUnlockHighlights(registry());
    UpdateCategoryButtonHighlights();
}

// Expects that no other drag is under way; the icon calls CancelDrag first.
void MainToolbarPanel::OnDragBegin(Vector2 touchEventPosition, MainToolbarDraggableIcon& icon) {
    _draggingIcon->setEnabled(false);
    icon.data()->OnDragBegin(touchEventPosition);
    _currentDraggingObject = &icon;
}

// The marker is placed at the ghost's position projected onto the screen, not at the finger's, as
// the two can differ.
void MainToolbarPanel::OnDragUpdate(const PointerEventData& ev, MainToolbarDraggableIcon& icon) {
    if (const Ref<IItemDataDraggable> ghost = _worldManager->ghost()) {
        const Vector2 onScreen = CameraUtility::mainCamera()->WorldToScreenPoint(ghost->transform().position()).xy();
        const std::optional<Vector2> local = _draggingIconAnchor->ScreenToLocal(onScreen, ev.pressEventCamera());
        _draggingIcon->rectTransform().setAnchoredPosition(local.value_or(Vector2::zero));
    }
    // OnDragRelease reads this state back to decide whether the entry may act.
    _draggingIcon->setEnabled(!icon.data()->OnDragUpdate(ev.position));
}

void MainToolbarPanel::OnDragRelease(Vector2 touchEventPosition, MainToolbarDraggableIcon* icon) {
    // Has to be read before the marker is switched off, which erases the answer.
    const bool wasInvalid = _draggingIcon->enabled();
    _draggingIcon->setEnabled(false);
    if (!icon)
        return;
    // First, since the action may hide the toolbar, which would cancel the drag and so release it twice.
    _currentDraggingObject = nullptr;
    // Kept in a local because hiding the toolbar tears the slot down and empties icon->data(),
    // while OnDragRelease still has to be called on the entry.
    const Ref<BaseWorldItemData> data = icon->data();
    if (wasInvalid || (icon->continuousDrag() && icon->continuousDrag()->isDragging()))
        _worldManager->RemoveGhost(touchEventPosition);
    else
        data->OnExecuteAction(touchEventPosition);
    data->OnDragRelease(touchEventPosition);
}

// The current icon is taken out before anything is called, so a nested cancel finds no drag and
// stops. AbandonDrag then makes the icon ignore the rest of the finger's movement, including its
// release.
void MainToolbarPanel::CancelDragAt(Vector2 touchEventPosition) {
    if (_draggingIcon)
        _draggingIcon->setEnabled(false);
    const Ref<MainToolbarDraggableIcon> icon = std::exchange(_currentDraggingObject, nullptr);
    if (!icon || !_worldManager)
        return;
    _worldManager->RemoveGhost(touchEventPosition);
    icon->data()->OnDragRelease(touchEventPosition);
    icon->AbandonDrag();
}

Vector2 MainToolbarPanel::GetDragOffset(const PointerEventData& ev, const UIImage& image) {
    return image.rectTransform().ScreenToLocal(ev.position, ev.pressEventCamera()).value_or(Vector2::zero);
}

// Needs an icon that is not null, as it is dereferenced at once.
void MainToolbarPanel::SetSelectedItem(Ref<MainToolbarDraggableIcon> icon) {
    _selectedItemPanel->SetVisible(true);
    _selectedItemPanel->Setup(*icon);
}

} // namespace Tarn
