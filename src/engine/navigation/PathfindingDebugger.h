#pragma once

#include "engine/navigation/PathQueue.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shows what path finding costs, over the game.
class PathfindingDebugger final : public Component {
    REFLECTED(PathfindingDebugger, Component);

public:
    bool show = true;
    bool showFps = false;
    bool showPathProfile = false;
    bool showMemoryProfile = false;

    /// The readouts that are switched on. Rates are those of the last whole second.
    std::vector<std::string> Lines() const;

private:
    struct Sample {
        double time = 0;
        int frame = 0;
        PathQueue::Statistics paths;

        static Sample Now();
    };

    void OnEnable();
    void OnDisable();
    void Update();
    void Draw() const;

    Sample _earlier;
    Sample _later;
};

} // namespace Engine
