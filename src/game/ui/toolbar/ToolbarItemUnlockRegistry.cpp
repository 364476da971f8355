/*
 * Keeps track of which toolbar entries were unlocked during this game and are still new to the
 * player. The registry makes one entity for each entry in each group, and the entity listens to
 * that entry's unlock variable. A change updates the entity's flags, then fires its event, which
 * the registry repeats as its own through Forward. The queries hold no counts; they go through the
 * entities each time.
 */
#include "game/ui/toolbar/ToolbarItemUnlockRegistry.h"

#include "framework/runtime/ActionHelper.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/world/core/WorldItemData.h"

namespace Tarn {

DESCRIBE(ToolbarItemUnlockEntity) {}

ToolbarItemUnlockEntity::ToolbarItemUnlockEntity(DraggableUIItemGroup category, BaseWorldItemData& item)
    : _category(std::move(category)), _item(&item) {
    // What is already unlocked here does not become pending, so it is not new. An invalid variable
    // counts as locked.
    _isUnlocked = item.unlockVariable.isValid() && item.unlockVariable.value();
    item.unlockVariable.onValueChanged().Add(this, &ToolbarItemUnlockEntity::OnUnlockValueChanged);
}

void ToolbarItemUnlockEntity::TearDown() {
    if (_item)
        _item->unlockVariable.onValueChanged().Remove(this, &ToolbarItemUnlockEntity::OnUnlockValueChanged);
}

void ToolbarItemUnlockEntity::OnUnlockValueChanged(bool isUnlocked) {
    // Only a repeated unlock is dropped. Starting locked, the values true, true, false, false fire
    // the event three times.
    if (_isUnlocked && isUnlocked)
        return;
    _isUnlocked = isUnlocked;
    // Both flags are set before the event fires, so a listener that asks for counts gets the new
    // state. Locking an entry again also ends its being new.
    isPendingUserInteraction = isUnlocked && !_item->ignorePendingUserInteractionUnlock;
    ActionHelper::FireAction(onItemUnlockValueChanged, _category, *_item, isUnlocked);
}

DESCRIBE(ToolbarItemUnlockRegistry) {}

ToolbarItemUnlockRegistry::ToolbarItemUnlockRegistry(const std::vector<DraggableUIItemGroup>& itemGroups) {
    for (const DraggableUIItemGroup& group : itemGroups) {
        for (const Ref<BaseWorldItemData>& item : group.worldItems) {
            if (!item)
                continue;
            // An entry listed in two groups gets two entities, each with its own pending flag, so
            // that it can count in both categories.
            _entities.push_back(Make<ToolbarItemUnlockEntity>(group, *item));
            _entities.back()->onItemUnlockValueChanged.Add(this, &ToolbarItemUnlockRegistry::Forward);
        }
    }
}

int ToolbarItemUnlockRegistry::GetCategoryNewItemCount(const DraggableUIItemGroup& category) const {
    if (category.categoryNameId.empty())
        return 0;
    return static_cast<int>(std::ranges::count_if(_entities, [&](const Own<ToolbarItemUnlockEntity>& entity) {
        return entity->isNew() && entity->category().categoryNameId == category.categoryNameId;
    }));
}

bool ToolbarItemUnlockRegistry::DoesCategoryHaveAnyNewItemUnlocks(const DraggableUIItemGroup& category) const {
    return GetCategoryNewItemCount(category) > 0;
}

bool ToolbarItemUnlockRegistry::IsToolbarIconPendingUserInteraction(const MainToolbarDraggableIcon& icon) const {
    // The category plays no part here: a new entity from whichever group is enough if the icon
    // shows its entry.
    return std::ranges::any_of(_entities, [&](const Own<ToolbarItemUnlockEntity>& entity) {
        return entity->isNew() && icon.Shows(entity->item());
    });
}

ToolbarItemUnlockEntity*
ToolbarItemUnlockRegistry::GetToolbarItemUnlockEntity(const MainToolbarDraggableIcon& icon) const {
    for (const Own<ToolbarItemUnlockEntity>& entity : _entities) {
        if (icon.Shows(entity->item()))
            return entity.Get();
    }
    return nullptr;
}

void ToolbarItemUnlockRegistry::Forward(const DraggableUIItemGroup& category, BaseWorldItemData& item,
                                        bool isUnlocked) {
    ActionHelper::FireAction(onItemUnlockValueChanged, category, item, isUnlocked);
}

} // namespace Tarn
