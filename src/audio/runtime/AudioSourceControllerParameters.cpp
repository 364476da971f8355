// The curves, the occlusion and the filters of a voice.

#include "audio/environment/AudioOcclusion.h"
#include "audio/filters/AudioFilterMixer.h"
#include "audio/filters/AudioSend.h"
#include "audio/filters/BiquadFilters.h"
#include "audio/filters/EngineFilters.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"
#include "audio/util/AudioUtil.h"
#include "engine/render/Camera.h"

namespace Murmel {
namespace {

/// On screen, the place along one of its axes. Off screen, how well the direction from its middle agrees with `axis`.
float ScreenDistance(float viewportPlace, Vector3 fromMiddle, Vector3 axis) {
    // The angle runs backwards through InverseLerp: 45 degrees from `axis` gives 1, 90 gives 0.5
    // and 135 gives 0, so the off-screen answer keeps to the scale of the viewport place.
    if (viewportPlace >= 0 && viewportPlace <= 1)
        return viewportPlace;
    return Math::InverseLerp(135, 45, Vector3::Angle(axis, fromMiddle));
}

} // namespace

std::optional<float> AudioSourceController::GetX(XAxisType xType) {
    std::optional<float> x = _playback.xProvider ? _playback.xProvider->GetX(xType) : std::nullopt;
    // An empty answer passes the question on, while a 0 counts as an answer. The provider may
    // therefore know only some of the inputs.
    if (!x && _playback.getXFunc)
        x = _playback.getXFunc(xType);
    // GetOwnX dereferences the manager, so without one the answer stays empty.
    return x || !AudioManager::instance() ? x : GetOwnX(xType);
}

std::optional<float> AudioSourceController::GetOwnX(XAxisType xType) const {
    const AudioManager& manager = *AudioManager::instance();
    switch (xType) {
    case XAxisType::ListenerDistance:
        return Vector3::Distance(transform().position(), AudioManager::listenerPosition());
    case XAxisType::ScreenDistanceX:
    case XAxisType::ScreenDistanceY:
    case XAxisType::CameraDistance:
    case XAxisType::IntersectDistance: return GetCameraX(xType);
    case XAxisType::PlayerDistance:
        if (!manager.playerTransform)
            return ReportMissing(xType, "PlayerTransform is set in AudioManager");
        return Vector3::Distance(transform().position(), manager.playerTransform->position());
    case XAxisType::OcclusionLevel:
        if (!_occlusion)
            return ReportMissing(xType, "AudioOcclusion is assigned");
        return _occlusion->occLvl();
    default: return manager.defaultRTPCXProvider() ? manager.defaultRTPCXProvider()->GetX(xType) : std::nullopt;
    }
}

std::optional<float> AudioSourceController::GetCameraX(XAxisType xType) const {
    const AudioManager& manager = *AudioManager::instance();
    const Camera* camera = manager.activeCamera();
    if (!camera)
        return ReportMissing(xType, "ActiveCamera is set in AudioManager");

    const Vector3 position = transform().position();
    const Vector3 fromMiddle = position - manager.cameraCenterRayFloorIntersect();
    switch (xType) {
    case XAxisType::ScreenDistanceX:
        return ScreenDistance(camera->WorldToViewportPoint(position).x, fromMiddle, Vector3::right);
    case XAxisType::ScreenDistanceY:
        return ScreenDistance(camera->WorldToViewportPoint(position).y, fromMiddle, Vector3::forward);
    case XAxisType::CameraDistance: return Vector3::Distance(position, camera->transform().position());
    default: return fromMiddle.magnitude();
    }
}

std::nullopt_t AudioSourceController::ReportMissing(XAxisType xType, std::string_view what) const {
    // The scene is still being put together before that.
    constexpr int kFirstFrameToComplain = 2;
    if (Time::frameCount() >= kFirstFrameToComplain)
        Log::Error(Say(Format("is trying to get {0} but no {1}.", xType, what)), this);
    return std::nullopt;
}

std::optional<float> AudioSourceController::GetRTPCValue(YAxisType type) {
    if (!_playback.currentCue || cue().parameter(type).term.type() == TermType::None)
        return std::nullopt;
    // The term gets this voice as its provider, so its inputs come back through GetX.
    const AudioRTPCY y = cue().parameter(type).term.GetValue(*this);
    // A term may yield a value for another parameter. That is dropped here, and PerformRTPC falls
    // back to the plain value.
    return y.type == type ? std::optional(AudioRTPC::ClampYValue(type, y.value)) : std::nullopt;
}

void AudioSourceController::PerformRTPC(float deltaTime) {
    // Needs a current cue. Each parameter moves from its present value towards the curve's, or
    // towards the plain one where the curve gives none. With a lerp of 5 and a frame of 0.02 s it
    // covers a tenth of the way: from 1 towards 0.5 it gets to 0.95. A lerp of 0 jumps.
    const auto next = [&](YAxisType type, float current) {
        const SoundCue::Parameter parameter = cue().parameter(type);
        // With the curves off the plain value holds at once, without smoothing.
        if (!_playback.rtpc)
            return parameter.plain;
        return AudioUtil::Smooth(current, GetRTPCValue(type).value_or(parameter.plain), parameter.lerp, deltaTime);
    };
    _rtpcVol->setValue(next(YAxisType::Volume, rtpcVol()));
    _playback.pitch = next(YAxisType::Pitch, pitch());
    _playback.pan = next(YAxisType::Panning, pan());
    _playback.spatialBlend = next(YAxisType::SpatialBlend, spatialBlend());
    _playback.spread = next(YAxisType::Spread, spread());
}

void AudioSourceController::SetupOcclusion(const AudioOcclusionConfig& config) {
    if (config.basicOcclusion)
        _occlusion = sceneObject().AddComponent<AudioOcclusionBasic>();
    else
        _occlusion = sceneObject().AddComponent<AudioOcclusion>();
    _occlusion->Initialize(config);
    if (!config.useHighShelfFilter)
        return;

    // AddFilter puts the shelf among the voice's own filters, so it is updated, bypassed and
    // destroyed with them. The cast relies on this type being made as a BiquadFilters.
    auto& shelf = static_cast<BiquadFilters&>(*AddFilter(AudioFilterType::HighShelfFilter));
    shelf.setQ(config.filterQ);
    shelf.setFrequency(config.filterFrequency);
    _occlusion->filter = shelf;
}

void AudioSourceController::PerformOcclusion() {
    // Needs `_occlusion` to be set. The level is brought up to date first, as the gain is made
    // from it: level 0.5 with a filterMinGain of -20 gives -10.
    _occlusion->UpdateOcclusion();
    if (_occlusion->filter && cue().occlusionConfig())
        _occlusion->filter->setGain(_occlusion->occLvl() * cue().occlusionConfig()->filterMinGain);
}

AudioFilterBase* AudioSourceController::AddFilter(AudioFilterType type, int index) {
    AudioFilterBase* filter = AudioFilterBase::AddTo(sceneObject(), type);
    AddFilter(filter, index);
    return filter;
}

void AudioSourceController::AddFilter(IAudioFilter* filter, int index) {
    // A filter that is already listed keeps its place, whatever the index. For a new one among
    // three, index 1 goes before the second, while 7 or -1 appends.
    if (filter && std::ranges::count(_filters, Ref(filter)) == 0) {
        const bool appends = index < 0 || index > std::ssize(_filters);
        _filters.emplace(appends ? _filters.end() : _filters.begin() + index, filter);
    }
    SyncFilterMixer();
}

void AudioSourceController::RemoveFilter(IAudioFilter* filter) {
    if (!filter || std::erase(_filters, filter) == 0)
        return;
    // The mixer gets the shortened list, or goes with the last filter, before the filter itself is
    // destroyed.
    SyncFilterMixer();
    DestroyNow(dynamic_cast<AudioFilterBase*>(filter));
}

EngineFilterBase* AudioSourceController::AddEngineFilter(EngineFilterType filterType) {
    EngineFilterBase* wrapper = EngineFilterBase::GetOrAdd(sceneObject(), filterType);
    if (!wrapper)
        return nullptr;
    // Without a source there is nothing to attach to, but the wrapper is still listed below.
    if (_audioSourceRefs)
        AttachEngineFilter(*wrapper);
    if (std::ranges::count(_engineFilterWrappers, Ref(wrapper)) == 0)
        _engineFilterWrappers.emplace_back(wrapper);
    return wrapper;
}

void AudioSourceController::setFilterSynthesizerMode(bool isOn) {
    _playback.filterSynthesizerMode = isOn;
    SyncFilterMixer();
}

bool AudioSourceController::bypassFilters() const {
    // An unset scriptable volume is -2, so the first test holds only where code has set exactly 0.
    return _playback.scriptable.volume == 0 || finalVolume() == 0 || _playback.bypassFilters;
}

void AudioSourceController::UpdateFilters(float deltaTime) {
    // Destroyed filters have to leave first: SyncFilterMixer would take a list of dead references
    // for a filled one and keep the mixer, and the loops below dereference without a check.
    std::erase_if(_filters, std::logical_not());
    std::erase_if(_engineFilterWrappers, std::logical_not());
    SyncFilterMixer();
    for (const Ref<IAudioFilter>& filter : _filters) {
        filter->setBypass(bypassFilters());
        filter->UpdateVariables(deltaTime);
    }
    for (const Ref<EngineFilterBase>& wrapper : _engineFilterWrappers)
        wrapper->UpdateValues();
}

void AudioSourceController::SyncFilterMixer() {
    if (!_audioSource || _filters.empty()) {
        DestroyNow(std::exchange(_filterMixer, nullptr));
        return;
    }
    // The mixer is a component of the source's object, and one that still lives is not moved.
    // Between two sources this must run once without any, or the mixer stays on the old one.
    if (!_filterMixer)
        _filterMixer = _audioSource->sceneObject().AddComponent<AudioFilterMixer>();
    _filterMixer->setFilters(_filters);
    _filterMixer->setSynthesizerMode(_playback.filterSynthesizerMode);
}

void AudioSourceController::AttachEngineFilter(EngineFilterBase& wrapper) const {
    wrapper.SetFilter(*_audioSourceRefs);
    // The values are written before the filter is enabled, so it does not start with those of an
    // earlier use.
    wrapper.UpdateValues();
    if (AudioFilter* filter = wrapper.filter())
        filter->setEnabled(true);
}

// The lists stay, so the filters can be attached again. The mixer goes only if `_audioSource` is
// already null or there are no filters.
void AudioSourceController::DetachFilters() {
    SyncFilterMixer();
    for (const Ref<EngineFilterBase>& wrapper : _engineFilterWrappers) {
        if (wrapper)
            wrapper->setFilter(nullptr);
    }
    for (const Ref<IAudioFilter>& filter : _filters) {
        if (auto* send = filter.As<AudioSend>())
            send->ClearData();
    }
}

void AudioSourceController::DestroyFilters() {
    // With the list emptied first, SyncFilterMixer destroys the mixer before its filters go.
    // Filters that are not components are only dropped from the list.
    const std::vector<Ref<IAudioFilter>> filters = std::exchange(_filters, {});
    SyncFilterMixer();
    for (const Ref<IAudioFilter>& filter : filters)
        DestroyNow(filter.As<Component>());
    for (const Ref<EngineFilterBase>& wrapper : std::exchange(_engineFilterWrappers, {}))
        DestroyNow(wrapper);
}

} // namespace Murmel
