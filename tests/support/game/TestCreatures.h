#pragma once

#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "support/game/TestIsland.h"

namespace Testing {

/// How a test's creatures differ from the game's.
struct CreatureSetup {
    IslandSetup island = {};
    int maxActiveQuimbles = 512;
    /// The kind that is spawned.
    std::string quimbleTemplate = "creatures/Quimble.template";
};

/// The test island as a zone with creatures. It begins without any.
class TestCreatures : public TestIsland {
public:
    static void BeginCreatures(CreatureSetup setup = {});
    static void LoadCreatures(CreatureSetup setup = {});

    static Tarn::QuimbleManager& quimbles() { return manager<Tarn::QuimbleManager>(); }

    /// Both run no frame. The second creature stands still until it is given something to do.
    static Tarn::Quimble& SpawnQuimble(Engine::Vector3 position = kMeadow);
    static Tarn::Quimble& SpawnWaitingQuimble(Engine::Vector3 position = kMeadow);

private:
    static IslandSetup WithCreatures(CreatureSetup setup);
    static void EnterZone();
};

class CreatureTest : public EngineTest, public TestCreatures {};

} // namespace Testing
