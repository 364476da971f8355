#pragma once

#include "framework/dialogue/Speaker.h"
#include "game/Prelude.h"

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class TextBox;

/// Whose zoom a speech box keeps its size against.
enum class CameraType { None, Main, Pip, ConsolePip, UI };

/// Says a creature's scripted lines in a box above it. It speaks until the player has tapped the box away.
class QuimbleSpeaker final : public Speaker {
    REFLECTED(QuimbleSpeaker, Speaker);

public:
    bool isSpeaking() const override;
    bool isTyping() const;

    /// What its box and its creature's chatter hang on, and how far from it along the camera's axes.
    Transform* followTransform() const { return _followTransform.Get(); }
    Vector3 textBoxOffset() const { return _textBoxOffset; }

    /// For the lines from now on.
    void SetCameraType(CameraType cameraType) { _cameraType = cameraType; }
    /// Its box also stops following the zoom.
    void ClearCameraType();

    void UnregisterSpeaker();
    /// The next line makes a new one.
    void DestroyTextBox();

private:
    void BWOnDestroy() { DestroyTextBox(); }

    void SpeakInternal(bool playWhilePaused) override;
    void StopSpeakingInternal() override;
    void ShowTextBox(std::string_view text, bool animate, CameraType cameraType);
    void CreateTextBox();

    Ref<TextBox> _textBoxTemplate;
    Vector3 _textBoxOffset;
    Ref<Transform> _followTransform;
    Ref<Murmel::AudioAsset> _textBubbleOpen;
    /// Never heard, since each line closes the box of the one before.
    Ref<Murmel::AudioAsset> _textBubbleNext;
    /// For a line that is stopped while its box is open.
    Ref<Murmel::AudioAsset> _textBubbleClose;
    CameraType _cameraType = CameraType::None;

    bool _isCutsceneDialog = false;
    Ref<TextBox> _currentTextBox;
};

} // namespace Tarn
