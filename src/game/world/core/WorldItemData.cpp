/*
 * Carries a toolbar entry through a drag: it spawns the ghost of the entry's template, moves it,
 * pays and places it, and at the end undoes the scrolling and zoom that the drag switched on. The
 * calls are meant to come as OnDragBegin, OnDragUpdate for as long as the drag lasts,
 * OnExecuteAction and OnDragRelease. Whether an entry may be placed is settled in the CanSpawn
 * overloads; items override the one without a position to add their maximum, tools the one with a
 * position to ignore it.
 */
#include "game/world/core/WorldItemData.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/sprites/SpriteAnimationObject.h"
#include "game/ui/EdgeScroller.h"
#include "game/ui/UIManager.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/tools/WorldTool.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

constexpr int kPrintedCounts = 50;

// Does nothing while there is no UI manager or no scroller.
void SetEdgeScrolling(bool isDraggingObject) {
    if (const Ref<UIManager> ui = ServiceLocator::Get<UIManager>(); ui && ui->edgeScroller())
        ui->edgeScroller()->SetIsDraggingObject(isDraggingObject);
}

} // namespace

DESCRIBE_ENUM(ToolbarIconInteractionType, DragAndRelease, DragAndHold);

DESCRIBE(BaseWorldItemData) {
    using Self = BaseWorldItemData;
    type.PublicField("buyPrice", &Self::buyPrice).PublicField("unlockPrice", &Self::unlockPrice);
    type.PublicField("showWhileLocked", &Self::showWhileLocked).PublicField("unlockVariable", &Self::unlockVariable);
    type.PublicField("unlockSFX", &Self::unlockSFX).PublicField("dragSFX", &Self::dragSFX);
    type.PublicField("placeSFX", &Self::placeSFX).PublicField("releaseSFX", &Self::releaseSFX);
    type.PublicField("musicTrigger", &Self::musicTrigger).PublicField("uiSprite", &Self::uiSprite);
    type.PublicField("ignorePendingUserInteractionUnlock", &Self::ignorePendingUserInteractionUnlock);
    type.PublicField("dragOffset", &Self::dragOffset);
    type.PublicField("spriteAnimationForTool", &Self::spriteAnimationForTool);
    type.PublicField("animationNameToPlay", &Self::animationNameToPlay);
    type.PublicField("toolbarInteractionType", &Self::toolbarInteractionType).Field("_holdTime", &Self::_holdTime);
    type.PublicField("enforceTargetZoomLevel", &Self::enforceTargetZoomLevel);
    type.PublicField("targetZoomLevel", &Self::targetZoomLevel);
    type.PublicField("targetZoomAdjustmentTime", &Self::targetZoomAdjustmentTime);
    type.PublicField("unlockTitleText", &Self::unlockTitleText)
        .PublicField("unlockHeaderText", &Self::unlockHeaderText);
    type.PublicField("unlockBodyText", &Self::unlockBodyText).PublicField("unlockButtonText", &Self::unlockButtonText);
    type.PublicField("marketDisplayName", &Self::marketDisplayName);
    type.PublicField("marketDescription", &Self::marketDescription);
    type.Method("PrintScalingInfo", &Self::PrintScalingInfo);
}

Vector2 BaseWorldItemData::GetDragOffset() const {
    const Ref<UIManager> ui = ServiceLocator::Get<UIManager>();
    // At a scale factor of 2 an offset of (0, 40) becomes (0, 80) pixels. Without a canvas the
    // offset is used as it stands.
    return ui && ui->rootCanvas() ? dragOffset * ui->rootCanvas()->scaleFactor() : dragOffset;
}

bool BaseWorldItemData::IsUnlocked() const {
    // Relies on `Not()` being false for a reference without a variable, which is what makes such
    // an entry unlocked.
    return !unlockVariable.Not();
}

bool BaseWorldItemData::CanStartDrag() const {
    // Uses the answer cached in the price and so needs no inventory; CanSpawn asks the inventory
    // itself when the entry is let go.
    return IsUnlocked() && buyPrice.canAffordCachedValue();
}

bool BaseWorldItemData::CanSpawn(const InventoryManager& inventoryManager) const {
    return IsUnlocked() && buyPrice.CanAfford(inventoryManager);
}

bool BaseWorldItemData::CanSpawn(const InventoryManager& inventoryManager, const WorldManager& worldManager,
                                 Vector2 screenPos) const {
    // The inner call is virtual, so an item's maximum is checked here too, although the item entry
    // overrides only the shorter overload.
    return CanSpawn(inventoryManager) && worldManager.CanPlaceGhost(screenPos);
}

void BaseWorldItemData::OnDragBegin(Vector2 screenPos) {
    SetEdgeScrolling(true);
    ServiceLocator::Get<WorldManager>()->SpawnGhost(templateObject(), screenPos + GetDragOffset());
}

bool BaseWorldItemData::OnDragUpdate(Vector2 screenPos) {
    // Waits until the finger has left the UI and then happens once per drag, since
    // EnforceZoomLevel fills `_cachedZoomLevel`.
    if (enforceTargetZoomLevel && !_cachedZoomLevel && !InputManager::IsOverUI(screenPos))
        EnforceZoomLevel();
    return ServiceLocator::Get<WorldManager>()->UpdateGhost(screenPos + GetDragOffset());
}

void BaseWorldItemData::EnforceZoomLevel() {
    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    _cachedZoomLevel = input->GetRawZoomValue();
    // Goes to the nearest allowed level: with a range of 2 to 5 a zoom of 7 is brought to 5, and
    // one of 3 stays at 3.
    input->AnimateDragZoom(Math::Clamp(*_cachedZoomLevel, targetZoomLevel.x, targetZoomLevel.y),
                           targetZoomAdjustmentTime);
}

bool BaseWorldItemData::OnExecuteAction(Vector2 screenPos) {
    InventoryManager& inventory = *ServiceLocator::Get<InventoryManager>();
    WorldManager& world = *ServiceLocator::Get<WorldManager>();
    const Vector2 ghostPos = screenPos + GetDragOffset();
    // An item needs a valid place here as well as the means to pay; a tool passes wherever its
    // ghost is.
    if (!CanSpawn(inventory, world, ghostPos)) {
        world.RemoveGhost(screenPos);
        return false;
    }

    // Before the placing, which may raise the price.
    if (world.CanPlaceGhost(ghostPos))
        inventory.TrySpendCost(buyPrice);
    // A tool can get here with its ghost in a place that is not valid. The cost has not been spent
    // then, as that happens only where CanPlaceGhost agrees.
    if (!world.TryPlaceGhost(ghostPos))
        return false;
    Murmel::AudioPlayHelper::Play(placeSFX.Get());
    return true;
}

// Has to follow each drag, whatever came of it. Otherwise edge scrolling would stay on, and the
// filled `_cachedZoomLevel` would keep the next drag from adjusting the zoom.
void BaseWorldItemData::OnDragRelease(Vector2) {
    SetEdgeScrolling(false);
    ServiceLocator::Get<InputManager>()->StopDragZoom();
    _cachedZoomLevel.reset();
    Murmel::AudioPlayHelper::Play(releaseSFX.Get());
}

void BaseWorldItemData::PrintScalingInfo() const {
    std::string table = "Cost Scaling:\n";
    for (int count = 0; count < kPrintedCounts; ++count)
        table += Format("{0} : {1}\n", count, buyPrice.GetActualCost(count));
    Log::Info(table, this);
}

DESCRIBE(WorldInteractableItemData) {
    type.PublicField("worldTemplate", &WorldInteractableItemData::worldTemplate);
    type.PublicField("maxInstanceCount", &WorldInteractableItemData::maxInstanceCount);
}

SceneObject& WorldInteractableItemData::templateObject() const {
    // Needs `worldTemplate` to be set, as do GetNameId and the count that rests on it.
    return worldTemplate->sceneObject();
}

const std::string& WorldInteractableItemData::GetNameId() const {
    return worldTemplate->nameId();
}

bool WorldInteractableItemData::IsAtMaxCount() const {
    if (maxInstanceCount <= 0 || TarnDebugCheats::DISABLE_ITEM_MAX)
        return false;
    // The count goes by name id, so entries whose templates share one also share the count.
    const int count = ServiceLocator::Get<WorldManager>()->GetWorldInteractableCount(GetNameId());
    // With a maximum of 3, counts of 0 to 2 pass and 3 is refused.
    if (count < maxInstanceCount)
        return false;
    Log::Warning(Format("{0} {1} >= max: {2}", GetNameId(), count, maxInstanceCount), this);
    return true;
}

bool WorldInteractableItemData::CanSpawn(const InventoryManager& inventoryManager) const {
    // The maximum is asked last because asking it can log a warning; an entry that is locked or
    // cannot be afforded does not get that far.
    return BaseWorldItemData::CanSpawn(inventoryManager) && !IsAtMaxCount();
}

bool WorldInteractableItemData::OnExecuteAction(Vector2 screenPos) {
    // The base method answers false without saying why, so the limit is shown from here. Nothing
    // is placed afterwards, since CanSpawn checks the maximum again.
    if (const Ref<UIManager> ui = ServiceLocator::Get<UIManager>(); ui && ui->fakeErrorPanel() && IsAtMaxCount()) {
        ui->fakeErrorPanel()->SetLimitValue(maxInstanceCount);
        ui->fakeErrorPanel()->SetVisible(true);
    }
    return BaseWorldItemData::OnExecuteAction(screenPos);
}

DESCRIBE(WorldToolItemData) {
    type.PublicField("worldTemplate", &WorldToolItemData::worldTemplate);
}

SceneObject& WorldToolItemData::templateObject() const {
    return worldTemplate->sceneObject();
}

const std::string& WorldToolItemData::GetNameId() const {
    return worldTemplate->nameId();
}

bool WorldToolItemData::CanSpawn(const InventoryManager& inventoryManager, const WorldManager&, Vector2) const {
    // Leaves the place out, so that OnExecuteAction hands the ghost to TryPlaceGhost even where
    // CanPlaceGhost would refuse it.
    return CanSpawn(inventoryManager);
}

} // namespace Tarn
