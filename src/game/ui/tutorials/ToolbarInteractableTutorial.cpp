/*
 * Leads the player through using one toolbar entry and waits until that has happened. IERun finds
 * the services, shows the panel, starts IETutorial and idles while _isRunning holds. IETutorial
 * waits for an open toolbar, restricts it to the entry, sets the hand moving and hands over to
 * IEFinishOnItemUse, which ends in TearDownPanel. When the toolbar is hidden, or a missing target
 * returns, IETutorial starts again from the top. Subclasses choose what counts as a use by
 * overriding WaitForItemUse and StopWaitingForItemUse; OnItemUsed reports it.
 */
#include "game/ui/tutorials/ToolbarInteractableTutorial.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/toolbar/MainToolbarDragMenuGroup.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/ui/toolbar/ToolbarCategoryPanel.h"
#include "game/ui/tutorials/HandTouch.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/tools/WorldTool.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE_ENUM(TutorialTargetType, CenterOfScreen, NearestTree, NearestQuimble);

DESCRIBE(ToolbarInteractableTutorial) {
    using C = ToolbarInteractableTutorial;
    type.Field("_toolbarButtonGlow", &C::_toolbarButtonGlow).Field("_toolbarCategoryPanel", &C::_toolbarCategoryPanel);
    type.Field("_mainToolbarDragMenuGroup", &C::_mainToolbarDragMenuGroup);
    type.Field("_handStartDelayTime", &C::_handStartDelayTime).Field("_handDragDuration", &C::_handDragDuration);
    type.Field("_handDestinationDelayTime", &C::_handDestinationDelayTime).Field("_fingertip", &C::_fingertip);
    type.Field("_tweenEasingType", &C::_tweenEasingType).Field("_handTouch", &C::_handTouch);
}

Routine ToolbarInteractableTutorial::IEStartTutorial(Ref<BaseWorldItemData> item, TutorialTargetType targetType) {
    // Stored before IERun, because IETutorial takes no arguments and reads both from here.
    _item = item;
    _targetType = targetType;
    co_yield IERun();
}

Routine ToolbarInteractableTutorial::IERun() {
    _uiManager = ServiceLocator::Get<UIManager>();
    _worldManager = ServiceLocator::Get<WorldManager>();
    _inputManager = ServiceLocator::Get<InputManager>();
    _toolbarPanel = _uiManager->GetPanel<MainToolbarPanel>();
    _toolbarPanel->onHiddenEvent().Add(this, &ToolbarInteractableTutorial::OnToolbarPanelHidden);

    SetVisible(true);
    // Set before the routine starts, since it is that routine which clears the flag through
    // TearDownPanel.
    _isRunning = true;
    _routine = StartRoutine(IETutorial());
    // Waits on the flag and not on _routine, because a restart puts another routine in its place
    // while the tutorial goes on.
    while (_isRunning)
        co_yield NextFrame{};
    SetVisible(false);
}

Routine ToolbarInteractableTutorial::IETutorial() {
    if (!_toolbarPanel->IsVisible()) {
        _toolbarButtonGlow->SetActive(true);
        while (!_toolbarPanel->IsVisible())
            co_yield NextFrame{};
        _toolbarButtonGlow->SetActive(false);
    }
    // AnimateHand reads the icon's position once, so the toolbar must have come to rest first, or
    // the hand would start from a place the icon was only passing.
    while (_toolbarPanel->isPlayingOpenAnimation())
        co_yield NextFrame{};
    co_yield EndOfFrame{};

    RestrictToolbar();
    _toolIconInstance = GetToolbarIcon();
    if (!_toolIconInstance) {
        Log::Error("Tutorial - tool icon instance not found on the toolbar - has user unlocked the tool yet?", this);
        // Without an icon there is nothing to point at. The teardown clears _isRunning, which lets
        // IERun return instead of waiting forever.
        co_return TearDownPanel();
    }
    _toolIconInstance->SetGlowing(true);
    AnimateHand(*_toolIconInstance, GetTargetScreenPosition());
    co_yield IEFinishOnItemUse();
}

Routine ToolbarInteractableTutorial::IEFinishOnItemUse() {
    // Removes what an earlier pass may have added, so that a restart does not leave two listeners.
    StopWaitingForItemUse();
    WaitForItemUse();
    while (!_gotItemUsedEventAtleastOnce) {
        // The target can vanish midway, as when no quimble is active. The hand and the
        // restrictions then go away until it returns, but a use in the meantime still counts.
        if (!CanBeFollowed()) {
            HideHand();
            LiftRestrictions();
            while (!CanBeFollowed() && !_gotItemUsedEventAtleastOnce)
                co_yield NextFrame{};
            if (!_gotItemUsedEventAtleastOnce) {
                // Begins again with a fresh icon and target position. The new handle is kept so
                // that OnToolbarPanelHidden can stop it, and returning here skips the teardown, so
                // IERun keeps waiting.
                _routine = StartRoutine(IETutorial());
                co_return;
            }
            break;
        }
        co_yield NextFrame{};
    }
    TearDownPanel();
}

// Serves both the normal end and an early one, so members that IERun or the toolbar steps would
// have filled are checked for null.
void ToolbarInteractableTutorial::TearDownPanel() {
    _isRunning = false;
    // Cleared so that the next run waits for a use of its own.
    _gotItemUsedEventAtleastOnce = false;
    StopWaitingForItemUse();
    HideHand();
    LiftRestrictions();
    if (_toolbarPanel)
        _toolbarPanel->onHiddenEvent().RemoveAll(this);
}

void ToolbarInteractableTutorial::LiftRestrictions() {
    // Emptied as it is read, so a second call does not touch an icon that may show something else
    // by then.
    if (_toolIconInstance)
        std::exchange(_toolIconInstance, nullptr)->SetGlowing(false);
    if (_mainToolbarDragMenuGroup)
        _mainToolbarDragMenuGroup->EnableVisibleButtons();
    if (_toolbarCategoryPanel)
        _toolbarCategoryPanel->EnableVisibleButtons();
}

// Starts over from the step that waits for the toolbar to open. The listener for uses stays, so a
// use during that wait is remembered and ends the tutorial as soon as IEFinishOnItemUse checks.
void ToolbarInteractableTutorial::OnToolbarPanelHidden() {
    HideHand();
    StopRoutine(_routine);
    _routine = StartRoutine(IETutorial());
}

void ToolbarInteractableTutorial::WaitForItemUse() {
    _worldManager->onWorldInteractableCreated.Add(this, &ToolbarInteractableTutorial::OnWorldInteractableCreated);
}

void ToolbarInteractableTutorial::StopWaitingForItemUse() {
    if (_worldManager)
        _worldManager->onWorldInteractableCreated.RemoveAll(this);
}

void ToolbarInteractableTutorial::OnWorldInteractableCreated(WorldInteractable& item) {
    if (IsTaught(item.nameId()))
        OnItemUsed();
}

// Only leaves a mark; the waiting routine sees it when it next runs and does the teardown.
void ToolbarInteractableTutorial::OnItemUsed() {
    _gotItemUsedEventAtleastOnce = true;
    StopWaitingForItemUse();
}

bool ToolbarInteractableTutorial::IsTaught(std::string_view nameId) const {
    return _item->GetNameId() == nameId;
}

// The pointer leads into the world manager's own list, which GetCategoryIndex relies on, and holds
// only as long as that list is unchanged.
const DraggableUIItemGroup* ToolbarInteractableTutorial::FindCategory() const {
    for (const DraggableUIItemGroup& group : _worldManager->itemGroups()) {
        if (std::ranges::find(group.worldItems, _item) != group.worldItems.end())
            return &group;
    }
    return nullptr;
}

int ToolbarInteractableTutorial::GetCategoryIndex() const {
    if (const DraggableUIItemGroup* category = FindCategory())
        return static_cast<int>(category - _worldManager->itemGroups().data());
    Log::Warning("Tutorial GetCategoryIndex - index not found", this);
    return -1;
}

const DraggableUIItemGroup* ToolbarInteractableTutorial::GetCategory() const {
    const DraggableUIItemGroup* category = FindCategory();
    if (!category)
        Log::Warning("Tutorial GetCategory - toolbar category not found", this);
    // Null may be passed on to the category panel, which then leaves its tabs as they are.
    return category;
}

MainToolbarDraggableIcon* ToolbarInteractableTutorial::GetToolbarIcon() const {
    for (const Ref<MainToolbarDraggableIcon>& slot : _mainToolbarDragMenuGroup->dragButtons()) {
        if (slot->Shows(*_item))
            return slot.Get();
    }
    return nullptr;
}

void ToolbarInteractableTutorial::RestrictToolbar() {
    _toolbarPanel->SetSelectedIndex(GetCategoryIndex());
    _toolbarCategoryPanel->DisableVisibleButtonsWithException(GetCategory());
    // Icons are told apart by their sprite, so an entry without one leaves the icons unrestricted.
    if (_item->uiSprite)
        _mainToolbarDragMenuGroup->DisableVisibleButtonsWithException(*_item->uiSprite);
}

// The fallback is halfway across and two thirds of the height: (600, 600) on a screen of 1200 by
// 900. It also serves when no tree or quimble is found.
Vector2 ToolbarInteractableTutorial::GetTargetScreenPosition() const {
    const Vector2 center = Vector2::Scale(Vector2(Screen::size()), {0.5F, 2.0F / 3});
    const Transform* target = nullptr;
    if (_targetType == TutorialTargetType::NearestTree) {
        target = FindTreeNear(center);
    } else if (_targetType == TutorialTargetType::NearestQuimble) {
        // Takes the first active quimble the manager gives; distance is not compared here.
        if (const Ref<Quimble> quimble = ServiceLocator::Get<QuimbleManager>()->GetFirstActiveQuimble())
            target = &quimble->transform();
    }
    return target ? CameraUtility::mainCamera()->WorldToScreenPoint(target->position()).xy() : center;
}

Transform* ToolbarInteractableTutorial::FindTreeNear(Vector2 screenPoint) const {
    constexpr int kSearchTiles = 5;
    WorldManager::Interactables nearby;
    // If the point does not meet the ground, the list stays empty and the search ends in the error
    // below.
    if (const std::optional<Vector3> ground = _inputManager->TryGetGroundPositionFromInputPosition(screenPoint))
        _worldManager->GetWorldInteractablesInRange(*ground, kSearchTiles, nearby);
    // The first tree in the list's order is taken, without comparing distances.
    for (const Ref<IWorldInteractable>& candidate : nearby) {
        if (candidate && candidate->nameId() == "tree")
            return &candidate->transform();
    }
    Log::Error(Format("failed to find tree near screen pos {0}", screenPoint), this);
    return nullptr;
}

std::optional<Vector2> ToolbarInteractableTutorial::ToLocal(Vector2 screenPoint) const {
    return _uiCanvas->rectTransform().ScreenToLocal(screenPoint, _uiCanvas->eventCamera());
}

void ToolbarInteractableTutorial::AnimateHand(const MainToolbarDraggableIcon& icon, Vector2 targetScreenPoint) {
    // The touch picture becomes the entry's own, so the hand seems to carry the item along.
    _handTouch->SetOnSprite(_item->uiSprite);
    ShowHandAt(transform().InverseTransformPoint(icon.transform().position()).xy());

    // A target that cannot be converted sends the hand to the canvas's zero point.
    const Vector2 end = ToLocal(targetScreenPoint).value_or(Vector2::zero);
    // One round waits, shows the touch, drags to the target, hides the touch and waits again. It
    // repeats until HideHand stops it.
    _handSequence = Sequence::Create(kEndless)
                        .ChainDelay(_handStartDelayTime)
                        .ChainCallback({this, &ToolbarInteractableTutorial::BeginTouch})
                        .Chain(Tweens::AnchoredPosition(*_fingertip, end, {_handDragDuration, _tweenEasingType}))
                        .ChainCallback({_handTouch.Get(), &HandTouch::HideTouch})
                        .ChainDelay(_handDestinationDelayTime);
}

void ToolbarInteractableTutorial::ShowHandAt(Vector2 localPoint) {
    _fingertip->sceneObject().SetActive(true);
    _fingertip->setAnchoredPosition(localPoint);
}

void ToolbarInteractableTutorial::BeginTouch() {
    _handTouch->ToggleTouchEffect(true);
    _handTouch->ShowTouch();
}

void ToolbarInteractableTutorial::HideHand() {
    // Stopped first, as its BeginTouch callback could otherwise show the picture again after it
    // was hidden.
    _handSequence.Stop();
    if (_handTouch)
        _handTouch->HideTouch();
    if (_fingertip)
        _fingertip->sceneObject().SetActive(false);
}

DESCRIBE(ToolbarToolTutorial) {}

void ToolbarToolTutorial::WaitForItemUse() {
    // A tool counts when it completes with success, not when something is created in the world.
    _worldManager->onWorldToolCompletedSuccess.Add(this, &ToolbarToolTutorial::OnWorldToolCompleted);
}

void ToolbarToolTutorial::StopWaitingForItemUse() {
    if (_worldManager)
        _worldManager->onWorldToolCompletedSuccess.RemoveAll(this);
}

// Only a quimble target can be missing; the other kinds can always be followed. Without a manager
// the answer is also true, so the tutorial does not wait for a quimble that nothing could report.
bool ToolbarToolTutorial::CanBeFollowed() const {
    if (targetType() != TutorialTargetType::NearestQuimble)
        return true;
    const Ref<QuimbleManager> quimbles = ServiceLocator::Get<QuimbleManager>();
    return !quimbles || quimbles->GetFirstActiveQuimble();
}

void ToolbarToolTutorial::OnWorldToolCompleted(WorldTool& tool) {
    if (IsTaught(tool.nameId()))
        OnItemUsed();
}

} // namespace Tarn
