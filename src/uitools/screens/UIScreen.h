#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"
#include "framework/core/InputType.h"
#include "uitools/Prelude.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Selectable;
} // namespace Engine

namespace BT::Packages::UITools {

/// One page of a `UIMenu`, or one that is shown on its own. It remembers which of its elements a controller had
/// selected, and selects nothing while the player uses a mouse or a finger.
class UIScreen : public Component {
    REFLECTED(UIScreen, Component);

public:
    /// Whether `UIMenu::Close` keeps its exit action back while this is the top screen.
    virtual bool lockMenuExit() const { return _lockMenuExit; }
    /// Higher ones stay above lower ones.
    virtual int priority() const { return _priority; }
    /// The real seconds for which a transition to this screen lets the previous one go away.
    virtual float hideDuration() const { return _hideDuration; }

    bool isShown() const { return _shown; }
    bool isCovered() const { return _covered; }
    bool pointerMode() const { return _pointerMode; }
    void setPointerMode(bool pointerMode) { _pointerMode = pointerMode; }

    void Show();
    /// Shows it without letting it take input.
    void ShowCovered();
    /// Its object stays active, for the animation to do what it needs.
    void Hide(Action<> hideCompleteCallback = {});
    void Cover();
    void Uncover();

    /// Selects the first of its default elements that can be used.
    void SelectDefault();
    /// Remembers the selection, if that is one of its own.
    void SaveMemory();
    void SelectMemoryOrDefault();
    bool GetNeedsObjectSelected() const;
    virtual bool IsObjectElegibleForSelection(const SceneObject* object) const;

    void OnInputStyleChanged(InputStyle style);

protected:
    virtual void Awake();
    virtual void Update();
    virtual void OnDisable();

    virtual void OnCovered() {}
    virtual void OnUncovered() {}
    virtual void OnShow() {}
    /// Fires the callback once the screen has gone; this one does so at once.
    virtual void OnHide(Action<> hideCompleteCallback);

private:
    void BeginShowing();
    void SetTakesInput(bool takesInput);
    void SetCovered(bool covered);
    bool IsOwnElement(const SceneObject& object) const;

    std::vector<Ref<Selectable>> _firstSelectedOrder;
    bool _beginActive = false;
    /// Whether it sees to it in every frame that something is selected.
    bool _keepButtonActive = true;
    bool _lockMenuExit = false;
    std::string _shownProperty = "Shown";
    bool _useMemory = true;
    int _priority = 0;
    float _hideDuration = 0;
    DesignerEvent<> _onShownEvent;
    DesignerEvent<> _onHiddenEvent;

    Ref<Animator> _anim;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _memory;
    bool _pointerMode = false;
    bool _shown = false;
    bool _covered = false;
    bool _showOrHideCalled = false;
};

} // namespace BT::Packages::UITools
