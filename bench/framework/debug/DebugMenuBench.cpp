#include "framework/debug/DebugAttributes.h"
#include "framework/debug/DebugMenu.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace BrindleTools::Debugging::Menus {
namespace {

struct Gadget : Object {
    REFLECTED(Gadget, Object);
    void Reset() {}
};

DESCRIBE(Gadget) {
    type.Method("Reset", &Gadget::Reset).With(MenuButton("Gadgets/{name}", "Reset"));
}

constexpr int kShown = 1000;
constexpr int kBudget = 20;

/// A tree of a thousand buttons in fifty menus, as many objects leave it after a scene.
struct Tree {
    Tree() {
        for (int i = 0; i < kShown; ++i)
            Hang(i);
    }
    ~Tree() { Menu::Return(root); }

    SimpleButton& Hang(int i) {
        SimpleButton& button = SimpleButton::Claim();
        button.Initialize(gadget, reset, {"Gadgets", "Gadget " + std::to_string(i % 50)});
        button.name = "Reset " + std::to_string(i);
        root.AddSimpleButton(button, 0, button.splitMenuPath);
        return button;
    }

    Own<Gadget> gadget = Make<Gadget>();
    const Member& reset = *TypeOf<Gadget>().FindMember("Reset");
    Menu& root = Menu::Claim();
};

/// What one frame of queued requests costs the menu model at most while the menu is hidden: twenty buttons hung into a
/// full tree, and taken out again.
void HangAndRemoveAFramesRequests(benchmark::State& state) {
    Tree tree;
    std::vector<SimpleButton*> added;
    added.reserve(kBudget);
    for (auto _ : state) {
        for (int i = 0; i < kBudget; ++i)
            added.push_back(&tree.Hang(kShown + i));
        for (SimpleButton* button : added) {
            const std::vector<std::string> path = button->splitMenuPath;
            tree.root.RemoveSimpleButton(*button, 0, path);
        }
        added.clear();
    }
    state.SetItemsProcessed(state.iterations() * kBudget);
}
BENCHMARK(HangAndRemoveAFramesRequests)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace BrindleTools::Debugging::Menus
