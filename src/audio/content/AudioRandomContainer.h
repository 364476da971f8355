#pragma once

#include "audio/content/SoundCue.h"
#include "audio/runtime/PlayRequest.h"

namespace Murmel {

class AudioSourceController;

/// Plays one of several cues, at a random volume and pitch.
class AudioRandomContainer : public AudioAsset, public ISoundCueProvider, public ISoundBankable, public IVirtualizable {
    REFLECTED(AudioRandomContainer, AudioAsset, ISoundCueProvider, ISoundBankable, IVirtualizable);

public:
    /// Answers the index of the cue to play, or -1 to leave it to chance.
    using CueChooser = std::function<int(AudioRandomContainer&)>;

    std::vector<Ref<SoundCue>> cues;
    /// Cues are drawn one play ahead.
    Ref<SoundCue> nextCue;

    SoundCue* GetCue() override { return GetCue(-1); }
    /// The cue at `index`, or else the next one. Either way it draws a new next one, which is seldom the last again.
    SoundCue* GetCue(int index);
    CueSet GetAllCues() override { return TryGetAllCues(); }
    /// Each is a new draw.
    Shared<AudioVolumeStruct> GetVolume() const;
    float GetPitch() const;

    int voiceLimit() const override { return _voiceLimit; }
    VoiceLimitBehaviorType voiceLimitBehavior() const override { return _voiceLimitBehavior; }
    float cooldown() const override { return _cooldown; }
    /// Seconds that are added to those of the cue.
    float delay() const { return _delay; }
    float offset() const { return _offset; }

    /// Null when it is refused.
    AudioSourceController* Play(Vector3 worldPos, PlayRequest request = {}, const CueChooser& getCueFunc = {});

private:
    static void Read(AudioRandomContainer& container, const Json& json, FieldReader& reader);
    void ReadOwnCues(const Json& clips, Json settings, FieldReader& reader);

    void OnEnable() override;
    std::vector<Ref<AudioAsset>> parts() const override { return {cues.begin(), cues.end()}; }
    void DrawNextCue();

    float _minVolume = 1;
    float _maxVolume = 1;
    float _minPitch = 1;
    float _maxPitch = 1;
    int _voiceLimit = 0;
    VoiceLimitBehaviorType _voiceLimitBehavior = VoiceLimitBehaviorType::RejectNew;
    float _cooldown = 0;
    float _delay = 0;
    float _offset = 0;
    int _lastIndex = -1;
    /// Those that its own file describes.
    std::vector<Own<SoundCue>> _ownCues;
};

} // namespace Murmel
