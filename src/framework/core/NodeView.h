#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

class SceneContext;

/// Names the class that paints a node in a graph editor.
struct NodePainterTypeAttribute {
    std::string typeName = "EditorGraphNode";
};

/// Where a graph editor's canvas looks, and how closely.
class NodeViewCamera {
    REFLECTED(NodeViewCamera);

public:
    /// Takes the zoom as it is.
    explicit NodeViewCamera(Vector2 position = {}, float zoom = 1) : _position(position), _zoom(zoom) {}

    Vector2 position() const { return _position; }
    void setPosition(Vector2 position) { _position = position; }
    float zoom() const { return _zoom; }
    /// Keeps it within the limits.
    void setZoom(float zoom);

private:
    Vector2 _position;
    float _zoom;
    Vector2 _minMaxZoom{0.2F, 1};
};

/// The state of a canvas that shows a graph.
template <class TAsset, class TGraph, class TPlayer>
struct NodeView {
    NodeViewCamera camera;
    Rect viewRect;
    Ref<TAsset> asset;
    Ref<TPlayer> player;
    Ref<SceneContext> sceneContext;
    Ref<Object> sceneContextOwner;

    /// The part of the graph that it shows.
    Rect scaledViewRect() const { return {camera.position(), viewRect.size() / camera.zoom()}; }
};

} // namespace BrindleTools
