#pragma once

#include "game/world/tools/WorldTool.h"

namespace Tarn {

/// Only fires an event. It never completes, and stays where it was let go.
class WorldToolIneffable final : public WorldTool {
    REFLECTED(WorldToolIneffable, WorldTool);

    void GetValidTargets(Vector2, Targets&) override {}
    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;

    GameEventReference _useToolEvent;
};

} // namespace Tarn
