/*
 * Shows textures as clouds of particles. The public calls store fade times and an anchor, then
 * start a routine that changes scatter and speed frame by frame, while Update keeps the picture at
 * its anchor. Longer fades also move the camera. Both fades share the same widest scatter, so a
 * picture can be swapped while its particles are spread out.
 */
#include "game/flow/particles/ParticleImage.h"

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarn {
namespace {

/// A fade of no more seconds than this leaves the camera alone.
constexpr float kLongestStillFade = 0.5F;

} // namespace

DESCRIBE(CymaticsImageData) {
    using C = CymaticsImageData;
    type.PublicField("image", &C::image).PublicField("transitionSpeed", &C::transitionSpeed);
    type.PublicField("horizontalAnchor", &C::horizontalAnchor);
}

DESCRIBE(ParticleImage) {
    using C = ParticleImage;
    type.Field("_particles", &C::_particles).Field("_camera", &C::_camera).Field("_cameraSpeed", &C::_cameraSpeed);
    type.Field("_fadeInTime", &C::_fadeInTime).Field("_fadeOutTime", &C::_fadeOutTime);
    type.Field("_maxPositionOffset", &C::_maxPositionOffset).Field("_maxSpeedModifier", &C::_maxSpeedModifier);
    type.Field("_imageWidth", &C::_imageWidth).Field("_horizAnchor", &C::_horizAnchor);
    type.Method("ShowNewImageTimeline", &C::ShowNewImageTimeline, "data").Method("HideImage", &C::HideImage, "speed");
}

void ParticleImage::ShowNewImage(Ref<Texture> newTexture, float speed, float anchor) {
    // Without a new texture the old one stays in the shape, and the routine is told to leave the
    // particles alone.
    if (newTexture)
        _particles->shape.texture = newTexture;
    _fadeInTime = speed;
    _horizAnchor = anchor;
    StartRoutine(IEFadeIn(static_cast<bool>(newTexture)));
}

void ParticleImage::ShowNewImageTimeline(Ref<CymaticsImageData> data) {
    _fadeInTime = _fadeOutTime = data->transitionSpeed;
    _horizAnchor = data->horizontalAnchor;
    StartRoutine(IETransition(data->image));
}

void ParticleImage::HideImage(float speed) {
    _fadeOutTime = speed;
    StartRoutine(IEFadeOut(static_cast<bool>(_particles->shape.texture)));
}

void ParticleImage::SetParticleEmissionAmount(int amount) {
    _particles->emissionRate = static_cast<float>(amount);
}

void ParticleImage::AddParticleEmissionAmount(int delta) {
    _particles->emissionRate += static_cast<float>(delta);
}

int ParticleImage::GetNumActiveParticles() const {
    return _particles->particleCount();
}

float ParticleImage::GetNumEmission() const {
    return _particles->emissionRate;
}

void ParticleImage::Update() {
    const float distance = Vector3::Distance(_camera->transform().position(), _particles->transform().position());
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float halfView = distance * aspect * Math::Tan(_camera->fieldOfView() * Math::DegToRad / 2);
    // Half the picture's width is taken off so that its edges stay in view. At distance 10, 16:9,
    // a 60 degree field of view and width 11, half the view is about 10.26 and the room 4.76, so
    // anchors 0, 0.5 and 1 give x of -4.76, 0 and 4.76.
    const float room = halfView - _imageWidth / 2;
    Vector3 position = transform().localPosition();
    position.x = Math::Lerp(-room, room, _horizAnchor);
    transform().setLocalPosition(position);
}

Routine ParticleImage::IEFadeIn(bool changesParticles) {
    const Vector3 direction = _camera->transform().forward();
    const float widest = widestScatter();
    // A fade time of 0 skips the loop, which also avoids dividing by it; the picture then counts
    // as shown at once.
    for (float timer = 0; timer < _fadeInTime;) {
        timer += Time::deltaTime();
        const float left = 1 - timer / _fadeInTime;
        // The last frame usually overshoots the fade time, so the clamp makes the scatter end at
        // exactly 0.
        if (changesParticles)
            Scatter(widest, Math::Clamp01(left));
        if (_fadeInTime > kLongestStillFade)
            Drift(direction, left);
        co_yield NextFrame{};
    }
    _isShowingImage = true;
}

Routine ParticleImage::IEFadeOut(bool changesParticles) {
    const Vector3 start = _camera->transform().forward();
    // The sideways offsets grow with the fade: one of 1 second shifts the target by up to 0.5
    // along each axis, one of 2 seconds by up to 1.
    Vector3 target = start + _camera->transform().up() * (Random::Range(-1.0F, 1.0F) * _fadeOutTime / 2);
    target += _camera->transform().right() * (Random::Range(-1.0F, 1.0F) * _fadeOutTime / 2);
    const float widest = widestScatter();
    for (float timer = 0; timer < _fadeOutTime;) {
        timer += Time::deltaTime();
        const float progress = timer / _fadeOutTime;
        if (changesParticles)
            Scatter(widest, Math::Clamp01(progress));
        // The turn is eased at both ends, while the forward pace rises evenly with progress. A
        // fade-in does the reverse and slows the camera down.
        if (_fadeOutTime > kLongestStillFade)
            Drift(Vector3::Slerp(start, target, Math::SmoothStep(0, 1, progress)), progress);
        co_yield NextFrame{};
    }
    _isShowingImage = false;
}

Routine ParticleImage::IETransition(Ref<Texture> texture) {
    // The fade-out has to finish before the texture changes, or the shape would switch while the
    // old picture is still readable. With no picture showing, this wait is skipped.
    if (_isShowingImage)
        co_yield IEFadeOut(true);
    _particles->shape.texture = texture;
    co_yield IEFadeIn(true);
}

void ParticleImage::Scatter(float widest, float amount) {
    _particles->shape.scatter = widest * amount;
    _particles->speedModifier = _maxSpeedModifier * amount;
}

void ParticleImage::Drift(Vector3 direction, float pace) {
    Transform& camera = _camera->transform();
    // The turn comes first, so the step below already follows the new direction. With speed 5, a
    // frame of 0.02 seconds and pace 0.5, it covers 0.05 units.
    camera.setForward(direction);
    camera.setPosition(camera.position() + camera.forward() * (_cameraSpeed * Time::deltaTime() * pace));
}

} // namespace Tarn
