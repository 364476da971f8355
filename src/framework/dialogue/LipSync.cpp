/*
 * Drives the mouth blend shapes of a skinned mesh and registers the lip-sync types for reflection.
 * `Initialize` must succeed first: it turns the configured shape names into mesh indices and fills
 * the tables that the other methods read. After that, the late update settles a silent mouth into
 * its closed pose, while `SetPhonemeBlendShapes` eases the sounds toward targets made from the
 * current phonemes and magnitude, which callers can set. Both paths change the mesh through
 * `Write`, which keeps the tables in step with the renderer.
 */
#include "framework/dialogue/LipSync.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Time.h"
#include "framework/dialogue/Speaker.h"

#include <algorithm>
#include <limits>

namespace BrindleTools {

DESCRIBE(BlendShapeWeight) {
    type.Field("_blendShapeName", &BlendShapeWeight::_blendShapeName).Field("_weight", &BlendShapeWeight::_weight);
}

DESCRIBE(BlendShapeWeightCollection) {
    type.Field("_weights", &BlendShapeWeightCollection::_weights);
}

DESCRIBE(PhonemeBlendShapeWeight) {
    type.Field("_phoneme", &PhonemeBlendShapeWeight::_phoneme);
    type.Field("_phonemeBlendShapes", &PhonemeBlendShapeWeight::_phonemeBlendShapes);
}

DESCRIBE(PhonemeBlendShapeWeightCollection) {
    type.Field("_phonemeBlendShapeWeights", &PhonemeBlendShapeWeightCollection::_phonemeBlendShapeWeights);
}

DESCRIBE(LipSyncConfiguration) {
    type.Field("_mouthOpen", &LipSyncConfiguration::_mouthOpen);
    type.Field("_mouthClosed", &LipSyncConfiguration::_mouthClosed);
    type.Field("_phonemes", &LipSyncConfiguration::_phonemes);
}

// Only the settings and references are registered. The lookup tables and the current magnitude are
// runtime state, and `Initialize` builds the tables anew.
DESCRIBE(LipSyncController) {
    type.Field("_lipSyncConfiguration", &LipSyncController::_lipSyncConfiguration);
    type.Field("_smoothingFactor", &LipSyncController::_smoothingFactor);
    type.Field("_floor", &LipSyncController::_floor).Field("_ceiling", &LipSyncController::_ceiling);
    type.Field("_dynamicCeiling", &LipSyncController::_dynamicCeiling);
    type.Field("_dynamicAdjustmentFactor", &LipSyncController::_dynamicAdjustmentFactor);
    type.Field("_deltaWeight", &LipSyncController::_deltaWeight);
    type.Field("_allowFaking", &LipSyncController::_allowFaking);
    type.Field("_speaker", &LipSyncController::_speaker);
    type.Field("_skinnedMeshRenderer", &LipSyncController::_skinnedMeshRenderer);
}

// Casts 0 up to `kPhonemeCount` - 1, so the enum values must run from 0 without gaps.
PhonemeBlendShapeWeightCollection::PhonemeBlendShapeWeightCollection() {
    for (int phoneme = 0; phoneme < kPhonemeCount; ++phoneme)
        _phonemeBlendShapeWeights.emplace_back(static_cast<Phonemes>(phoneme));
}

// Resolves once; later calls return true at once. A failed call leaves the flag unset, so it can
// be tried again when the references are in place.
bool LipSyncController::Initialize() {
    if (_isInitialized)
        return true;
    bool ready = true;
    // Notes a failure without returning, so one run logs every missing reference.
    auto require = [this, &ready](bool present, std::string_view what) {
        if (!present) {
            Log::Warning(Format("{0} {1} is null.", debugHeader, what), this);
            ready = false;
        }
    };
    require(static_cast<bool>(_lipSyncConfiguration), "LipSyncConfiguration");
    require(static_cast<bool>(_speaker), "Speaker");
    require(static_cast<bool>(_skinnedMeshRenderer), "SkinnedMeshRenderer");
    if (!ready) {
        Log::Error(Format("{0} Failed preconditions. No lip sync will be performed.", debugHeader), this);
        return false;
    }

    // The mouth poses pass no velocities because they are written directly, without `SmoothDamp`.
    Resolve(_lipSyncConfiguration->mouthOpen(), _mouthOpenBlendShapeIndexLookup, _mouthOpenBlendShapeWeightLookup,
            _mouthOpenMaxBlendShapeWeightLookup, nullptr);
    Resolve(_lipSyncConfiguration->mouthClosed(), _mouthClosedBlendShapeIndexLookup, _mouthClosedBlendShapeWeightLookup,
            _mouthClosedMaxBlendShapeWeightLookup, nullptr);
    for (const PhonemeBlendShapeWeight& entry : _lipSyncConfiguration->phonemes().phonemeBlendShapeWeights()) {
        const Phonemes phoneme = entry.phoneme();
        // The first entry for a sound wins. The `operator[]` calls below create its key even if
        // none of its shapes is on the mesh, so a second entry is still seen as a duplicate.
        if (_phonemeBlendShapeIndexLookup.contains(phoneme)) {
            Log::Warning(Format("{0} Multiple entries detected for phoneme {1}", debugHeader, EnumText(phoneme)), this);
            continue;
        }
        Resolve(entry.phonemeBlendShapes(), _phonemeBlendShapeIndexLookup[phoneme],
                _phonemeBlendShapeWeightLookup[phoneme], _phonemeMaxBlendShapeWeightLookup[phoneme],
                &_phonemeSmoothDampLookup[phoneme]);
    }
    // Set last, so the methods that test it never work on half-filled tables. Shapes that the mesh
    // lacks do not prevent it; they were logged and left out.
    _isInitialized = true;
    return true;
}

// Needs a renderer, which `Initialize` has checked. A name listed twice keeps one index and takes
// the weight of its last entry.
bool LipSyncController::Resolve(const BlendShapeWeightCollection& collection, Lookup& names, Weights& written,
                                Weights& full, Weights* velocities) {
    const Mesh& mesh = _skinnedMeshRenderer->mesh();
    for (const BlendShapeWeight& entry : collection.weights()) {
        const int index = mesh.GetBlendShapeIndex(entry.blendShapeName());
        if (index < 0) {
            Log::Warning(Format("{0} Could not find blend shape with name {1}.", debugHeader, entry.blendShapeName()),
                         this);
            continue;
        }
        names[entry.blendShapeName()] = index;
        // Assumes a start from 0; the weight that the mesh has at this moment is not read.
        written[index] = 0;
        full[index] = entry.weight();
        if (velocities)
            (*velocities)[index] = 0;
    }
    return true;
}

void LipSyncController::BWDelayedStart() {
    // A failed set-up switches the component off.
    setEnabled(Initialize());
}

void LipSyncController::Write(int index, float weight, Weights& written) {
    // The recorded weight is the starting point of the next easing step, so it must change
    // together with the renderer.
    written[index] = weight;
    _skinnedMeshRenderer->SetBlendShapeWeight(index, weight);
}

void LipSyncController::BWLateUpdate(float deltaTime) {
    if (!_isInitialized || !_skinnedMeshRenderer)
        return;
    // The shapes are left alone during speech. Clearing the flag makes the rest pose get written
    // again once the speaker falls silent.
    if (_speaker && _speaker->isSpeaking()) {
        _currentMagnitude = 0;
        _hasSetBlendShapesToDefault = false;
        return;
    }
    // Moves a share of the way to 0 each frame: at 0.02 s the share is 0.1, so 1 becomes 0.9. The
    // clamp keeps a frame longer than 0.2 s from overshooting.
    _currentMagnitude += (0 - _currentMagnitude) * Math::Clamp01(5 * deltaTime);
    if (_hasSetBlendShapesToDefault)
        return;
    // If one shape serves several poses, the last write counts: open, then closed, then the
    // sounds.
    for (const auto& [name, index] : _mouthOpenBlendShapeIndexLookup)
        Write(index, _currentMagnitude, _mouthOpenBlendShapeWeightLookup);
    // The closed pose fades in as the magnitude falls: a full weight of 50 gives 40 at 0.2 and 50
    // at 0.
    for (const auto& [name, index] : _mouthClosedBlendShapeIndexLookup)
        Write(index, _mouthClosedMaxBlendShapeWeightLookup[index] * (1 - _currentMagnitude),
              _mouthClosedBlendShapeWeightLookup);
    for (const auto& [phoneme, names] : _phonemeBlendShapeIndexLookup) {
        for (const auto& [name, index] : names)
            Write(index, _currentMagnitude, _phonemeBlendShapeWeightLookup[phoneme]);
    }
    // Tested after the writes, so even a magnitude that is already 0 gets one frame of the rest
    // pose before the writing stops.
    if (_currentMagnitude < 0.05F)
        _hasSetBlendShapesToDefault = true;
}

void LipSyncController::PreviewPhonemeBlendShapes(const LoadedDialogueLine*, float) {
    // With no magnitude every target below is 0, so the sounds ease out whatever
    // `_currentPhonemes` holds.
    _currentMagnitude = 0;
    SetPhonemeBlendShapes();
}

float LipSyncController::CalculateMagnitude(const LoadedDialogueLine*, float) const {
    return 0;
}

void LipSyncController::CalculateCurrentPhonemes(const LoadedDialogueLine*, float) {}

void LipSyncController::SetPhonemeBlendShapes() {
    if (!_isInitialized || !_skinnedMeshRenderer)
        return;
    const float deltaTime = Time::deltaTime();
    auto ease = [&](Phonemes phoneme, float target, float smoothTime) {
        Weights& velocities = _phonemeSmoothDampLookup[phoneme];
        Weights& written = _phonemeBlendShapeWeightLookup[phoneme];
        Weights& full = _phonemeMaxBlendShapeWeightLookup[phoneme];
        for (const auto& [name, index] : _phonemeBlendShapeIndexLookup[phoneme]) {
            // `SmoothDamp` updates the velocity through this reference, and it has to last from
            // call to call for each shape of each sound.
            float& velocity = velocities[index];
            const float eased = Math::SmoothDamp(written[index], target, velocity, smoothTime,
                                                 std::numeric_limits<float>::infinity(), deltaTime);
            // The configured weight is a ceiling, not the target: with 50 configured and a target
            // of 80, the shape stops at 50. `std::max` keeps the upper bound from falling below 0,
            // since `std::clamp` is undefined when its bounds cross.
            Write(index, std::clamp(eased, 0.0F, std::max(full[index], 0.0F)), written);
        }
    };
    // Sounds no longer heard fade out first, with the longer smoothing time. Current sounds are
    // written afterwards, so they prevail on a shape that both share.
    for (const auto& [phoneme, names] : _phonemeBlendShapeIndexLookup) {
        if (!_currentPhonemes.contains(phoneme))
            ease(phoneme, 0, 0.6F);
    }
    for (const auto& [phoneme, sample] : _currentPhonemes) {
        // Sounds without configuration are skipped; `ease` would otherwise add empty table entries
        // for them. For the target, a magnitude of 0.5 and a share of 0.4 give 100 * 0.5 * 0.4 =
        // 20.
        if (_phonemeBlendShapeIndexLookup.contains(phoneme))
            ease(phoneme, 100 * _currentMagnitude * sample.normalizedPercentage, 0.2F);
    }
}

} // namespace BrindleTools
