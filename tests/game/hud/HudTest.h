/*
 * Gives the HUD tests a running game with a small, known toolbar, and helpers to find parts of the
 * HUD and drag items out of it. SetUp only adds content; a test has to call BeginWithGems before
 * it uses the managers, panels or paths, which leaves it room to change the display first. Parts
 * are looked up by path from the toolbar panel's parent, and the drag helpers turn slots and world
 * positions into screen points for a simulated finger.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/CameraUtility.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

namespace Tarn {

/// The real game with a toolbar of three categories: a ball for 5 gems, an apple and an egg that can be bought; an axe
/// that is held; and a hammer that is locked.
class HudTest : public Testing::TarnTest {
protected:
    static constexpr Vector3 kMeadow{2.5F, 0, 2.5F};

    void SetUp() override {
        // Added before the game begins, so that the configuration and the items it lists are in
        // place when the managers need them. The item names in the groups must match the entries
        // above them.
        Testing::AddContent({
            {"Test.variables", R"({ "variables": { "egg": false, "hammer": false } })"},
            {"Ball", R"({ "type": "WorldInteractableItemData", "worldTemplate": "world/items/ball.template",
                "uiSprite": "art/ui/toolbar.sheet#ball", "maxInstanceCount": 3,
                "buyPrice": { "currency": "world/currencies/Gems", "costAmount": 5 } })"},
            {"Apple", R"({ "type": "WorldInteractableItemData", "worldTemplate": "world/items/apple.template",
                "uiSprite": "art/ui/toolbar.sheet#apple", "_holdTime": 1 })"},
            {"Egg", R"({ "type": "WorldInteractableItemData", "worldTemplate": "world/items/egg.template",
                "uiSprite": "art/ui/toolbar.sheet#egg", "unlockVariable": "Test.egg", "showWhileLocked": true,
                "unlockPrice": { "currency": "world/currencies/Gems", "costAmount": 6 } })"},
            {"Axe", R"({ "type": "WorldToolItemData", "worldTemplate": "world/tools/axe.template",
                "uiSprite": "art/ui/toolbar.sheet#axe", "toolbarInteractionType": "DragAndHold", "_holdTime": 0.5,
                "buyPrice": { "currency": "world/currencies/Gems", "costAmount": 1 } })"},
            {"Hammer", R"({ "type": "WorldToolItemData", "worldTemplate": "world/tools/hammer.template",
                "uiSprite": "art/ui/toolbar.sheet#hammer", "unlockVariable": "Test.hammer" })"},
            {"world/WorldManagerConfig", R"({ "type": "WorldManagerConfig", "_itemGroups": [
                { "categoryNameId": "toys", "uiGroupIcon": "art/ui/glyphs.sheet#toys",
                  "worldItems": ["Ball", "Apple", "Egg"] },
                { "categoryNameId": "tools", "uiGroupIcon": "art/ui/glyphs.sheet#tools", "worldItems": ["Axe"] },
                { "categoryNameId": "danger", "worldItems": ["Hammer"] } ],
                "_otherWorldInteractableTemplates": ["world/nature/tree.template"], "pathTile": "world/tiles/Path",
                "buildingFootprintTemplate": "world/templates/FootprintMarker.template" })"},
        });
    }

    static void BeginWithGems(int amount) {
        BeginGameIn({"scenes/TestIsland.scene"});
        // Adds the difference, so the test has exactly `amount` whatever the game starts with.
        gems().AddDelta(amount - gems().value());
    }

    static WorldManager& world() { return manager<WorldManager>(); }
    static CurrencyItem& gems() { return *manager<InventoryManager>().gems(); }
    static MainToolbarPanel& toolbar() { return panel<MainToolbarPanel>(); }

    /// By its path in the HUD.
    static Transform& Part(std::string_view path) { return *toolbar().transform().parent()->Find(path); }
    // Looks at the whole chain of parents: a part that is active itself but lies under a hidden
    // one counts as inactive.
    static bool IsActive(std::string_view path) { return Part(path).sceneObject().activeInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Part(path).GetComponent<Text>()->text(); }
    /// These count from 1.
    static Transform& Tab(int number) { return Part(Format("Toolbar/Bar/Tabs/{0}", number)); }
    static Transform& Slot(int number) { return Part(Format("Toolbar/Bar/Tray/Icons/{0}", number)); }

    // Uses the main camera as it is now, so a point taken before the camera moves no longer
    // matches the position.
    static Vector2 OnScreen(Vector3 position) { return CameraUtility::mainCamera()->WorldToScreenPoint(position).xy(); }

    static void ToggleToolbar() {
        Testing::TapOn(Part("Toolbar Button/Button"));
        // PullOut takes the slot's place on the screen as it finds it, so the bar gets this half
        // second before a drag begins.
        StepSeconds(0.5);
    }

    /// Drags from a slot to that point, and leaves the finger there.
    static void PullOut(int slot, Vector2 to) {
        constexpr int kMoves = 8;
        // Taken once, before the finger goes down, so the path stays straight even if the slot
        // changes during the drag.
        const Vector2 from = Testing::ScreenPointOf(Slot(slot));
        Testing::FingerDown(from);
        // The eight even moves end one unit to the right of `to`, so that the last move below is a
        // real one and not a repeat of the same point. From x = 100 to 179 they go by tens up to
        // 180, and the last goes back to 179.
        for (int i = 1; i <= kMoves; ++i)
            Testing::FingerMove(Vector2::Lerp(from, to + Vector2::right, static_cast<float>(i) / kMoves));
        Testing::FingerMove(to);
    }

    // A whole drag: lets go at the same point and gives the game two steps to deal with the drop.
    static void DragOut(int slot, Vector2 to) {
        PullOut(slot, to);
        Testing::FingerUp(to);
        Step(2);
    }
};

} // namespace Tarn
