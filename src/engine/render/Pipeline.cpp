/*
 * Draws a frame: the stack of each base camera onto its target, then the overlay view onto the
 * screen's surface. `DrawCamera` collects what is visible, batches it, flushes, and then runs the
 * passes of the render features over the finished picture. `_target` and `_camera` hold what is
 * being drawn, and the passes rely on them. Without a device the same path still collects the
 * drawables, so that their visibility is reported.
 */
#include "engine/render/Pipeline.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugShapeSystem.h"
#include "engine/render/Device.h"
#include "engine/render/Volume.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t kMaxScratches = 4;

/// A stable sort that allocates nothing, for short lists.
template <class T>
void InsertionSort(std::vector<T>& items, const auto& keyOf) {
    // Searching for the upper bound puts an item behind those with an equal key, which keeps their
    // order.
    for (auto item = items.begin(); item != items.end(); ++item)
        std::rotate(std::ranges::upper_bound(items.begin(), item, keyOf(*item), {}, keyOf), item, item + 1);
}

} // namespace

DESCRIBE(Pipeline) {}

Pipeline::Pipeline() : _surface(Make<RenderTexture>(Screen::size())) {
    RunIn(Phase::Drawing, {this, &Pipeline::DrawFrame});
}

void Pipeline::Attach(Device& device) {
    _device = device;
    _batcher.emplace(device);
}

GraphicsSettings& Pipeline::settings() {
    if (_settings)
        return *_settings;
    GraphicsSettings* authored = Assets::Load<GraphicsSettings>("Graphics");
    _settings = authored ? *authored : Assets::Create<GraphicsSettings>();
    // `_settings` is already set here, so a feature that asks for the settings while it is created
    // gets them instead of starting the load again.
    for (const Own<RenderFeature>& feature : _settings->features) {
        if (feature)
            Guarded(feature.Get(), [&] { feature->Create(); });
    }
    return *_settings;
}

void Pipeline::DrawFrame() {
    const double start = Platform::threadSeconds();
    if (_surface->size() != Screen::size())
        _surface = Make<RenderTexture>(Screen::size());
    if (_device)
        _device->BeginFrame();
    VolumeStack::Refresh();

    SortBaseCameras();
    for (const Ref<Camera>& camera : _baseCameras) {
        if (camera)
            Guarded(camera.Get(), [&] { DrawStack(*camera); });
    }
    // When the last base camera drew to the surface, its picture is kept under the overlay.
    // Otherwise nothing has filled the surface in this frame, and it is cleared to black.
    BeginTarget(*_surface, _target == _surface ? std::nullopt : std::optional(Color::black));
    DrawView(View::Overlay(_surface->size()));
    if (_device)
        _batcher->Flush();

    // Left in place, it would make the next frame keep an old picture if no camera drew in it.
    _target = nullptr;
    drawables.ReportVisibility();
    _ownSeconds = Platform::threadSeconds() - start - (_device ? _device->statistics().driverThreadSeconds : 0);
}

void Pipeline::SortBaseCameras() {
    _baseCameras = Camera::all();
    std::erase_if(_baseCameras, [](const Ref<Camera>& camera) { return camera->isOverlay(); });
    InsertionSort(_baseCameras, [](const Ref<Camera>& camera) {
        // False sorts before true, so cameras with a texture come first, whatever their priority,
        // and the screen's cameras can show what they drew. It also leaves the surface as the last
        // target, which `DrawFrame` checks.
        return std::pair(camera->targetTexture() == nullptr, camera->priority());
    });
}

void Pipeline::DrawStack(Camera& base) {
    BeginTarget(base.targetTexture() ? *base.targetTexture() : *_surface, base.backgroundColor());
    DrawCamera(base);
    // By index, as a listener may change the stack.
    for (std::size_t i = 0; i < base.stack().size(); ++i) {
        const Ref<Camera> overlay = base.stack()[i];
        if (overlay && overlay->isOverlay() && overlay->isActiveAndEnabled()) {
            // No background, as an overlay goes on top of what the stack has drawn so far.
            BeginTarget(*_target, std::nullopt);
            DrawCamera(*overlay);
        }
    }
}

void Pipeline::BeginTarget(const RenderTexture& target, std::optional<Color> background) {
    _target = target;
    if (_device)
        _device->BeginTarget(target, background);
}

void Pipeline::DrawCamera(Camera& camera) {
    const std::optional<View> view = camera.MakeView(_target->size());
    if (!view)
        return;
    _camera = camera;
    DrawView(*view);
    if (!_device)
        return;

    Guarded(&camera, [&] { onCameraDrawn.Fire(camera, *_batcher); });
    if (DebugShapeSystem* shapes = FindSystem<DebugShapeSystem>(); shapes && &camera == Camera::main())
        shapes->Draw(*_batcher);
    // The passes read the target, so what is still batched must reach it first.
    _batcher->Flush();
    RunPasses();
}

void Pipeline::DrawView(const View& view) {
    drawables.Collect(view);
    if (!_device)
        return;
    _batcher->Begin(view);
    drawables.DrawCollected(*_batcher);
}

void Pipeline::RunPasses() {
    _passes.clear();
    for (const Own<RenderFeature>& feature : settings().features) {
        if (feature && feature->isActive)
            Guarded(feature.Get(), [&] { feature->AddPasses(*_camera, _passes); });
    }
    // Empty entries must go before the sort, which reads the order of each pass.
    std::erase_if(_passes, [](const Ref<RenderPass>& pass) { return !pass; });
    InsertionSort(_passes, [](const Ref<RenderPass>& pass) { return pass->order; });
    for (const Ref<RenderPass>& pass : _passes)
        Guarded(pass.Get(), [&] { pass->Execute(*this); });
}

// The target cannot be read while it is drawn to, so the material reads a copy and its result
// replaces the original. Passes run just with a device attached, so none is checked for here.
void Pipeline::Filter(const Material& material) {
    const RenderTexture& scratch = ScratchFor(_target->size());
    _device->Copy(*_target, scratch);
    _device->BeginTarget(*_target, std::nullopt);

    std::array<Vertex, 4> quad;
    // Stretches the corners from 0..1 to -1..1, so that (0, 1) becomes (-1, 1) and the quad spans
    // the whole target, while the texture coordinates stay as they are.
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {Vector3(kQuadCorners[i] * 2 - Vector2::one), kQuadCorners[i]};
    const Texture* texture = &scratch;
    _device->Draw({.material = material, .textures = {&texture, 1}, .blend = Blend::Opaque}, quad, kQuadIndices);
}

const RenderTexture& Pipeline::ScratchFor(Vector2Int size) {
    for (const Own<RenderTexture>& scratch : _scratches) {
        if (scratch->size() == size)
            return *scratch;
    }
    // Makes room by dropping the scratch that was made first, even if it was used lately. A result
    // may therefore be gone after a later call with another size.
    if (_scratches.size() == kMaxScratches)
        _scratches.erase(_scratches.begin());
    return *_scratches.emplace_back(Make<RenderTexture>(size, 0));
}

} // namespace Engine
