/*
 * Small scene components: one spins its object, one publishes its object's place to the shaders,
 * and one starts a video with some variety.
 */
#include "game/flow/effects/SceneEffects.h"

#include "engine/math/Random.h"
#include "engine/render/Properties.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoPlayer.h"

namespace Tarn {

DESCRIBE(Rotator) {
    type.PublicField("speed", &Rotator::speed).PublicField("direction", &Rotator::direction);
}

void Rotator::Update() {
    // Scaling by the frame time keeps the rate steady: speed 90 about x over 0.02 seconds turns
    // 1.8 degrees.
    const Quaternion turn = Quaternion::Euler(direction * (speed * Time::deltaTime()));
    // Multiplying on the right turns about the object's own axes, and normalizing keeps rounding
    // errors from building up over many frames.
    transform().setLocalRotation((transform().localRotation() * turn).normalized());
}

DESCRIBE(ObjectPosScript) {}

void ObjectPosScript::Update() {
    const Vector3 position = transform().position();
    Properties::global().SetVector("objectPos", {position.x, position.y, position.z, transform().localScale().x});
}

DESCRIBE(EpilogueVideoPlayController) {
    type.Field("_videoPlayer", &EpilogueVideoPlayController::_videoPlayer);
}

void EpilogueVideoPlayController::OnEnable() {
    constexpr float kSlowest = 0.7F;
    constexpr float kFastest = 1.7F;
    _videoPlayer->setPlaybackSpeed(Random::Range(kSlowest, kFastest));
    _videoPlayer->setFrame(Random::Range(0, _videoPlayer->frameCount()));
    _videoPlayer->Play();
}

} // namespace Tarn
