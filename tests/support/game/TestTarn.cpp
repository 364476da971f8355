/*
 * Drives the whole game from its first scene, as a player would, by starting an action and then
 * running frames until a visible state shows that it is done. Two states serve as landmarks: the
 * menu with one of its start buttons showing, and a game that can be stopped. Boot may end in
 * either, and BeginGame goes on from the menu if need be. Content of a test's own has to be added
 * before the boot.
 */
#include "support/game/TestTarn.h"

#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "support/TestUI.h"

#include <cstdlib>

namespace Testing {

using namespace Tarn;

namespace {

constexpr const char* kEmptyScene = R"({ "objects": [] })";
/// Longer than the fade with which a game or the menu appears.
constexpr double kFadeSeconds = 0.3;

// Either button is enough, as the menu need not show both.
bool IsMenuReady() {
    return TestTarn::IsShown("Start Screen/Menu/New Game") || TestTarn::IsShown("Start Screen/Menu/Continue");
}

// The instance is checked first. One that exists but cannot be stopped yet still counts as
// starting.
bool IsGameReady() {
    return TarnGameInstance::current() && TestTarn::controller().CanStopGameInstance();
}

} // namespace

TestTarn::TestTarn() {
    // The game speaks the device's language at first, and the tests read its English wherever they run.
    setenv("LC_ALL", "C.UTF-8", 1);
    MountContent("content");
}

void TestTarn::Launch() {
    Scenes::Load("scenes/Game.scene");
}

void TestTarn::Boot() {
    // Empty scenes take the place of the splash and the intro, and have to be there before the
    // first scene is opened.
    AddContent({{"scenes/Splash.scene", kEmptyScene}, {"scenes/Intro.scene", kEmptyScene}});
    Launch();
    Await("the start-up", [] { return IsMenuReady() || IsGameReady(); });
    StepSeconds(kFadeSeconds);
}

void TestTarn::BeginGame() {
    Boot();
    // Boot may already have led into the saved game, and then nothing more is to be loaded.
    if (!IsGameReady())
        ContinueGame();
}

void TestTarn::BeginGameIn(const std::vector<std::string>& scenes) {
    // The scenes "a" and "b" give "_loadTargets": ["a", "b"]. The list needs at least one, since
    // the outer quotes are written in any case and would leave an empty key.
    AddContent({{"story/FirstIsland.zone",
                 R"({ "$labels": ["bt_core"], "_loadTargets": [")" + Strings::Join(scenes, R"(", ")") + R"("] })"}});
    BeginGame();
}

bool TestTarn::SaveGame() {
    const Pending<bool> saved;
    // The save reports through a callback, so frames run until the callback has delivered its
    // answer.
    game().SaveGameCompletion(saved.Callback());
    Await("the save", [&] { return saved.isDone(); });
    return *saved;
}

void TestTarn::EndGame() {
    controller().EndGameInstance();
    AwaitMenu();
}

void TestTarn::ContinueGame() {
    controller().LoadGameInstance(TarnGameController::SAVE_FILE_NAME);
    AwaitGame();
}

void TestTarn::AwaitMenu() {
    Await("the main menu", IsMenuReady);
    StepSeconds(kFadeSeconds);
}

void TestTarn::AwaitGame() {
    Await("a game to begin", IsGameReady);
    StepSeconds(kFadeSeconds);
}

void TestTarn::Await(std::string_view what, const std::function<bool()>& condition, double maxSeconds) {
    // Throwing ends the test's steps here, so that later ones do not act on a state that never
    // came.
    if (!StepUntil(condition, maxSeconds))
        throw InvalidOperation(Format("Waited in vain for {0}.", what));
}

void TestTarn::Tap(std::string_view path) {
    Await(path, [path] { return IsShown(path); });
    Step();
    // Looked up again after the extra frame, rather than kept from the wait.
    TapOn(SceneObject::Find(path)->transform());
}

bool TestTarn::IsShown(std::string_view path) {
    const SceneObject* object = SceneObject::Find(path);
    // A missing object counts as not shown, and so does one whose parent is inactive.
    return object && object->activeInHierarchy();
}

} // namespace Testing
