#include "game/ui/toolbar/MainToolbarDragMenuGroup.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/ui/toolbar/ToolbarItemUnlockRegistry.h"
#include "game/world/core/WorldItemData.h"

namespace Tarn {

DESCRIBE(MainToolbarDragMenuGroup) {
    type.Field("_dragButtons", &MainToolbarDragMenuGroup::_dragButtons);
}

RectTransform* MainToolbarDragMenuGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

void MainToolbarDragMenuGroup::Show(MainToolbarPanel& panel, const std::vector<Ref<BaseWorldItemData>>& items) {
    // All first: a slot that gave up its entry later would end the prices of one that has just taken it over.
    for (const Ref<MainToolbarDraggableIcon>& slot : _dragButtons)
        slot->Teardown();

    sceneObject().SetActive(true);
    for (std::size_t i = 0; i < _dragButtons.size(); ++i) {
        const bool isUsed = i < items.size() && items[i];
        _dragButtons[i]->sceneObject().SetActive(isUsed);
        if (isUsed)
            _dragButtons[i]->Setup(panel, *items[i]);
    }
    if (items.size() > _dragButtons.size()) {
        Log::Error(Format("we only support {0} items per category in the UI, but given {1} data entries",
                          _dragButtons.size(), items.size()),
                   this);
    }
    if (RectTransform* rect = rectTransform())
        Layout::RebuildNow(*rect);
}

void MainToolbarDragMenuGroup::Hide() {
    for (const Ref<MainToolbarDraggableIcon>& slot : _dragButtons) {
        if (slot)
            slot->Teardown();
    }
    sceneObject().SetActive(false);
}

void MainToolbarDragMenuGroup::DisableVisibleButtonsWithException(const Sprite& sprite) {
    for (const Ref<MainToolbarDraggableIcon>& slot : _dragButtons) {
        if (!slot->sceneObject().activeSelf() || !slot->data())
            continue;
        const Ref<Sprite> shown = slot->data()->uiSprite;
        if (!shown || shown->name() != sprite.name())
            slot->setEnabled(false);
    }
}

void MainToolbarDragMenuGroup::EnableVisibleButtons() {
    // Also the slots that have gone out of use since, or they would come back dead.
    for (const Ref<MainToolbarDraggableIcon>& slot : _dragButtons) {
        if (slot)
            slot->setEnabled(true);
    }
}

void MainToolbarDragMenuGroup::UpdateItemUnlockHighlights(const ToolbarItemUnlockRegistry* registry) {
    for (const Ref<MainToolbarDraggableIcon>& slot : _dragButtons)
        slot->SetGlowing(registry && slot->isActiveAndEnabled() &&
                         registry->IsToolbarIconPendingUserInteraction(*slot));
}

void MainToolbarDragMenuGroup::UpdateItemUnlockHighlight(const BaseWorldItemData& item, bool isUnlocked) {
    // Also a slot that is inactive: it may hear of the unlock, and appear, only after the registry has.
    for (const Ref<MainToolbarDraggableIcon>& slot : _dragButtons) {
        if (slot && slot->enabled() && slot->Shows(item))
            slot->SetGlowing(isUnlocked);
    }
}

} // namespace Tarn
