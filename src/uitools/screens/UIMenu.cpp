/*
 * Keeps the stack of screens sorted by priority and tells each one when to show, cover, uncover or
 * hide. Pushing and popping change the stack before they call the screen that comes or goes.
 * Hiding takes several steps: the screens are popped, their callbacks are counted down, and Update
 * waits for the animator before FinishHide deactivates the object and reports back.
 */
#include "uitools/screens/UIMenu.h"

#include "engine/animation/Animator.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/runtime/ActionHelper.h"
#include "uitools/screens/UIScreen.h"

#include <algorithm>
#include <ranges>

namespace BT::Packages::UITools {

// Hide and PopScreen go through lambdas, as a member pointer carries no default arguments and the
// name Hide alone is ambiguous.
DESCRIBE(UIMenu) {
    type.Field("_defaultScreen", &UIMenu::_defaultScreen)
        .Field("_startEnabled", &UIMenu::_startEnabled)
        .Field("_shownProperty", &UIMenu::_shownProperty)
        .Field("_hiddenDoneState", &UIMenu::_hiddenDoneState)
        .Method("Show", &UIMenu::Show)
        .Method("Hide", [](UIMenu& menu) { menu.Hide(); })
        .Method("Close", &UIMenu::Close)
        .Method("PushScreen", &UIMenu::PushScreen, "screen")
        .Method("PopScreen", [](UIMenu& menu) { menu.PopScreen(); })
        .Method("TransitionToScreen", &UIMenu::TransitionToScreen, "screen");
}

void UIMenu::Show() {
    _shown = true;
    sceneObject().SetActive(true);
    PushScreen(_defaultScreen);
    AnimateShown(true);
}

void UIMenu::Hide(Action<> hideCompleteCallback, bool immediate) {
    _shown = false;
    _onHiddenCallback = std::move(hideCompleteCallback);
    ClearAllScreens();
    AnimateShown(false);
    if (immediate)
        FinishHide();
}

void UIMenu::Close() {
    const Ref<UIScreen> top = currentScreen();
    // The exchange empties onExitMenu before the call, so an action that calls Close again does
    // not run twice.
    if (!top || !top->lockMenuExit())
        ActionHelper::FireAction(std::exchange(onExitMenu, nullptr));
    AnimateShown(false);
}

void UIMenu::PushScreen(Ref<UIScreen> screen) {
    if (!screen)
        return;
    // The search below reads the priority of every entry, so destroyed ones have to go first.
    ForgetDestroyedScreens();
    // Finds the first screen with a higher priority. With priorities 0, 0 and 5, a new 0 goes in
    // third, under the 5, while a new 5 goes on top of the old one.
    const auto place = std::ranges::upper_bound(_screenStack, screen->priority(), {}, &UIScreen::priority);
    if (place != _screenStack.end()) {
        _screenStack.insert(place, screen);
        screen->ShowCovered();
        return;
    }

    // Cover clears the selection, so it has to come before the new screen's Show, which may select
    // something.
    if (const Ref<UIScreen> top = currentScreen())
        top->Cover();
    _screenStack.push_back(screen);
    screen->Show();
    OnScreenPushed(*screen);
}

void UIMenu::PopScreen(Ref<UIScreen> screen, Action<> hideCompleteCallback) {
    ForgetDestroyedScreens();
    const Ref<UIScreen> target = screen.IsSet() ? screen : currentScreen();
    if (!ListExtensions::Contains(_screenStack, target))
        return;

    // A copy, as a screen that hides may push or pop others.
    const std::vector<Ref<UIScreen>> stack = _screenStack;
    for (const Ref<UIScreen>& popped : stack | std::views::reverse) {
        const auto place = std::find(_screenStack.rbegin(), _screenStack.rend(), popped);
        // Skips screens that a callback has already removed, and those of a higher priority. With
        // A and B at 0 and C at 5, popping A hides B, then A, and leaves C.
        if (place == _screenStack.rend() || popped->priority() > target->priority())
            continue;
        // The base of a reverse iterator points one past its element, hence the step back.
        _screenStack.erase(std::prev(place.base()));
        popped->Hide(hideCompleteCallback);
        OnScreenPopped(*popped);
        if (const Ref<UIScreen> top = currentScreen())
            top->Uncover();
        if (popped == target)
            return;
    }
}

void UIMenu::TransitionToScreen(Ref<UIScreen> screen) {
    if (!screen)
        return;
    PopScreen();
    // The old top hides at once. During the pause the screen under it is uncovered, until the push
    // covers it again.
    if (screen->hideDuration() > 0)
        StartRoutine(IEPushAfterPause(screen));
    else
        PushScreen(screen);
}

void UIMenu::ClearAllScreens() {
    ForgetDestroyedScreens();
    // An empty stack gets no callbacks, so the menu is ready straight away.
    _readyForHide = _screenStack.empty();
    const Action<> countDown = Bind(this, [this, remaining = screenStackSize()]() mutable {
        if (--remaining == 0)
            _readyForHide = true;
    });
    while (!_screenStack.empty())
        PopScreen({}, countDown);
}

void UIMenu::Awake() {
    _anim = GetComponent<Animator>();
}

void UIMenu::Start() {
    // With _startEnabled set, a Show that came before Start is not repeated, as that would push
    // the default screen twice.
    if (!_startEnabled)
        Hide({}, true);
    else if (!_shown)
        Show();
}

void UIMenu::Update() {
    if (_readyForHide && HasHideAnimationEnded())
        FinishHide();
}

void UIMenu::ForgetDestroyedScreens() {
    std::erase_if(_screenStack, [](const Ref<UIScreen>& screen) { return !screen; });
}

Routine UIMenu::IEPushAfterPause(Ref<UIScreen> screen) {
    co_yield RealDelay{screen->hideDuration()};
    PushScreen(screen);
}

void UIMenu::AnimateShown(bool shown) {
    if (_anim && _anim->isInitialized())
        _anim->SetBool(_shownProperty, shown);
}

bool UIMenu::HasHideAnimationEnded() const {
    if (_hiddenDoneState.empty() || !_anim)
        return true;
    return _anim->CurrentState().IsName(_hiddenDoneState) && !_anim->IsInTransition();
}

void UIMenu::FinishHide() {
    // The callback runs last and is taken out first. One that calls Show is not undone by the
    // deactivation, and one that calls Hide can leave a new callback.
    _readyForHide = false;
    sceneObject().SetActive(false);
    ActionHelper::FireAction(std::exchange(_onHiddenCallback, nullptr));
}

} // namespace BT::Packages::UITools
