/*
 * Describes the built-in debug objects to the reflection system and implements what their buttons
 * and labels call. The descriptions attach menu and widget attributes to methods and properties,
 * which ties the texts on screen to the code below. The game instance buttons look up the session
 * controller on each call and do nothing without one, while event and update subscriptions are
 * made once, in the constructors. The frame rate is the one value sampled over time; the other
 * getters compute or fetch their result when they are called.
 */
#include "framework/debug/BuiltInDebugObjects.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/debug/DebugOverlay.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/RunningGame.h"
#include "framework/instancing/SocialPlatformController.h"

namespace BrindleTools::Debugging::Menus {

// "saveFileName" names the method's parameter, for which the button offers an input.
// DisplaySaveFile is a method too, but carries a label, so its returned text is shown instead of a
// button.
DESCRIBE(GameInstanceDebugMenu) {
    type.Method("BeginGameInstance", &GameInstanceDebugMenu::BeginGameInstance, "saveFileName")
        .With(MenuButton("Game Instancing", "Begin Game Instance",
                         "Starts a new game instance from the provided save file. If no save file exists, a new game "
                         "instance is started."));
    type.Method("PauseCurrentGameInstance", &GameInstanceDebugMenu::PauseCurrentGameInstance)
        .With(MenuButton("Game Instancing", "Pause Current Instance", "Pauses the current game instance."));
    type.Method("ResumeCurrentGameInstance", &GameInstanceDebugMenu::ResumeCurrentGameInstance)
        .With(MenuButton("Game Instancing", "Resume Current Instance", "Resumes the current game instance."));
    type.Method("RestartGameInstanceFromLastSave", &GameInstanceDebugMenu::RestartGameInstanceFromLastSave)
        .With(
            MenuButton("Game Instancing", "Restart From Last Save", "Restarts the game instance from the last save."));
    type.Method("SaveCurrentGameInstance", &GameInstanceDebugMenu::SaveCurrentGameInstance)
        .With(MenuButton("Game Instancing", "Save Current Instance",
                         "Saves the current instance if one is running, otherwise does nothing."));
    type.Method("EndCurrentGameInstance", &GameInstanceDebugMenu::EndCurrentGameInstance)
        .With(MenuButton("Game Instancing", "End Current Instance",
                         "Immediately ends the current game instance without saving."));
    type.Method("DisplaySaveFile", &GameInstanceDebugMenu::DisplaySaveFile)
        .With(MenuLabel("Game Instancing", "Save File"));
}

DESCRIBE(SystemDebug) {
    // An attribute on the type itself, not on a member: it gives the whole class one widget, whose
    // lines are the members with a WidgetLabelAttribute.
    type.Attribute(WidgetAttribute("System", "System Info",
                                   "Displays information about the system by opening a separate widget which will "
                                   "persist even if the debug menu is closed."));
    type.Method("ToggleEngineConsole", &SystemDebug::ToggleEngineConsole)
        .With(MenuButton("System", "Toggle Engine Console",
                         "Toggle whether or not the Engine console shows up when an error occurs."));
    // Carries two attributes, so the same getter feeds a line of the widget and a label in the
    // menu.
    type.Property("showEngineConsole", &SystemDebug::showEngineConsole)
        .With(WidgetLabelAttribute("Show Engine Console:", 0))
        .With(MenuLabel("System", "Engine Console:", "Is the Engine console enabled?"));
    type.Property("runtimeMode", &SystemDebug::runtimeMode)
        .With(WidgetLabelAttribute("Runtime Mode:", 0))
        .With(MenuLabel("System", "Runtime Mode:", "The game's runtime mode, either Normal or Debug."));
    type.Property("framesPerSecond", &SystemDebug::framesPerSecond)
        .With(WidgetLabelAttribute("FPS:", 0))
        .With(MenuLabel("System", "FPS:", "The calculated frames per second."));
    type.Property("timeSinceStartup", &SystemDebug::timeSinceStartup)
        .With(WidgetLabelAttribute("Time Played:", 2))
        .With(MenuLabel("System", "Time Played:", "The amount of time that the game has been running."));
}

DESCRIBE(GraphicsDebug) {
    // The properties below have widget labels only, so these attributes place their values in the
    // widget and not as separate labels in the menu.
    type.Attribute(
        WidgetAttribute("System", "Graphics Info", "Displays information about the graphics device and settings."));
    type.Property("graphicsTier", &GraphicsDebug::graphicsTier).With(WidgetLabelAttribute("Graphics Tier:", 0));
    type.Property("graphicsDevice", &GraphicsDebug::graphicsDevice)
        .With(WidgetLabelAttribute("Graphics Device ID:", 0));
    type.Property("graphicsDeviceName", &GraphicsDebug::graphicsDeviceName)
        .With(WidgetLabelAttribute("Graphics Device Name:", 0));
    type.Property("graphicsVendorID", &GraphicsDebug::graphicsVendorID)
        .With(WidgetLabelAttribute("Graphics Vendor ID:", 0));
    type.Property("graphicsVendor", &GraphicsDebug::graphicsVendor)
        .With(WidgetLabelAttribute("Graphics Device Vendor:", 0));
    type.Property("graphicsMemorySize", &GraphicsDebug::graphicsMemorySize)
        .With(WidgetLabelAttribute("Graphics Memory:", 0));
    type.Property("graphicsShaderLevel", &GraphicsDebug::graphicsShaderLevel)
        .With(WidgetLabelAttribute("Graphics Shader Level:", 0));
    type.Property("graphicsDeviceType", &GraphicsDebug::graphicsDeviceType)
        .With(WidgetLabelAttribute("Graphics Device Type:", 0));
    type.Property("graphicsDeviceVersion", &GraphicsDebug::graphicsDeviceVersion)
        .With(WidgetLabelAttribute("Graphics Device Version:", 0));
    type.Property("graphicsMultithreaded", &GraphicsDebug::graphicsMultithreaded)
        .With(WidgetLabelAttribute("Graphics Device Multithreaded:", 0));
    type.Property("graphicsUVStartsAtTop", &GraphicsDebug::graphicsUVStartsAtTop)
        .With(WidgetLabelAttribute("Graphics UV Starts At Top:", 0));
    type.Property("qualityLevel", &GraphicsDebug::qualityLevel).With(WidgetLabelAttribute("Quality Level:", 0));
}

DESCRIBE(ToggleDebugButtonMenu) {
    type.Method("ToggleDebugButton", &ToggleDebugButtonMenu::ToggleDebugButton)
        .With(MenuButton("Debug Button", "Toggle Debug Button",
                         "Toggle the Debug Button (bottom right of screen) on/off."));
}

// The game instance.

GameInstanceDebugMenu::GameInstanceDebugMenu() {
    // The subscription is made to the controller that exists at construction. Without one the
    // object is still usable, since the buttons fetch the controller anew.
    const Ref<IGameSessionController> session = RunningGame::gameSessionController();
    if (!session)
        return;
    // The list holds pointers, so that Add works on the controller's own events and not on copies.
    // One handler serves all of them because they share the SessionEvent type.
    for (IGameSessionController::SessionEvent* event :
         {&session->onInitializeGameInstance, &session->onBeginGameInstance, &session->onPauseGameInstance,
          &session->onResumeGameInstance, &session->onCollectSaveData, &session->onSaveGameInstance,
          &session->onEndGameInstance, &session->onGameInstanceError})
        event->Add(this, &GameInstanceDebugMenu::PrintGameSessionControllerEventArgs);
}

void GameInstanceDebugMenu::PrintGameSessionControllerEventArgs(Object*, const GameSessionControllerEventArgs& args) {
    // The log belongs to the Game instance, so an event that arrives when there is none is
    // dropped.
    if (!Game::doesInstanceExist())
        return;
    // The ordinary message wins when both texts are set; the error text is used only when the
    // message is empty.
    Game::instance()->log().Log(!args.message().empty() ? args.message() : args.errorMessage());
}

void GameInstanceDebugMenu::BeginGameInstance(std::string saveFileName) {
    const Ref<IGameSessionController> session = RunningGame::gameSessionController();
    // Tested before the extension is added, since an empty name would otherwise become the
    // non-empty ".bts".
    if (saveFileName.empty() || !session)
        return;
    constexpr std::string_view kExtension = ".bts";
    // "slot1" becomes "slot1.bts", and "slot1.bts" stays as it is. The comparison is
    // case-sensitive, so "slot1.BTS" becomes "slot1.BTS.bts".
    if (!saveFileName.ends_with(kExtension))
        saveFileName = Format("{0}{1}", saveFileName, kExtension);
    // The save is looked up for the local user that the session's platform controller reports.
    session->LoadGameInstance(session->socialPlatformController()->localUser(), saveFileName);
}

void GameInstanceDebugMenu::PauseCurrentGameInstance() {
    // The Ref declared in the condition holds the controller for the length of the call.
    // ResumeCurrentGameInstance passes the same "debug" text.
    if (const Ref<IGameSessionController> session = RunningGame::gameSessionController())
        session->PauseGameInstance("debug");
}

void GameInstanceDebugMenu::ResumeCurrentGameInstance() {
    if (const Ref<IGameSessionController> session = RunningGame::gameSessionController())
        session->ResumeGameInstance("debug");
}

void GameInstanceDebugMenu::RestartGameInstanceFromLastSave() {
    if (const Ref<IGameSessionController> session = RunningGame::gameSessionController())
        session->RestartGameInstanceFromLastSave();
}

// Checks only for a controller; whether an instance is running is left to SaveGameInstance.
void GameInstanceDebugMenu::SaveCurrentGameInstance() {
    if (const Ref<IGameSessionController> session = RunningGame::gameSessionController())
        session->SaveGameInstance();
}

// Makes no save call first, so progress since the last save is not written from here.
void GameInstanceDebugMenu::EndCurrentGameInstance() {
    if (const Ref<IGameSessionController> session = RunningGame::gameSessionController())
        session->EndGameInstance();
}

std::string GameInstanceDebugMenu::DisplaySaveFile() const {
    const Ref<IGameSessionController> session = RunningGame::gameSessionController();
    // A missing controller and a missing instance both end as a null Ref, so one test below covers
    // the two cases. The empty Ref is spelled out to give both branches the same type.
    const Ref<IGameInstance> instance = session ? session->currentInstance() : Ref<IGameInstance>();
    return instance ? instance->saveFileName() : "[NO GAME INSTANCE RUNNING]";
}

// The system.

SystemDebug::SystemDebug() {
    // The existence test must come first, because the controller is reached through the instance.
    // If either is missing, Update is not attached here and the frame rate stays at its initial 0
    // unless something else calls Update.
    if (Game::doesInstanceExist() && Game::instance()->gameController())
        Game::instance()->gameController()->onUpdate.Add(this, &SystemDebug::Update);
    _updateInterval = 0.5F;
    _showEngineConsole = false;
}

// Counts calls and turns them into a rate once the interval has passed: 31 frames in 0.51 seconds
// give about 60.8. The delta time is ignored in favour of the real clock.
void SystemDebug::Update(float) {
    ++_frames;
    const double now = Time::realTime();
    // _timeSinceLastUpdate holds the clock reading of the last sample, not a duration. The strict
    // comparison makes the elapsed time greater than the interval, so the division below cannot be
    // by zero.
    if (_timeSinceLastUpdate + _updateInterval < now) {
        _fps = static_cast<float>(_frames / (now - _timeSinceLastUpdate));
        // Count and clock reading are reset together, after the rate is computed, so that the next
        // sample covers only its own frames.
        _frames = 0;
        _timeSinceLastUpdate = now;
    }
}

void SystemDebug::ToggleEngineConsole() {
    _showEngineConsole = !_showEngineConsole;
}

// Falls back to Normal when there is no Game to ask.
GameControllerMode SystemDebug::runtimeMode() const {
    return Game::doesInstanceExist() ? Game::instance()->runtimeMode() : GameControllerMode::Normal;
}

// Shows the last sample, so the text changes only when Update takes a new one.
std::string SystemDebug::framesPerSecond() const {
    return Format("{0:F2}", _fps);
}

std::string SystemDebug::timeSinceStartup() const {
    // The inner call fixes two decimals and the outer one adds the unit: 12.5 becomes "12.50 s".
    return Format("{0} s", Format("{0:F2}", Time::realTime()));
}

// Graphics.

GraphicsDebug::GraphicsDebug() {
    if (Game::doesInstanceExist() && Game::instance()->gameController())
        Game::instance()->gameController()->onUpdate.Add(this, &GraphicsDebug::Update);
}

std::string GraphicsDebug::graphicsTier() const {
    return "Tier1";
}

int GraphicsDebug::graphicsDevice() const {
    return 0;
}

std::string GraphicsDebug::graphicsDeviceName() const {
    return Graphics::deviceInfo().name;
}

int GraphicsDebug::graphicsVendorID() const {
    return 0;
}

std::string GraphicsDebug::graphicsVendor() const {
    return Graphics::deviceInfo().vendor;
}

int GraphicsDebug::graphicsMemorySize() const {
    return 0;
}

std::string GraphicsDebug::graphicsShaderLevel() const {
    return Graphics::deviceInfo().shaderVersion;
}

// Depends on whether anything is being drawn: without drawing, the type reads "Null".
std::string GraphicsDebug::graphicsDeviceType() const {
    return Graphics::isDrawing() ? "OpenGL" : "Null";
}

std::string GraphicsDebug::graphicsDeviceVersion() const {
    return Graphics::deviceInfo().version;
}

bool GraphicsDebug::graphicsMultithreaded() const {
    return false;
}

// OpenGL places the origin of texture coordinates at the bottom, hence false.
bool GraphicsDebug::graphicsUVStartsAtTop() const {
    return false;
}

std::string GraphicsDebug::qualityLevel() const {
    const int level = Graphics::qualityLevel();
    const std::vector<std::string> names = Graphics::qualityNames();
    // The range test precedes the cast, since a negative level would turn into a huge index. With
    // the names Low and High, level 1 gives "1: High", while level 5 gives "5: " with no name.
    const std::string name =
        level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : "";
    return Format("{0}: {1}", level, name);
}

void ToggleDebugButtonMenu::ToggleDebugButton() {
    // Uses only an overlay that existing() returns; with none, the button does nothing.
    if (const Ref<DebugOverlay> overlay = DebugOverlay::existing())
        overlay->ToggleDebugButton();
}

} // namespace BrindleTools::Debugging::Menus
