#pragma once

#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class Animator;
}

namespace BT::Packages::UITools {

class UIScreen;

/// A stack of screens, ordered by priority. The top one takes input, and those under it are shown but covered.
class UIMenu : public Component {
    REFLECTED(UIMenu, Component);

public:
    /// Fired once, by `Close`.
    Action<> onExitMenu;

    void Init(Action<> onExitAction) { onExitMenu = std::move(onExitAction); }

    bool shown() const { return _shown; }
    /// Empty when the stack is.
    Ref<UIScreen> currentScreen() const { return _screenStack.empty() ? nullptr : _screenStack.back(); }
    int screenStackSize() const { return static_cast<int>(_screenStack.size()); }

    virtual void Show();
    virtual void Hide() { Hide({}, false); }
    /// Unless it is `immediate`, the object stays active until the screens and the menu's animation have finished.
    virtual void Hide(Action<> hideCompleteCallback, bool immediate);
    /// Asks the menu's owner to take it away, unless the top screen forbids that.
    void Close();

    /// A screen of a lower priority than the top goes in under it, covered.
    void PushScreen(Ref<UIScreen> screen);
    /// Takes off the screen (the top, without one) and those of its priority above it. Each gets the callback.
    void PopScreen(Ref<UIScreen> screen = {}, Action<> hideCompleteCallback = {});
    /// Replaces the top, after the new screen's `hideDuration`.
    void TransitionToScreen(Ref<UIScreen> screen);
    /// The menu finishes hiding once they have all gone.
    void ClearAllScreens();

protected:
    virtual void Awake();
    virtual void Start();
    virtual void Update();

    /// Only for a push onto the top.
    virtual void OnScreenPushed(UIScreen& /*screen*/) {}
    virtual void OnScreenPopped(UIScreen& /*screen*/) {}

private:
    void ForgetDestroyedScreens();
    Routine IEPushAfterPause(Ref<UIScreen> screen);
    void AnimateShown(bool shown);
    bool HasHideAnimationEnded() const;
    void FinishHide();

    Ref<UIScreen> _defaultScreen;
    bool _startEnabled = false;
    std::string _shownProperty = "Shown";
    /// The animator's state at the end of the hide animation; empty when there is nothing to wait for.
    std::string _hiddenDoneState;

    bool _shown = false;
    /// The bottom comes first.
    std::vector<Ref<UIScreen>> _screenStack;
    Ref<Animator> _anim;
    Action<> _onHiddenCallback;
    bool _readyForHide = false;
};

} // namespace BT::Packages::UITools
