/*
 * Lays a creature layer over the test island: it adds a zone, a creature configuration and three
 * managers to the island's setup, and then tells the creature manager that the zone has loaded.
 * The setup passes through WithCreatures before the island boots, since content and managers are
 * taken up during the boot. Spawning comes after that, through the manager that the boot
 * registered.
 */
#include "support/game/TestCreatures.h"

#include "engine/assets/Assets.h"
#include "framework/scene/Zone.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/story/chatter/PassiveDialogueManager.h"

namespace Testing {

using namespace Engine;
using namespace Tarn;

void TestCreatures::BeginCreatures(CreatureSetup setup) {
    BeginIsland(WithCreatures(std::move(setup)));
    EnterZone();
}

void TestCreatures::LoadCreatures(CreatureSetup setup) {
    LoadIsland(WithCreatures(std::move(setup)));
    EnterZone();
}

IslandSetup TestCreatures::WithCreatures(CreatureSetup setup) {
    IslandSetup island = std::move(setup.island);
    island.content.push_back({"Creatures.zone", "{}"});
    // The template key fills two places, the fallback and the zone's default, so the same kind is
    // named by both. The zone key here has to match the one added above and the one that EnterZone
    // loads.
    island.content.push_back({"CreaturesConfig", Format(R"({{ "type": "QuimbleManagerConfig",
        "quimbleCurrentCountVariable": "Quimbles.count", "quimbleLifetimeCountVariable": "Quimbles.born",
        "quimblesKilledCountVariable": "Quimbles.killed", "quimblesSpacedCountVariable": "Quimbles.spaced",
        "quimbleCauseOfDeathVariables": {{ "Starvation": "Quimbles.Deaths.starvation" }},
        "_quimbleNameParts": "creatures/NameParts.txt", "quimbleTemplateFallback": "{1}",
        "_perZoneConfig": [{{ "zone": "Creatures.zone", "maxActiveQuimbles": {0}, "defaultQuimbleTemplate": "{1}" }}] }})",
                                                        setup.maxActiveQuimbles, setup.quimbleTemplate)});
    island.configurations.emplace_back("CreaturesConfig");
    island.configurations.emplace_back("story/config/PassiveDialogueManagerConfig");
    // The caller's function is moved into the capture before the assignment, and runs last, so its
    // managers may rely on these three being registered.
    island.registerManagers = [others = std::move(island.registerManagers)](TestGameInstance& game) {
        game.RegisterManager<QuimbleManager>();
        game.RegisterManager<PassiveDialogueManager>();
        game.RegisterManager<PerformanceStatsManager>();
        if (others)
            others(game);
    };
    return island;
}

void TestCreatures::EnterZone() {
    // Runs after the island has been entered, because EnterIsland passes a null zone to the
    // managers it tells, and this call then names the real one.
    quimbles().OnZoneLoaded(Assets::Load<Zone>("Creatures.zone"));
}

Quimble& TestCreatures::SpawnQuimble(Vector3 position) {
    return *quimbles().SpawnNew(position);
}

Quimble& TestCreatures::SpawnWaitingQuimble(Vector3 position) {
    Quimble& quimble = SpawnQuimble(position);
    // An endless wait keeps the creature in place from the start, before any frame has run.
    quimble.Wait(Math::Infinity, true);
    return quimble;
}

} // namespace Testing
