/*
 * Turns rumble values into gamepad motor speeds, and plays them from timeline clips. A track
 * creates one mixer, and each clip hands it a behaviour that carries a rumble. On every frame the
 * mixer weights and adds those rumbles and passes the sum to `SetRumble`, which picks the speeds
 * according to whether the gamepad has trigger motors. Pausing, stopping or destroying the
 * timeline sends zero through the same path.
 */
#include "framework/core/Haptics.h"

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace BrindleTools {

using FallbackMode = RumbleStrengh::TriggerRumbleFallbackMode;

DESCRIBE_ENUM(RumbleStrengh::TriggerRumbleFallbackMode, None, SendToLowFreq, SendToHighFreq, SendToBoth);

DESCRIBE_VALUE(RumbleStrengh) {
    type.PublicField("strength", &RumbleStrengh::strength).PublicField("lowFreq", &RumbleStrengh::lowFreq);
    type.PublicField("highFreq", &RumbleStrengh::highFreq).PublicField("leftTrigger", &RumbleStrengh::leftTrigger);
    type.PublicField("rightTrigger", &RumbleStrengh::rightTrigger);
    type.PublicField("triggerFallbackMode", &RumbleStrengh::triggerFallbackMode);
}

const RumbleStrengh RumbleStrengh::zero{};

namespace {

/// The body motors of a gamepad that has no trigger motors, before the strength.
float TwoMotorLow(const RumbleStrengh& r) {
    // Takes the largest value, not the sum, so a trigger can raise the body motor but never stack
    // on it. With low 0.3, left 0.8 and right 0.5 the result is 0.8, which a strength of 0.5 then
    // turns into 0.4.
    if (r.triggerFallbackMode == FallbackMode::SendToLowFreq || r.triggerFallbackMode == FallbackMode::SendToBoth)
        return std::max({r.lowFreq, r.leftTrigger, r.rightTrigger});
    return r.lowFreq;
}

float TwoMotorHigh(const RumbleStrengh& r) {
    if (r.triggerFallbackMode == FallbackMode::SendToHighFreq || r.triggerFallbackMode == FallbackMode::SendToBoth)
        return std::max({r.highFreq, r.leftTrigger, r.rightTrigger});
    return r.highFreq;
}

// `sign` is 1 or -1 and applies to the strength as well as to the motors: strengths of 0.5 and
// 0.25 give 0.75 or 0.25. A difference can therefore be negative.
RumbleStrengh Combine(const RumbleStrengh& a, const RumbleStrengh& b, float sign) {
    RumbleStrengh result(a.strength + sign * b.strength, a.lowFreq + sign * b.lowFreq, a.highFreq + sign * b.highFreq,
                         a.leftTrigger + sign * b.leftTrigger, a.rightTrigger + sign * b.rightTrigger);
    // The constructor takes no mode and would leave it at `None`.
    result.triggerFallbackMode = a.triggerFallbackMode;
    return result;
}

} // namespace

float RumbleStrengh::GetLowFreq(bool triggersUsed) const {
    // With trigger motors in use the body motor keeps its own value, because the triggers are
    // driven separately.
    return strength * (triggersUsed ? lowFreq : TwoMotorLow(*this));
}

float RumbleStrengh::GetHighFreq(bool triggersUsed) const {
    return strength * (triggersUsed ? highFreq : TwoMotorHigh(*this));
}

RumbleStrengh RumbleStrengh::operator+(const RumbleStrengh& other) const {
    return Combine(*this, other, 1);
}

RumbleStrengh RumbleStrengh::operator-(const RumbleStrengh& other) const {
    return Combine(*this, other, -1);
}

// Scales the strength along with each of the four motors, and keeps the mode.
RumbleStrengh RumbleStrengh::operator*(float factor) const {
    RumbleStrengh result(strength * factor, lowFreq * factor, highFreq * factor, leftTrigger * factor,
                         rightTrigger * factor);
    result.triggerFallbackMode = triggerFallbackMode;
    return result;
}

// A zero divisor is not caught, so callers must pass a nonzero one.
RumbleStrengh RumbleStrengh::operator/(float divisor) const {
    RumbleStrengh result(strength / divisor, lowFreq / divisor, highFreq / divisor, leftTrigger / divisor,
                         rightTrigger / divisor);
    result.triggerFallbackMode = triggerFallbackMode;
    return result;
}

void HapticsHelper::SetRumble(Gamepad* gamepad, const RumbleStrengh& r) {
    if (!gamepad)
        return;
    if (gamepad->hasTriggerMotors()) {
        gamepad->setMotorSpeeds({.low = r.GetLowFreq(true),
                                 .high = r.GetHighFreq(true),
                                 .leftTrigger = r.GetLeftTrigger(),
                                 .rightTrigger = r.GetRightTrigger()});
        return;
    }
    // The trigger speeds are left at their defaults here; whatever the fallback mode kept of them
    // is already in the two body values.
    gamepad->setMotorSpeeds({.low = r.GetLowFreq(false), .high = r.GetHighFreq(false)});
}

DESCRIBE(HapticsBehaviour) {
    type.PublicField("strength", &HapticsBehaviour::strength);
    type.PublicField("audioSequence", &HapticsBehaviour::audioSequence);
    type.PublicField("hdRumbleSequence", &HapticsBehaviour::hdRumbleSequence);
}

DESCRIBE(HapticsClip) {
    // `template` is a C++ keyword, so the member cannot share the name it is registered under.
    type.Field("template", &HapticsClip::templateBehaviour);
}

double HapticsClip::duration() const {
    if (templateBehaviour && templateBehaviour->audioSequence)
        return templateBehaviour->audioSequence->length();
    if (templateBehaviour && templateBehaviour->hdRumbleSequence)
        return static_cast<float>(templateBehaviour->hdRumbleSequence->text().size()) / 100.0F;
    return PlayableAsset::duration();
}

// Each playable gets a copy, so what happens to it during play leaves the clip's template as it
// was. A clip without a template plays the default rumble.
Own<PlayableBehaviour> HapticsClip::CreatePlayable(SceneObject& /*owner*/) {
    return templateBehaviour ? CopyOf(*templateBehaviour) : Make<HapticsBehaviour>();
}

DESCRIBE(HapticsMixerBehaviour) {}

void HapticsMixerBehaviour::OnFrame() {
    // Starting from zero means that a frame without haptics inputs sends zero speeds. A single
    // default clip at full weight adds strength 0.5 and body values of 1, so each body motor gets
    // 0.5.
    RumbleStrengh total(0, 0, 0, 0, 0);
    for (const Own<PlayableBehaviour>& input : inputs()) {
        // Inputs of another type are skipped.
        if (const auto* clip = dynamic_cast<const HapticsBehaviour*>(input.Get()))
            total = total + clip->strength * input->weight();
    }
    HapticsHelper::SetRumble(Input::gamepad(), total);
}

// Without this the last speeds sent by `OnFrame` would be left standing; the stop and destroy
// handlers below do the same.
void HapticsMixerBehaviour::OnBehaviourPause() {
    HapticsHelper::SetRumble(Input::gamepad(), RumbleStrengh::zero);
}

void HapticsMixerBehaviour::OnGraphStop() {
    HapticsHelper::SetRumble(Input::gamepad(), RumbleStrengh::zero);
}

void HapticsMixerBehaviour::OnGraphDestroy() {
    HapticsHelper::SetRumble(Input::gamepad(), RumbleStrengh::zero);
}

DESCRIBE(HapticsTrack) {
    type.Attribute(TrackClips{&TypeOf<HapticsClip>()});
}

// The count is not needed, as the mixer walks its current inputs on every frame.
Own<PlayableBehaviour> HapticsTrack::CreateTrackMixer(SceneObject& /*owner*/, int /*inputCount*/) {
    return Make<HapticsMixerBehaviour>();
}

} // namespace BrindleTools
