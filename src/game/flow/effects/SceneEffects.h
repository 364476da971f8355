#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class VideoPlayer;
} // namespace Engine

namespace Tarn {

/// Turns its object steadily about its own axes.
class Rotator final : public Component {
    REFLECTED(Rotator, Component);

public:
    /// Their product is in degrees a second.
    float speed = 1;
    Vector3 direction = Vector3::right;

private:
    void Update();
};

/// Gives every shader "objectPos": its object's position, and its local x scale as `w`.
class ObjectPosScript final : public Component {
    REFLECTED(ObjectPosScript, Component);

    void Update();
};

/// Starts a background video at a random frame and speed.
class EpilogueVideoPlayController final : public Component {
    REFLECTED(EpilogueVideoPlayController, Component);

    void OnEnable();

    Ref<VideoPlayer> _videoPlayer;
};

} // namespace Tarn
