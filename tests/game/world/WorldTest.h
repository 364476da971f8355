/*
 * Builds a small island out of content written as strings and hands it to the tests of the world.
 * PlainKinds writes the item templates, the toolbar entries and the configuration that refers to
 * them by key, and names that configuration in the setup it returns. WorldTest begins this island
 * before the test body; CustomWorldTest leaves that to the body, which can first pass further
 * configuration.
 */
#pragma once

#include "game/world/items/WorldObject.h"
#include "game/world/structures/WorldStructure.h"
#include "game/world/utility/PathingUtility.h"
#include "support/TestUI.h"
#include "support/game/TestIsland.h"

namespace Tarn {

/// An island with a few plain kinds of item, and a toolbar entry for the log and for the hut.
class TestWorld : public Testing::TestIsland {
public:
    // Apart compares x and z alone, so adding this to a point leaves its level distance unchanged.
    static constexpr Vector3 kAbove{0, 1, 0};

    /// `config` holds further members of the world's configuration, each followed by a comma.
    static Testing::IslandSetup PlainKinds(std::string config = {}) {
        // The doubled braces come out as single ones. With base "Item" and the log's members this
        // gives { "extends": "world/templates/Item.template", "components": [{ "type":
        // "WorldObject", "_nameId": "log" }] }.
        const auto kind = [](std::string key, std::string_view base, std::string_view component) {
            return Testing::ContentFile{
                std::move(key), Format(R"({{ "extends": "world/templates/{0}.template", "components": [{{ {1} }}] }})",
                                       base, component)};
        };
        // The files find each other by key, so a renamed one has to change wherever it is named:
        // "Log.template" also in LogEntry, and "LogEntry" also in PlainKinds. Rock, Berry and Hall
        // have no toolbar entry and are listed as other templates instead. `config` lands between
        // the opening brace and "type", hence its trailing comma; when empty it leaves the object
        // valid.
        return {
            .content =
                {kind("Log.template", "Item", R"("type": "WorldObject", "_nameId": "log")"),
                 kind(
                     "Rock.template", "Item",
                     R"("type": "WorldObject", "_nameId": "rock", "_canQuimblePathThrough": false, "_canDestroyWithExplosion": false)"),
                 kind("Berry.template", "Item",
                      R"("type": "WorldObject", "_nameId": "berry", "_decayOverTime": true, "_decayTime": 2)"),
                 kind("Hut.template", "Structure",
                      R"("type": "WorldStructure", "_nameId": "hut", "_scrubTicksToClean": 3,
                "_customFootprint": [[0, 8, 8, 8], [0, 3, 3, 8], [10, 3, 3, 8], [0, 0, 0, 0]],
                "_primarySprites": ["art/world/buildings.sheet#dwelling"],
                "_pollutedSprites": ["art/world/buildings.sheet#dwelling_polluted"],
                "_activeSprites2": ["art/world/buildings.sheet#dwelling_active"])"),
                 kind("Hall.template", "Structure",
                      R"("type": "WorldStructure", "_nameId": "hall", "_canUpgradeFrom": "Hut.template")"),
                 {"LogEntry",
                  R"({ "type": "WorldInteractableItemData", "worldTemplate": "Log.template", "maxInstanceCount": 2,
                "buyPrice": { "currency": "world/currencies/Gems", "costAmount": 5 } })"},
                 {"HutEntry", R"({ "type": "WorldInteractableItemData", "worldTemplate": "Hut.template",
                "enforceTargetZoomLevel": true, "targetZoomLevel": [7, 9],
                "buyPrice": { "currency": "world/currencies/Gems", "costAmount": 10, "useCostScaling": true,
                    "_scalingMatchTargetNameId": "hut", "maximumCostAmount": 50, "countUntilMaxPrice": 2 } })"},
                 {"PlainKinds", "{" + config + R"("type": "WorldManagerConfig",
                "_itemGroups": [{ "worldItems": ["LogEntry", "HutEntry"] }],
                "_otherWorldInteractableTemplates": ["Rock.template", "Berry.template", "Hall.template"],
                "buildingFootprintTemplate": "world/templates/FootprintMarker.template", "pathTile": "world/tiles/Path" })"}},
            .configurations = {"PlainKinds"}};
    }

    static GridNode NodeAt(Vector3 position) { return PathingUtility::WorldPosToGraphNode(position); }

    /// The level distance between two points.
    static float Apart(Vector3 a, Vector3 b) { return Vector2::Distance(a.xz(), b.xz()); }
};

// For tests content with the plain configuration: by the time the body runs the island has begun,
// too late to pass another.
class WorldTest : public Testing::EngineTest, public TestWorld {
protected:
    void SetUp() override { BeginIsland(PlainKinds()); }
};

/// For a test that begins the island itself.
class CustomWorldTest : public Testing::EngineTest, public TestWorld {};

} // namespace Tarn
