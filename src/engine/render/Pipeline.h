#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/DrawableSet.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"

namespace Engine {

/// Draws each frame onto the screen's surface. Other layers reach it through `Graphics`.
class Pipeline final : public System, private PassContext {
    REFLECTED(Pipeline, System);

public:
    DrawableSet drawables;
    Event<Camera&, Batcher&> onCameraDrawn;
    /// Nothing for the highest.
    std::optional<int> qualityLevel;

    Pipeline();

    /// Draws with `device` from now on. Until then it only works out what is visible.
    void Attach(Device& device);
    /// The content's, with their features created.
    GraphicsSettings& settings();
    /// The latest frame.
    const RenderTexture& surface() const { return *_surface; }
    /// Of the latest frame: see `DrawStatistics::ownSeconds`.
    double ownSeconds() const { return _ownSeconds; }

private:
    void DrawFrame();
    void SortBaseCameras();
    void DrawStack(Camera& base);
    void DrawCamera(Camera& camera);
    void DrawView(const View& view);
    void BeginTarget(const RenderTexture& target, std::optional<Color> background);
    void RunPasses();
    const RenderTexture& ScratchFor(Vector2Int size);

    Camera& camera() const override { return *_camera; }
    void Filter(const Material& material) override;

    Ref<Device> _device;
    std::optional<Batcher> _batcher;
    Ref<GraphicsSettings> _settings;
    Own<RenderTexture> _surface;
    std::vector<Ref<Camera>> _baseCameras;
    Ref<Camera> _camera;
    Ref<const RenderTexture> _target;
    std::vector<Ref<RenderPass>> _passes;
    /// Where passes copy pictures to, one for each size; the oldest is first.
    std::vector<Own<RenderTexture>> _scratches;
    double _ownSeconds = 0;
};

} // namespace Engine
