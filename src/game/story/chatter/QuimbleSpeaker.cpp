/*
 * Speaks a creature's scripted lines through a single text box, which is made from a template for
 * the first line and kept for later ones. Each line plays the opening sound, has the box scaled
 * for the chosen camera, and is then shown. The box itself decides when speech is over: the
 * speaker only asks it, so a tap that hides the box also ends the speaking.
 */
#include "game/story/chatter/QuimbleSpeaker.h"

#include "audio/content/AudioAsset.h"
#include "engine/scene/Instantiate.h"
#include "framework/instancing/DialogueService.h"
#include "game/flow/audio/OneShot.h"
#include "game/story/chatter/SpeechLayout.h"
#include "game/story/chatter/TextBox.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/ui/readouts/WorldSpaceScaler.h"
#include "game/world/cinematics/ConsolePipManager.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {
namespace {

void ScaleWithPip(WorldSpaceScaler& scaler, const PipManager& pip) {
    scaler.Enable(pip.cameraComponent(), pip.cameraHelper()->defaultZoom());
}

void ScaleWith(WorldSpaceScaler& scaler, CameraType cameraType) {
    switch (cameraType) {
    case CameraType::Main: return SpeechLayout::ScaleWithWorldCamera(scaler);
    case CameraType::Pip: return ScaleWithPip(scaler, *ServiceLocator::Get<PipFrameManager>());
    case CameraType::ConsolePip: return ScaleWithPip(scaler, *ServiceLocator::Get<ConsolePipManager>());
    // None and UI end up here. The scaler stays as it was, and the line is still shown. The type
    // starts as None, so a box with a scaler needs another type, from content or SetCameraType, to
    // be scaled.
    default: return Log::Warning(Format("QuimbleSpeaker camera type {0} unsupported", cameraType));
    }
}

} // namespace

DESCRIBE_ENUM(CameraType, None, Main, Pip, ConsolePip, UI);

DESCRIBE(QuimbleSpeaker) {
    type.Field("_textBoxTemplate", &QuimbleSpeaker::_textBoxTemplate)
        .Field("_textBoxOffset", &QuimbleSpeaker::_textBoxOffset)
        .Field("_followTransform", &QuimbleSpeaker::_followTransform)
        .Field("_textBubbleOpen", &QuimbleSpeaker::_textBubbleOpen)
        .Field("_textBubbleNext", &QuimbleSpeaker::_textBubbleNext)
        .Field("_textBubbleClose", &QuimbleSpeaker::_textBubbleClose)
        .Field("_cameraType", &QuimbleSpeaker::_cameraType);
}

bool QuimbleSpeaker::isSpeaking() const {
    return _currentTextBox && _currentTextBox->shown();
}

bool QuimbleSpeaker::isTyping() const {
    return _currentTextBox && _currentTextBox->animating();
}

void QuimbleSpeaker::ClearCameraType() {
    // The scaler is switched off at once for a box that is already open, and with the type at None
    // the next line does not switch it on again.
    if (_currentTextBox && _currentTextBox->worldSpaceScaler())
        _currentTextBox->worldSpaceScaler()->Disable();
    _cameraType = CameraType::None;
}

void QuimbleSpeaker::UnregisterSpeaker() {
    if (_dialogueService)
        _dialogueService->UnregisterSpeaker(characterReferenceName(), this);
}

void QuimbleSpeaker::DestroyTextBox() {
    // The member is emptied first, so the speaker no longer counts as speaking while the box
    // hides. Hiding must come before destroying, as it takes the box off the speaker count and
    // stops it listening for taps.
    if (const Ref<TextBox> box = std::exchange(_currentTextBox, nullptr)) {
        box->Hide();
        Destroy(box->sceneObject());
    }
}

void QuimbleSpeaker::SpeakInternal(bool) {
    _isCutsceneDialog = true;
    PlayOneShot(_textBubbleOpen, transform().position());
    ShowTextBox(currentDialogueLine()->localizedText(), true, _cameraType);
}

void QuimbleSpeaker::StopSpeakingInternal() {
    // The box must be asked before it is hidden below, or the closing sound would never play. If
    // the player has already tapped the box away, it is no longer shown and the stop is silent.
    // Clearing the flag keeps a second stop silent too.
    if (std::exchange(_isCutsceneDialog, false) && isSpeaking())
        PlayOneShot(_textBubbleClose, transform().position());
    if (_currentTextBox)
        _currentTextBox->Hide();
}

void QuimbleSpeaker::ShowTextBox(std::string_view text, bool animate, CameraType cameraType) {
    if (!_currentTextBox)
        CreateTextBox();
    // This is done for each line and not just for a new box, because the camera type may have
    // changed since the last one.
    if (const Ref<WorldSpaceScaler> scaler = _currentTextBox->worldSpaceScaler())
        ScaleWith(*scaler, cameraType);
    _currentTextBox->Show(text, animate);
}

void QuimbleSpeaker::CreateTextBox() {
    // The box starts out turned like the main camera. The template must be set, since it is used
    // without a check.
    const Quaternion facing = CameraUtility::mainCamera()->transform().rotation();
    _currentTextBox = &Instantiate(*_textBoxTemplate, transform().position(), facing);
    _currentTextBox->Follow(followTransform(), _textBoxOffset);
}

} // namespace Tarn
