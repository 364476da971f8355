// The script nodes that show, hide and resize the console.

#include "framework/core/TypeIdentifiers.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/UIManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Looked up anew at each run and may be null, which each node tests first.
Ref<ConsoleTextBox> console() {
    return ServiceLocator::Get<UIManager>()->consoleTextBox();
}

} // namespace

/// Showing enables the console at once, so this completes on its first step.
class ShowConsoleUI final : public IEExecutionAction<> {
    REFLECTED(ShowConsoleUI, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution>) override {
        const Ref<ConsoleTextBox> box = console();
        // Without a console the routine ends at once, with nothing to wait for.
        if (CheckInputForNull(box))
            co_return;
        box->SetVisible(true);
        // The reference is tested again after each frame, as the console can be destroyed while
        // the node waits. If the console is visible already, the loop yields nothing.
        while (box && !box->IsVisible())
            co_yield NextFrame{};
    }
};

DESCRIBE(ShowConsoleUI) {
    type.Attribute(NodeNameAttribute{"Show Console UI"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Console UI"});
    type.Attribute(TypeIdentifierAttribute{"qmb-console-show"});
}

/// Completes once the console's close animation is over.
class HideConsoleUI final : public IEExecutionAction<> {
    REFLECTED(HideConsoleUI, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution>) override {
        const Ref<ConsoleTextBox> box = console();
        if (CheckInputForNull(box))
            co_return;
        box->SetVisible(false);
        // A line logged during the wait calls `SetVisible(true)` on the console, and the node may
        // then go on waiting until it is hidden again.
        while (box && box->IsVisible())
            co_yield NextFrame{};
    }
};

DESCRIBE(HideConsoleUI) {
    type.Attribute(NodeNameAttribute{"Hide Console UI"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Hide Console UI"});
    type.Attribute(TypeIdentifierAttribute{"qmb-console-hide"});
}

// Changes the console to its big or its default height, and completes when the resize animation is
// over or the console is gone.
class SetConsoleSize final : public IEExecutionAction<bool> {
    REFLECTED(SetConsoleSize, IEExecutionAction);

public:
    SetConsoleSize() : IEExecutionAction("bigMode") {}

    Routine IEExecute(Shared<Execution>, bool bigMode) override {
        const Ref<ConsoleTextBox> box = console();
        if (CheckInputForNull(box))
            co_return;
        // Animated, so that there is a running tween for the loop to follow; an instant change
        // would leave nothing to wait for.
        box->SetSize(bigMode, true);
        while (box && box->isPlayingResizeAnim())
            co_yield NextFrame{};
    }
};

DESCRIBE(SetConsoleSize) {
    type.Attribute(NodeNameAttribute{"Set Console Size"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Set Console UI Size"});
    type.Attribute(TypeIdentifierAttribute{"qmb-console-size"});
}

} // namespace Tarn
