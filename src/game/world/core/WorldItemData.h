#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/world/inventory/CostData.h"

#include <optional>

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class SpriteAnimationObject;
class WorldInteractable;
class WorldManager;
class WorldTool;

enum class ToolbarIconInteractionType {
    /// It is placed or used once, when it is let go.
    DragAndRelease,
    /// A tool that acts again and again while it is held.
    DragAndHold,
};

/// An entry of the toolbar: what it costs, how it looks and sounds, and what dragging it out does.
class BaseWorldItemData : public Asset {
    REFLECTED(BaseWorldItemData, Asset);

public:
    CostData buyPrice;
    CostData unlockPrice;
    bool showWhileLocked = false;
    /// Without one it is always unlocked.
    SharedBoolReference unlockVariable;

    Ref<Murmel::AudioAsset> unlockSFX;
    Ref<Murmel::AudioAsset> dragSFX;
    Ref<Murmel::AudioAsset> placeSFX;
    Ref<Murmel::AudioAsset> releaseSFX;
    /// The song that its unlocking starts.
    Ref<Murmel::AudioAsset> musicTrigger;

    Ref<Sprite> uiSprite;
    /// Its unlocking does not mark it as new.
    bool ignorePendingUserInteractionUnlock = false;
    /// From the finger to the ghost, in the units of the UI's canvas.
    Vector2 dragOffset;
    /// What its icon plays while a tool is held.
    Ref<SpriteAnimationObject> spriteAnimationForTool;
    std::string animationNameToPlay;
    ToolbarIconInteractionType toolbarInteractionType = ToolbarIconInteractionType::DragAndRelease;

    /// Whether a drag brings the zoom between `targetZoomLevel`'s x and y, and in how many seconds.
    bool enforceTargetZoomLevel = false;
    Vector2 targetZoomLevel;
    float targetZoomAdjustmentTime = 0.5F;

    TextLocalizationReference unlockTitleText;
    TextLocalizationReference unlockHeaderText;
    TextLocalizationReference unlockBodyText;
    TextLocalizationReference unlockButtonText;
    TextLocalizationReference marketDisplayName;
    TextLocalizationReference marketDescription;

    /// The template that it places or uses, and its kind.
    virtual SceneObject& templateObject() const = 0;
    virtual const std::string& GetNameId() const = 0;
    /// The seconds for which it has to be held.
    float holdTime() const { return _holdTime; }
    /// In pixels.
    Vector2 GetDragOffset() const;

    virtual bool IsUnlocked() const;
    /// Relies on `buyPrice` having been set up.
    virtual bool CanStartDrag() const;
    virtual bool CanSpawn(const InventoryManager& inventoryManager) const;
    virtual bool CanSpawn(const InventoryManager& inventoryManager, const WorldManager& worldManager,
                          Vector2 screenPos) const;

    /// These four get the finger's place.
    virtual void OnDragBegin(Vector2 screenPos);
    /// Answers whether the ghost's place was valid in the last frame.
    virtual bool OnDragUpdate(Vector2 screenPos);
    /// Pays and places or uses the ghost; where it cannot, removes it.
    virtual bool OnExecuteAction(Vector2 screenPos);
    /// Ends every drag, after the ghost has been dealt with.
    virtual void OnDragRelease(Vector2 screenPos);

    /// Logs the price for each count up to 49.
    void PrintScalingInfo() const;

private:
    void EnforceZoomLevel();

    float _holdTime = 0;
    /// Set once the present drag has seen to the zoom.
    std::optional<float> _cachedZoomLevel;
};

/// An entry that places an item.
class WorldInteractableItemData final : public BaseWorldItemData {
    REFLECTED(WorldInteractableItemData, BaseWorldItemData);

public:
    Ref<WorldInteractable> worldTemplate;
    /// The most of them that the island may hold; no limit unless it is positive.
    int maxInstanceCount = 0;

    /// Warns when it is.
    bool IsAtMaxCount() const;

    SceneObject& templateObject() const override;
    const std::string& GetNameId() const override;
    using BaseWorldItemData::CanSpawn;
    bool CanSpawn(const InventoryManager& inventoryManager) const override;
    bool OnExecuteAction(Vector2 screenPos) override;
};

/// An entry that uses a tool.
class WorldToolItemData final : public BaseWorldItemData {
    REFLECTED(WorldToolItemData, BaseWorldItemData);

public:
    Ref<WorldTool> worldTemplate;

    SceneObject& templateObject() const override;
    const std::string& GetNameId() const override;
    using BaseWorldItemData::CanSpawn;
    /// Wherever the ghost is.
    bool CanSpawn(const InventoryManager& inventoryManager, const WorldManager& worldManager,
                  Vector2 screenPos) const override;
};

} // namespace Tarn
