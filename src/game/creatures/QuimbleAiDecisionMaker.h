#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace Tarn {

class PerformanceStatsManager;
class Quimble;
class QuimbleManager;
class WorldManager;

enum class AiStatus { Idle, FindingGlobalItems, FindingLocalItems, Finalizing };

/// Finds the best thing for one creature to use.
class QuimbleAiDecisionMaker final : public Object {
    REFLECTED(QuimbleAiDecisionMaker, Object);

public:
    QuimbleAiDecisionMaker(WorldManager& worldManager, QuimbleManager& quimbleManager,
                           PerformanceStatsManager& performanceStatsManager, Quimble& quimble);

    AiStatus status() const;
    void Cancel();
    void ClearLastResultsData();
    // TODO(#21): the search, and the bodies.
};

} // namespace Tarn
