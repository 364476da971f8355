#pragma once

#include "engine/core/Event.h"
#include "game/world/core/WorldManagerConfig.h"

namespace Tarn {

class MainToolbarDraggableIcon;

/// Gets an entry's category, the entry, and whether it is unlocked.
using ItemUnlockEvent = Event<const DraggableUIItemGroup&, BaseWorldItemData&, bool>;

/// Follows the unlock variable of one entry of one category.
class ToolbarItemUnlockEntity final : public Object {
    REFLECTED(ToolbarItemUnlockEntity, Object);

public:
    ItemUnlockEvent onItemUnlockValueChanged;
    /// It has been unlocked during this game, and the player has not yet touched its icon.
    bool isPendingUserInteraction = false;

    ToolbarItemUnlockEntity(DraggableUIItemGroup category, BaseWorldItemData& item);

    const DraggableUIItemGroup& category() const { return _category; }
    BaseWorldItemData& item() const { return *_item; }
    bool isUnlocked() const { return _isUnlocked; }
    bool isNew() const { return _isUnlocked && isPendingUserInteraction; }

private:
    void TearDown() override;
    void OnUnlockValueChanged(bool isUnlocked);

    DraggableUIItemGroup _category;
    Ref<BaseWorldItemData> _item;
    bool _isUnlocked = false;
};

/// Knows which of the toolbar's entries are new to the player. That is not saved.
class ToolbarItemUnlockRegistry final : public Object {
    REFLECTED(ToolbarItemUnlockRegistry, Object);

public:
    ItemUnlockEvent onItemUnlockValueChanged;

    explicit ToolbarItemUnlockRegistry(const std::vector<DraggableUIItemGroup>& itemGroups);

    int GetCategoryNewItemCount(const DraggableUIItemGroup& category) const;
    bool DoesCategoryHaveAnyNewItemUnlocks(const DraggableUIItemGroup& category) const;
    bool IsToolbarIconPendingUserInteraction(const MainToolbarDraggableIcon& icon) const;
    /// The first for its entry, or null.
    ToolbarItemUnlockEntity* GetToolbarItemUnlockEntity(const MainToolbarDraggableIcon& icon) const;

private:
    void Forward(const DraggableUIItemGroup& category, BaseWorldItemData& item, bool isUnlocked);

    std::vector<Own<ToolbarItemUnlockEntity>> _entities;
};

} // namespace Tarn
