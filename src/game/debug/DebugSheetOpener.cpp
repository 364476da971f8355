/*
 * Opens the debug sheet from a menu button and creates it on demand: the first successful `Open`
 * instantiates the template and keeps it in `_sheet`, and later calls only show it again.
 */
#include "game/debug/DebugSheetOpener.h"

#include "engine/assets/Assets.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "framework/debug/DebugAttributes.h"
#include "game/debug/TarnDebugRootPage.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace Tarn {

using BT::Packages::UITools::Debugging::DebugSheet;

DESCRIBE(DebugSheetOpener) {
    type.Method("Open", &DebugSheetOpener::Open).With(MenuButton("Debug Sheet", "Open"));
}

void DebugSheetOpener::Open() {
    if (!_sheet) {
        const auto* original = Assets::LoadResource<DebugSheet>("DebugSheet");
        // `_sheet` stays empty on this path, so the next `Open` tries the load again.
        if (!original) {
            Log::Warning("The debug sheet's template \"DebugSheet\" is missing.");
            return;
        }
        // Under the game's object, beside the overlay, so that it goes with the game.
        _sheet = &Instantiate(*original, &sceneObject().transform());
        // Done only on creation, as a push on each `Open` would stack another root page.
        _sheet->PushPage<TarnDebugRootPage>();
    }
    _sheet->Show();
}

} // namespace Tarn
