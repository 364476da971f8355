#include "uitools/tutorials/TutorialBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "framework/core/FollowObject.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/core/TransformExtensions.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"

namespace BT::Packages::UITools::Tutorials {
namespace {

constexpr AnimatorName kShow = "Show";

void FollowPlayersHead(FollowObject& follower) {
    const Ref<PlayerControlManager> player = RunningGame::FindManager<PlayerControlManager>();
    const SceneObject* avatar = player ? player->GetPlayableAvatarGameObject() : nullptr;
    follower.setTargetObject(avatar ? &TransformExtensions::FindHeadBone(avatar->transform()) : nullptr);
}

} // namespace

DESCRIBE(TutorialBehaviour) {}

void TutorialBehaviour::Show(bool fast) {
    if (std::exchange(_showing, true))
        return;
    if (fast)
        ShowFastInternal();
    else
        ShowInternal();
}

void TutorialBehaviour::Hide(bool fast) {
    if (!std::exchange(_showing, false))
        return;
    if (fast)
        HideFastInternal();
    else
        HideInternal();
}

void TutorialBehaviour::BWAwake() {
    BWAwakeInternal();
    Hide(true);
}

DESCRIBE(OverheadTutorialBehaviour) {
    type.Field("_followPlayer", &OverheadTutorialBehaviour::_followPlayer)
        .Field("_showParam", &OverheadTutorialBehaviour::_showParam)
        .Field("_hiddenStateName", &OverheadTutorialBehaviour::_hiddenStateName);
}

void OverheadTutorialBehaviour::ShowInternal() {
    Init();
    SetActive(true);
    if (_followPlayer)
        FollowPlayersHead(*_followObject);
    _animator->SetBool(_showParam, true);
}

void OverheadTutorialBehaviour::HideInternal() {
    _animator->SetBool(_showParam, false);
    if (sceneObject().activeInHierarchy())
        StartRoutine(IEDeactivateWhenHidden());
    else
        SetActive(false);
}

void OverheadTutorialBehaviour::Init() {
    if (std::exchange(_init, true))
        return;
    _animator = GetComponent<Animator>();
    _followObject = GetComponent<FollowObject>();
    SetActive(false);
}

Routine OverheadTutorialBehaviour::IEDeactivateWhenHidden() {
    while (_animator->IsInTransition(SHOW_HIDE_LAYER) ||
           !_animator->CurrentState(SHOW_HIDE_LAYER).IsName(_hiddenStateName)) {
        co_yield NextFrame{};
        if (isShowing())
            co_return;
    }
    SetActive(false);
}

DESCRIBE_VALUE(InputTypeState) {
    type.PublicField("animIntValue", &InputTypeState::animIntValue)
        .PublicField("validTypes", &InputTypeState::validTypes);
}

DESCRIBE(OverheadReactiveTutorialBehaviour) {
    type.Field("_controlTypeParameter", &OverheadReactiveTutorialBehaviour::_controlTypeParameter)
        .Field("_inputTypeStates", &OverheadReactiveTutorialBehaviour::_inputTypeStates);
}

void OverheadReactiveTutorialBehaviour::BWDelayedStart() {
    OverheadTutorialBehaviour::BWDelayedStart();
    const Ref<IInputService> input = RunningGame::FindService<IInputService>();
    input->onInputTypeChanged.Add(this, &OverheadReactiveTutorialBehaviour::OnInputTypeChanged);
}

void OverheadReactiveTutorialBehaviour::OnInputTypeChanged(InputType inputType) {
    _animator->SetInt(_controlTypeParameter, AnimatorValueFor(inputType));
}

int OverheadReactiveTutorialBehaviour::AnimatorValueFor(InputType inputType) const {
    for (const auto& [value, validTypes] : _inputTypeStates) {
        if (InputTypeMethods::IsListed(inputType, validTypes))
            return value;
    }
    return -1;
}

DESCRIBE(TextTutorialBehaviour) {
    type.Field("_tutorialText", &TextTutorialBehaviour::_tutorialText)
        .Field("_followPlayer", &TextTutorialBehaviour::_followPlayer)
        .Field("_animator", &TextTutorialBehaviour::_animator)
        .Field("_followObject", &TextTutorialBehaviour::_followObject);
}

void TextTutorialBehaviour::BWAwakeInternal() {
    if (!_animator)
        _animator = GetComponent<Animator>();
    if (!_followObject)
        _followObject = GetComponent<FollowObject>();
    TutorialBehaviour::BWAwakeInternal();
}

void TextTutorialBehaviour::BWDelayedStart() {
    const TextLocalizationReference::Callback onTextChanged(this, &TextTutorialBehaviour::OnTextChanged);
    _tutorialText.Link(onTextChanged);
    _tutorialText.GetValue(onTextChanged);
}

void TextTutorialBehaviour::ShowInternal() {
    if (_followPlayer)
        FollowPlayersHead(*_followObject);
    _animator->SetBool(kShow, true);
}

void TextTutorialBehaviour::HideInternal() {
    _animator->SetBool(kShow, false);
}

void TextTutorialBehaviour::OnTextChanged(const std::string& text) {
    Text* label = GetComponentInChildren<Text>(Inactive::Include);
    if (label && _tutorialText.isSet())
        label->setText(TextLocalizationReference::ProcessForDisplay(text));
}

DESCRIBE(AnimatorTutorialBehaviour) {
    type.Field("_shownParameter", &AnimatorTutorialBehaviour::_shownParameter);
}

void AnimatorTutorialBehaviour::BWAwakeInternal() {
    _animator = GetComponent<Animator>();
}

void AnimatorTutorialBehaviour::ShowInternal() {
    _animator->SetBool(_shownParameter, true);
}

void AnimatorTutorialBehaviour::HideInternal() {
    _animator->SetBool(_shownParameter, false);
}

namespace Editor {

DESCRIBE(EmptyTutorialBehaviour) {}

} // namespace Editor

} // namespace BT::Packages::UITools::Tutorials
