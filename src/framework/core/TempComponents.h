#pragma once

// Stand-ins for the first frames, which remove themselves once the real thing is there.

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// Destroys its object as soon as there is a main camera.
class TempCamera final : public Component {
    REFLECTED(TempCamera, Component);

    void Update();
};

/// Adds an audio listener when there is none, and takes it away when a second one comes or its time is up.
class TempAudioListener final : public Component {
    REFLECTED(TempAudioListener, Component);

    void Start();
    void LateUpdate();

    int _maxFramesToCheck = 100;
};

} // namespace BrindleTools
