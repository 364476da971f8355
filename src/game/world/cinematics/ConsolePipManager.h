#pragma once

#include "game/ui/pip/PipManager.h"

namespace Tarn {

class ConsolePipPanel;

class ConsolePipManagerConfig final : public Asset {
    REFLECTED(ConsolePipManagerConfig, Asset);

public:
    /// Its camera is orthographic and has a target texture.
    Ref<PipCameraHelper> pipCameraHelper;
};

/// Shows what a camera sees in a window of the console, which scripts place and size.
class ConsolePipManager final : public PipManager {
    REFLECTED(ConsolePipManager, PipManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = ConsolePipManagerConfig;

    /// Of a window that is given by its width.
    static constexpr float DEFAULT_ASPECT_RATIO = 1.5F;

    Event<> onConsolePipShown;
    Event<> onConsolePipHidden;

    explicit ConsolePipManager(Ref<Configuration> config) : _config(config) {}

    Ref<ConsolePipManagerConfig> config() const { return _config; }

    /// The window stays as it was last placed.
    void EnablePip();
    /// In canvas units.
    void EnablePip(Ref<SceneObject> tracking, Vector2 panelPosition, float panelWidth);
    void EnablePipFullScreen(Ref<SceneObject> tracking);
    void DisablePip();

    void TeardownForCheckpoint() override;

private:
    void SetupInternal() override;
    void Show(Ref<SceneObject> tracking, Vector2 position, Vector2 size);

    Ref<ConsolePipPanel> _consolePipPanel;
    Ref<ConsolePipManagerConfig> _config;
};

} // namespace Tarn
