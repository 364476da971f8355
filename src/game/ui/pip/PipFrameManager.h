#pragma once

#include "game/ui/pip/PipManager.h"

namespace Tarn {

class PipCameraUIPanel;

class PipFrameManagerConfig final : public Asset {
    REFLECTED(PipFrameManagerConfig, Asset);

public:
    /// Its camera is orthographic and has a target texture.
    Ref<PipCameraHelper> pipCameraHelper;
};

/// Shows what a second camera sees in a frame over the island: a plain one or a glitchy one. The two share the camera
/// and the state of being active.
class PipFrameManager final : public PipManager {
    REFLECTED(PipFrameManager, PipManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = PipFrameManagerConfig;

    Event<> onPipShown;
    Event<> onPipHidden;

    explicit PipFrameManager(Ref<Configuration> config) : _config(config) {}

    Ref<PipFrameManagerConfig> config() const { return _config; }

    void EnablePip();
    void EnablePip(Vector3 worldPos);
    void EnablePip(Ref<SceneObject> tracking);
    /// Also ends the layer filter.
    void DisablePip();

    void EnableGlitchPip();
    void EnableGlitchPip(Ref<SceneObject> tracking);
    void DisableGlitchPip();

    void EnableRenderingLayerFilter(bool hideWorldInteractables);

    void TeardownForCheckpoint() override;

private:
    void SetupInternal() override { CreateCamera(*_config->pipCameraHelper); }
    void Show(PipCameraUIPanel& panel);

    Ref<PipFrameManagerConfig> _config;
};

} // namespace Tarn
