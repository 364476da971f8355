#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Batcher;
struct View;

/// A place in the order of drawing. Lower layers come first, within a layer lower orders, then what is farther away,
/// and last what was enabled later.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
};

/// A component that hears when a drawable of its object comes into the sight of some camera, and when it leaves that
/// of all. It hears while disabled too.
class IVisibilityListener {
public:
    virtual ~IVisibilityListener() = default;

    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

/// Anything that is drawn: a renderer, a canvas, a particle system. While it is enabled, every view of a frame asks it
/// for its place, and then has those that have one draw in their order.
class Drawable : public Component {
    REFLECTED(Drawable, Component);

public:
    /// Whether it had a place in a view of the latest frame. This is worked out also when nothing is drawn.
    bool isVisible() const { return _isVisible; }

protected:
    /// Nothing when it is not in this view. Neither this nor `Draw` changes the scene.
    virtual std::optional<SortKey> Place(const View& view) = 0;
    virtual void Draw(Batcher& batcher) = 0;

    /// Overrides call these.
    virtual void OnEnable();
    virtual void OnDisable();

private:
    friend class DrawableSet;

    void SetVisible(bool isVisible);

    std::size_t _indexInSet = 0;
    bool _isVisible = false;
};

} // namespace Engine
