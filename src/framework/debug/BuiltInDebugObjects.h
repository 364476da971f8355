#pragma once

// The objects that exist only to be shown in the debug overlay. The debug service makes and registers one of each.

#include "framework/instancing/EventArgs.h"
#include "framework/instancing/IGameController.h"

#include <string>

namespace BrindleTools::Debugging::Menus {

/// Drives the current game instance, and logs what the session controller reports.
class GameInstanceDebugMenu final : public Object {
    REFLECTED(GameInstanceDebugMenu, Object);

public:
    static constexpr std::string_view debugHeader = "[GameInstanceDebugObject]";

    GameInstanceDebugMenu();

    void PrintGameSessionControllerEventArgs(Object* sender, const GameSessionControllerEventArgs& args);
    /// Adds ".bts" unless the name has it; an empty name does nothing.
    void BeginGameInstance(std::string saveFileName);
    void PauseCurrentGameInstance();
    void ResumeCurrentGameInstance();
    void RestartGameInstanceFromLastSave();
    void SaveCurrentGameInstance();
    void EndCurrentGameInstance();
    std::string DisplaySaveFile() const;
};

/// Frame rate, run time and runtime mode.
class SystemDebug final : public Object {
    REFLECTED(SystemDebug, Object);

public:
    SystemDebug();

    /// Samples the frame rate in real time, about twice a second.
    void Update(float deltaTime);
    void ToggleEngineConsole();
    bool showEngineConsole() const { return _showEngineConsole; }
    GameControllerMode runtimeMode() const;
    std::string framesPerSecond() const;
    std::string timeSinceStartup() const;

private:
    double _timeSinceLastUpdate = 0;
    float _fps = 0;
    float _updateInterval = 0.5F;
    int _frames = 0;
    // There is no engine console to show; the flag keeps what the developer asked for.
    bool _showEngineConsole = false;
};

/// What draws the game.
class GraphicsDebug final : public Object {
    REFLECTED(GraphicsDebug, Object);

public:
    GraphicsDebug();

    void Update(float) {}
    std::string graphicsTier() const;
    int graphicsDevice() const;
    std::string graphicsDeviceName() const;
    int graphicsVendorID() const;
    std::string graphicsVendor() const;
    int graphicsMemorySize() const;
    std::string graphicsShaderLevel() const;
    std::string graphicsDeviceType() const;
    std::string graphicsDeviceVersion() const;
    bool graphicsMultithreaded() const;
    bool graphicsUVStartsAtTop() const;
    std::string qualityLevel() const;
};

class ToggleDebugButtonMenu final : public Object {
    REFLECTED(ToggleDebugButtonMenu, Object);

public:
    void ToggleDebugButton();
};

} // namespace BrindleTools::Debugging::Menus
