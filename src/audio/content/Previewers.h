#pragma once

#include "audio/content/GeneratorContainers.h"
#include "engine/scene/Component.h"

// These mark the place in a scene at which a designer tries an asset out. They do nothing in the game.

namespace Murmel {

class SoundCuePreviewer final : public Component {
    REFLECTED(SoundCuePreviewer, Component);

public:
    Ref<SoundCue> cue;
};

class AudioScatterPreviewer final : public Component {
    REFLECTED(AudioScatterPreviewer, Component);

public:
    Ref<AudioScatterContainer> scatterContainer;
};

class AudioMinigunPreviewer final : public Component {
    REFLECTED(AudioMinigunPreviewer, Component);

public:
    Ref<AudioMinigunContainer> minigunContainer;
};

} // namespace Murmel
