#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

#include <cstdint>

namespace Tarn {

class QuimbleManagerConfig;
class WorldStructureOrbitalCannon;

enum class QuimbleCounterBehavior { BeforeFirstSpacedQuimble, AfterFirstSpacedQuimble, AfterQuimbleCounterMaxedOut };

/// The number of creatures that the player is shown. From the cannon's first shot on, those in space multiply ever
/// faster; of that, only the number of shots is saved.
class SpacedQuimbleCounter {
public:
    void Init(QuimbleManagerConfig& config);

    /// The two halves of a shot: before the creature is removed, and after.
    void BeginShot(WorldStructureOrbitalCannon& cannon, int activeCount);
    void CountShot();
    void Update(float dt, int activeCount);
    /// -1 when it is beyond counting.
    std::int64_t GetCount(int activeCount) const;

private:
    void Multiply();
    void MaxOut();

    Ref<QuimbleManagerConfig> _config;
    /// The last that has fired.
    Ref<WorldStructureOrbitalCannon> _cannon;
    QuimbleCounterBehavior _counterBehavior = QuimbleCounterBehavior::BeforeFirstSpacedQuimble;
    float _spacedQuimbleMultiplicationRate = 1.025F;
    float _spacedQuimblesPerSecond = 0.2F;
    float _elapsedTimeSinceLastSpacedQuimbleCountIncrement = 0;
    /// Those born in space.
    std::int64_t _spacedQuimblesDisplayCount = 0;
};

} // namespace Tarn
