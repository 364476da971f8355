/*
 * Sets up the island and the rules that the creature tests share, and offers ways to look at its
 * grid. PlainCreatures returns the content as data, BeginCreatures loads it before each test of
 * the fixture, and everything else works on the running world. The helpers are static, so a test
 * without the fixture can use them once it has started an engine and the creatures itself.
 */
#pragma once

#include "game/creatures/QuimbleManagerConfig.h"
#include "game/world/utility/PathingUtility.h"
#include "support/TestLog.h"
#include "support/game/TestCreatures.h"

namespace Tarn {

/// Creatures that have no activities, on an island with logs, rocks and corpses.
class TestQuimbles : public Testing::TestCreatures {
public:
    static Testing::CreatureSetup PlainCreatures() {
        // Doubled braces come out of Format as single ones, so the given fields become the one
        // component of a template that extends the common item.
        const auto item = [](std::string key, std::string_view fields) {
            return Testing::ContentFile{
                std::move(key),
                Format(R"({{ "extends": "world/templates/Item.template", "components": [{{ {0} }}] }})", fields)};
        };
        // Tests rely on these numbers: reactions to a death are limited to three within a range of
        // 4, and panic runs at 4. Wandering off to items is turned off so that creatures do only
        // what a test asks.
        return {
            .island = {.content = {item("Log.template", R"("type": "WorldObject", "_nameId": "log")"),
                                   item("Corpse.template", R"("type": "WorldObjectCorpse", "_nameId": "corpse")"),
                                   item("Rock.template",
                                        R"("type": "WorldObject", "_nameId": "rock", "_canQuimblePathThrough": false)"),
                                   item("Toy.template",
                                        R"("type": "WorldObject", "_nameId": "toy", "_interactionState": "Linger")"),
                                   {"Linger", R"({ "type": "LingerAction" })"},
                                   {"Kinds", R"({ "type": "WorldManagerConfig", "pathTile": "world/tiles/Path",
                "buildingFootprintTemplate": "world/templates/FootprintMarker.template",
                "_otherWorldInteractableTemplates": ["Log.template", "Corpse.template", "Rock.template", "Toy.template"] })"},
                                   {"Plain", R"({ "type": "QuimbleDefaultCharacteristics", "panicSpeed": 4,
                "deathEventBroadcastRange": 4, "deathEventMaxReactions": 3, "onDeathReaction": "Linger",
                "interactsWithWorldInteractables": false,
                "statConfigs": ["creatures/stats/Speed", "creatures/stats/Food", "creatures/stats/Play", "creatures/stats/Clean",
                                "creatures/stats/Health", "creatures/stats/Homed", "creatures/stats/Mitosis"] })"},
                                   {"Plain.template", R"({ "extends": "creatures/Quimble.template",
                "components": [{ "type": "Quimble", "_defaultCharacteristics": "Plain" }] })"}},
                       .configurations = {"Kinds"}},
            .quimbleTemplate = "Plain.template"};
    }

    static QuimbleManagerConfig& config() { return *quimbles().config(); }

    /// How many cells creatures have claimed.
    static int CountClaimedCells() {
        // Counts cells by their tag and not creatures, so one that walks or is held adds nothing.
        return static_cast<int>(std::ranges::count(PathingUtility::GetNodesInRange(kMeadow, 64, -1),
                                                   PathingUtility::TAG_QUIMBLE, &GridNode::tag));
    }

    /// Rocks on the eight cells round that one.
    static void WallIn(Vector3 centre) {
        for (const int x : {-1, 0, 1}) {
            for (const int z : {-1, 0, 1}) {
                // Leaves out the centre, where the creature is to stand; nine offsets less one
                // make the eight rocks.
                if (x != 0 || z != 0)
                    SpawnItem("Rock.template", centre + Vector3(x, 0, z));
            }
        }
        // Lets the rocks take effect on the grid before a path is asked for.
        Settle();
    }
};

class QuimbleTest : public Testing::EngineTest, public TestQuimbles {
protected:
    void SetUp() override { BeginCreatures(PlainCreatures()); }
};

} // namespace Tarn
