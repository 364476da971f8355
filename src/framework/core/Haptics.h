#pragma once

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Describe.h"
#include "framework/Prelude.h"

namespace Engine {
class AudioClip;
class Gamepad;
class TextAsset;
} // namespace Engine

namespace BrindleTools {

/// One rumble: an overall strength over the two body motors and the two trigger motors. Nothing is clamped here.
struct RumbleStrengh {
    /// Where trigger values go on a gamepad without trigger motors.
    enum class TriggerRumbleFallbackMode : int32_t { None, SendToLowFreq, SendToHighFreq, SendToBoth };

    static const RumbleStrengh zero;

    float strength = 0;
    float lowFreq = 0;
    float highFreq = 0;
    float leftTrigger = 0;
    float rightTrigger = 0;
    TriggerRumbleFallbackMode triggerFallbackMode = TriggerRumbleFallbackMode::None;

    constexpr RumbleStrengh() = default;
    constexpr RumbleStrengh(float str, float low, float high, float lTrigger, float rTrigger)
        : strength(str), lowFreq(low), highFreq(high), leftTrigger(lTrigger), rightTrigger(rTrigger) {}

    /// What a gamepad with trigger motors, or one without them, should get.
    float GetLowFreq(bool triggersUsed) const;
    float GetHighFreq(bool triggersUsed) const;
    float GetLeftTrigger() const { return strength * leftTrigger; }
    float GetRightTrigger() const { return strength * rightTrigger; }

    /// The result has the left operand's mode.
    RumbleStrengh operator+(const RumbleStrengh& other) const;
    RumbleStrengh operator-(const RumbleStrengh& other) const;
    RumbleStrengh operator*(float factor) const;
    RumbleStrengh operator/(float divisor) const;
};

namespace HapticsHelper {

/// Gives the motors of `gamepad`, which may be null, the speeds of a rumble.
void SetRumble(Gamepad* gamepad, const RumbleStrengh& strength);

} // namespace HapticsHelper

/// A haptics clip while it plays: its rumble, and the sequences that give its length.
class HapticsBehaviour final : public PlayableBehaviour {
    REFLECTED(HapticsBehaviour, PlayableBehaviour);

public:
    RumbleStrengh strength{0.5F, 1, 1, 0, 0};
    Ref<AudioClip> audioSequence;
    /// Raw bytes, a hundred to a second.
    Ref<TextAsset> hdRumbleSequence;
};

/// A stretch of a haptics track. It only blends: it does not loop, hold, clip in or change speed.
class HapticsClip final : public PlayableAsset {
    REFLECTED(HapticsClip, PlayableAsset);

public:
    static constexpr int clipCaps = 16;

    Own<HapticsBehaviour> templateBehaviour = Make<HapticsBehaviour>();

    /// The audio's length, else the bytes of the rumble sequence at a hundred a second, else the default.
    double duration() const override;
    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

/// Drives the current gamepad with the weighted sum of its clips in every evaluated frame, and stops it when the
/// timeline pauses, stops or goes.
class HapticsMixerBehaviour final : public PlayableBehaviour {
    REFLECTED(HapticsMixerBehaviour, PlayableBehaviour);

    void OnFrame() override;
    void OnBehaviourPause() override;
    void OnGraphStop() override;
    void OnGraphDestroy() override;
};

class HapticsTrack final : public TimelineTrack {
    REFLECTED(HapticsTrack, TimelineTrack);

public:
    Own<PlayableBehaviour> CreateTrackMixer(SceneObject& owner, int inputCount) override;
};

} // namespace BrindleTools
