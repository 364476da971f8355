#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears: sources are panned as seen from its object. The first that was enabled counts; without any, sources sound
/// from straight ahead.
class AudioListener final : public Component {
    REFLECTED(AudioListener, Component);

public:
    /// Null when none is enabled.
    static AudioListener* current();

    /// Holds every source where it is, except those that ignore it. The clock goes on.
    static bool isPaused();
    static void setPaused(bool isPaused);

private:
    void OnEnable();
    void OnDisable();
};

} // namespace Engine
