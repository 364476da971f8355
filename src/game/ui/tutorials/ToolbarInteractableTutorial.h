#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/tutorials/TutorialTargetType.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Tarn {

class BaseWorldItemData;
class HandTouch;
class InputManager;
class MainToolbarDragMenuGroup;
class MainToolbarDraggableIcon;
class MainToolbarPanel;
class ToolbarCategoryPanel;
class UIManager;
class WorldInteractable;
class WorldManager;
class WorldTool;
struct DraggableUIItemGroup;

/// Teaches placing an item: only its icon answers, and a hand drags it into the world until the player has done so.
/// It is also the base of the other tutorials.
class ToolbarInteractableTutorial : public BaseUIPanel {
    REFLECTED(ToolbarInteractableTutorial, BaseUIPanel);

public:
    /// The whole tutorial. Start it on this panel.
    Routine IEStartTutorial(Ref<BaseWorldItemData> item, TutorialTargetType targetType);

protected:
    void Setup() override {}
    void OnStart() override {}
    /// Ends the tutorial.
    void TearDownPanel() override;

    /// Guides the player. It starts again whenever the toolbar closes.
    virtual Routine IETutorial();
    /// Subscribes to what ends the wait, and takes that back.
    virtual void WaitForItemUse();
    virtual void StopWaitingForItemUse();

    Routine IERun();
    /// Waits for `OnItemUsed`, and ends the tutorial. While the player cannot do what it asks, the toolbar is free and
    /// the guide starts again once they can.
    Routine IEFinishOnItemUse();
    /// Whether the player can do what it waits for.
    virtual bool CanBeFollowed() const { return true; }
    void OnItemUsed();
    bool IsTaught(std::string_view nameId) const;
    TutorialTargetType targetType() const { return _targetType; }
    /// In this panel's own space.
    std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
    void ShowHandAt(Vector2 localPoint);
    void BeginTouch();

    float _handDragDuration = 0;
    Ref<RectTransform> _fingertip;
    Ease _tweenEasingType = Ease::Linear;

    Ref<WorldManager> _worldManager;
    Ref<InputManager> _inputManager;
    Tween _handSequence;

private:
    void OnToolbarPanelHidden();
    void LiftRestrictions();
    void OnWorldInteractableCreated(WorldInteractable& item);

    int GetCategoryIndex() const;
    const DraggableUIItemGroup* GetCategory() const;
    const DraggableUIItemGroup* FindCategory() const;
    MainToolbarDraggableIcon* GetToolbarIcon() const;
    void RestrictToolbar();

    Vector2 GetTargetScreenPosition() const;
    Transform* FindTreeNear(Vector2 screenPoint) const;
    void AnimateHand(const MainToolbarDraggableIcon& icon, Vector2 targetScreenPoint);
    void HideHand();

    Ref<SceneObject> _toolbarButtonGlow;
    Ref<ToolbarCategoryPanel> _toolbarCategoryPanel;
    Ref<MainToolbarDragMenuGroup> _mainToolbarDragMenuGroup;
    float _handStartDelayTime = 0;
    float _handDestinationDelayTime = 0;
    Ref<HandTouch> _handTouch;

    Ref<UIManager> _uiManager;
    Ref<MainToolbarPanel> _toolbarPanel;
    RoutineHandle _routine;
    Ref<BaseWorldItemData> _item;
    TutorialTargetType _targetType = TutorialTargetType::CenterOfScreen;
    Ref<MainToolbarDraggableIcon> _toolIconInstance;
    bool _gotItemUsedEventAtleastOnce = false;
    bool _isRunning = false;
};

/// Teaches using a tool.
class ToolbarToolTutorial final : public ToolbarInteractableTutorial {
    REFLECTED(ToolbarToolTutorial, ToolbarInteractableTutorial);

    void WaitForItemUse() override;
    void StopWaitingForItemUse() override;
    /// A tool shown on a creature needs one: with the colony lost, the toolbar must reach the egg.
    bool CanBeFollowed() const override;

    void OnWorldToolCompleted(WorldTool& tool);
};

} // namespace Tarn
