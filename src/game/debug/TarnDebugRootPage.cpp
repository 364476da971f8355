/*
 * Fills the first page with six links, shown under the given captions. Each call names its target
 * page by type, so a new link also needs that page's header included here. No link passes its page
 * any setup.
 */
#include "game/debug/TarnDebugRootPage.h"

#include "engine/core/Describe.h"
#include "game/debug/TarnDebugAiPerformancePage.h"
#include "game/debug/TarnDebugGameInstancePage.h"
#include "game/debug/TarnDebugGlobalPage.h"
#include "game/debug/TarnDebugProgressPages.h"
#include "game/debug/TarnVariableBankDebugPage.h"

namespace Tarn {

DESCRIBE(TarnDebugRootPage) {}

Routine TarnDebugRootPage::Initialize() {
    AddPageLink<TarnDebugGlobalPage>("Debug Global");
    AddPageLink<TarnDebugGameInstancePage>("Debug Game Instance");
    AddPageLink<TarnUnlockDebugPage>("Global Variable Edit");
    AddPageLink<TarnDebugAiPerformancePage>("AI Performance");
    AddPageLink<TarnDebugCheckpointPage>("Chapter Transitions");
    AddPageLink<TarnDebugScenarioPage>("Scenarios");
    co_return;
}

} // namespace Tarn
