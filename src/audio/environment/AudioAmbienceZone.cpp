/*
 * Samples a map's alpha under the player and offers it as the intensity of a sound that plays
 * while the zone is enabled. Awake flattens the map into `_values`, measures the ground it covers
 * and makes the event, so it has to run before the other callbacks. Update then caches one sample
 * per frame in `_currentVal`, and GetX hands out that cached value without sampling again.
 */
#include "audio/environment/AudioAmbienceZone.h"

#include "audio/runtime/AudioManager.h"
#include "engine/render/Texture.h"

namespace Murmel {
namespace {

// A fraction of 1 would land one past the end, so the result is capped: with 64 pixels, 0.5 gives
// 32 and 1 gives 63. Positions outside the map are clamped to its edge.
int PixelAt(float fraction, int pixels) {
    return Math::Min(Math::TruncateToInt(Math::Clamp01(fraction) * static_cast<float>(pixels)), pixels - 1);
}

} // namespace

DESCRIBE(AudioAmbienceZone) {
    using Z = AudioAmbienceZone;
    type.PublicField("sound", &Z::sound).PublicField("falloffMap", &Z::falloffMap);
    type.PublicField("playCenter", &Z::playCenter).PublicField("bottomLeft", &Z::bottomLeft);
    type.PublicField("topRight", &Z::topRight).PublicField("debugMode", &Z::debugMode);
}

float AudioAmbienceZone::GetValue(Vector3 testPos) const {
    if (_values.empty() || !bottomLeft)
        return 0;
    // The corner is read afresh for each sample but the extents date from Awake, so moving it
    // later shifts the map without resizing it. Height plays no part.
    const Vector3 offset = testPos - bottomLeft->position();
    const int column = PixelAt(offset.x / _worldWidth, _mapWidth);
    const int row = PixelAt(offset.z / _worldHeight, _mapHeight);
    // Rows lie one after another: in a map 64 wide, column 5 of row 2 is at 2 * 64 + 5 = 133.
    const float value = _values[row * _mapWidth + column];
    if (debugMode)
        Log::Info(Format("[{0}, {1}] val: {2}", column, row, value));
    return value;
}

std::optional<float> AudioAmbienceZone::GetX(XAxisType xType) {
    return xType == XAxisType::Intensity ? std::optional(_currentVal) : std::nullopt;
}

void AudioAmbienceZone::Awake() {
    if (falloffMap) {
        const Image& map = falloffMap->pixels();
        for (const Color pixel : map.pixels())
            _values.push_back(pixel.a);
        _mapWidth = map.width();
        _mapHeight = map.height();
    }

    const Vector3 size = bottomLeft && topRight ? topRight->position() - bottomLeft->position() : Vector3::zero;
    _worldWidth = RequirePositive(size.x, "_worldWidth");
    _worldHeight = RequirePositive(size.z, "_worldHeight");

    if (sound)
        _ambienceEvent = MakeShared<AudioEvent>(sound.Get(), this, this);
}

void AudioAmbienceZone::OnEnable() {
    if (_ambienceEvent)
        _ambienceEvent->Play(Vector3::zero, {.followTransform = playCenter});
}

void AudioAmbienceZone::OnDisable() {
    if (_ambienceEvent)
        _ambienceEvent->Stop();
}

// Without a manager or a player the last value stays in force.
void AudioAmbienceZone::Update() {
    const AudioManager* manager = AudioManager::instance();
    if (manager && manager->playerTransform)
        _currentVal = GetValue(manager->playerTransform->position());
}

// Zero is refused as well as negative extents, because GetValue divides by the result. Epsilon
// keeps that division finite.
float AudioAmbienceZone::RequirePositive(float extent, std::string_view name) const {
    if (extent > 0)
        return extent;
    Log::Error(Format("{0} is less than zero!", name), this);
    return Math::Epsilon;
}

} // namespace Murmel
