/*
 * Runs a screen through its shown, covered and hidden states, and keeps its animator, canvas group
 * and selection in step with them. The selection is saved in _memory before a screen is covered or
 * hidden, and restored when it is shown or uncovered, unless the player uses a pointer. Update
 * fills in a default when the selection gets lost. Subclasses add their part through the OnShow,
 * OnHide, OnCovered and OnUncovered hooks.
 */
#include "uitools/screens/UIScreen.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "uitools/screens/Selection.h"

#include <algorithm>

namespace BT::Packages::UITools {

DESCRIBE(UIScreen) {
    type.Field("_firstSelectedOrder", &UIScreen::_firstSelectedOrder)
        .Field("_beginActive", &UIScreen::_beginActive)
        .Field("_keepButtonActive", &UIScreen::_keepButtonActive)
        .Field("_lockMenuExit", &UIScreen::_lockMenuExit)
        .Field("_shownProperty", &UIScreen::_shownProperty)
        .Field("_useMemory", &UIScreen::_useMemory)
        .Field("_priority", &UIScreen::_priority)
        .Field("_hideDuration", &UIScreen::_hideDuration)
        .Field("_onShownEvent", &UIScreen::_onShownEvent)
        .Field("_onHiddenEvent", &UIScreen::_onHiddenEvent)
        .Method("Show", &UIScreen::Show)
        .Method("Hide", [](UIScreen& screen) { screen.Hide(); })
        .Method("SelectDefault", &UIScreen::SelectDefault);
}

void UIScreen::Show() {
    _covered = false;
    BeginShowing();
    if (_anim)
        _anim->Advance(0);
    SetTakesInput(true);
    // The hook runs before anything is selected, so a subclass can still prepare its elements
    // here.
    OnShow();
    if (!_pointerMode)
        SelectMemoryOrDefault();
    _onShownEvent.Fire();
}

void UIScreen::ShowCovered() {
    BeginShowing();
    OnShow();
    _onShownEvent.Fire();
    SetCovered(true);
    OnCovered();
}

void UIScreen::Hide(Action<> hideCompleteCallback) {
    _shown = false;
    _showOrHideCalled = true;
    // Has to come before the selection is cleared and input is turned off: SaveMemory would
    // otherwise store null, or find the element no longer interactable.
    SaveMemory();
    if (_anim && _anim->isInitialized())
        _anim->SetBool(_shownProperty, false);
    Selection::Set(nullptr);
    SetTakesInput(false);
    OnHide(std::move(hideCompleteCallback));
    _onHiddenEvent.Fire();
}

void UIScreen::Cover() {
    SaveMemory();
    Selection::Set(nullptr);
    SetCovered(true);
    OnCovered();
}

void UIScreen::Uncover() {
    // UIMenu calls this on the top after each pop, even if that screen was never covered. Its
    // selection then stays as it is.
    if (!_covered)
        return;
    SetCovered(false);
    OnUncovered();
    if (!_pointerMode)
        SelectMemoryOrDefault();
}

void UIScreen::SelectDefault() {
    // Empty entries, and elements that are disabled or not interactable, are passed over. If the
    // first cannot be used and the second can, the second is selected. If none can, the selection
    // does not change.
    const auto first = std::ranges::find_if(_firstSelectedOrder, Selection::IsUsable, &Ref<Selectable>::Get);
    if (first != _firstSelectedOrder.end())
        Selection::Set(&(*first)->sceneObject());
}

void UIScreen::SaveMemory() {
    SceneObject* selected = Selection::current();
    // With nothing selected the memory is emptied. A selection that belongs to another screen, or
    // is not eligible, leaves the old memory in place.
    if (!selected || (IsObjectElegibleForSelection(selected) && IsOwnElement(*selected)))
        _memory = selected;
}

void UIScreen::SelectMemoryOrDefault() {
    // The remembered element may have gone or been turned off since, and then the default takes
    // its place.
    if (_useMemory && IsObjectElegibleForSelection(_memory.Get()))
        Selection::Set(_memory.Get());
    else
        SelectDefault();
}

bool UIScreen::GetNeedsObjectSelected() const {
    return !_pointerMode && Selection::canChange() && !IsObjectElegibleForSelection(Selection::current());
}

// An override also changes what is remembered, what is restored, and when Update steps in.
bool UIScreen::IsObjectElegibleForSelection(const SceneObject* object) const {
    const Selectable* element = object ? object->GetComponent<Selectable>() : nullptr;
    return element && element->IsInteractable() && object->activeInHierarchy();
}

void UIScreen::OnInputStyleChanged(InputStyle style) {
    // Only the flag changes here. After a switch from mouse to controller it is Update that
    // selects something, if _keepButtonActive is set.
    _pointerMode = Selection::IsPointerStyle(style);
}

void UIScreen::Awake() {
    _anim = GetComponent<Animator>();
    _canvasGroup = GetComponent<CanvasGroup>();
    if (const Ref<IInputService> input = RunningGame::FindService<IInputService>()) {
        input->onInputStyleChanged.Add(this, &UIScreen::OnInputStyleChanged);
        OnInputStyleChanged(input->inputStyle());
    }

    // A Show, ShowCovered or Hide that came before waking wins over _beginActive.
    if (_showOrHideCalled)
        return;
    if (_beginActive)
        Show();
    else
        Hide();
}

void UIScreen::Update() {
    if (_keepButtonActive && _shown && !_covered && GetNeedsObjectSelected())
        SelectDefault();
}

void UIScreen::OnDisable() {
    // So that it does not come back with its parent.
    if (!_shown)
        sceneObject().SetActive(false);
}

void UIScreen::OnHide(Action<> hideCompleteCallback) {
    ActionHelper::FireAction(hideCompleteCallback);
}

void UIScreen::BeginShowing() {
    _shown = true;
    // Set before the activation, which may wake the object for the first time: Awake would
    // otherwise show or hide the screen by itself.
    _showOrHideCalled = true;
    sceneObject().SetActive(true);
    if (_anim)
        _anim->SetBool(_shownProperty, true);
}

void UIScreen::SetTakesInput(bool takesInput) {
    // Without a canvas group, covering or hiding does not stop the elements from taking input.
    if (!_canvasGroup)
        return;
    _canvasGroup->setInteractable(takesInput);
    _canvasGroup->setBlocksRaycasts(takesInput);
}

void UIScreen::SetCovered(bool covered) {
    _covered = covered;
    // One that was hidden before it was shown covered has to get its pointers back too.
    if (!covered)
        SetTakesInput(true);
    else if (_canvasGroup)
        _canvasGroup->setInteractable(false);
}

bool UIScreen::IsOwnElement(const SceneObject& object) const {
    // The default elements may lie outside this screen's own hierarchy, so they are compared one
    // by one.
    return object.transform().IsChildOf(transform()) ||
           std::ranges::any_of(_firstSelectedOrder, [&](const Ref<Selectable>& element) {
               return element && &element->sceneObject() == &object;
           });
}

} // namespace BT::Packages::UITools
