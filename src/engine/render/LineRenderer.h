#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// A band along a row of points, which always turns its face to the camera. Its texture is stretched along it.
class RibbonRenderer : public Renderer {
    REFLECTED(RibbonRenderer, Renderer);

public:
    /// In units.
    float width = 0.1F;
    /// Multiplies `width`, from 0 at the start to 1 at the end; without keys it changes nothing.
    Curve widthCurve;
    /// `color` multiplies `gradient`, which runs from the start to the end.
    Color color = Color::white;
    Gradient gradient;

protected:
    /// Adds the points to `points`, in world space.
    virtual void Trace(std::vector<Vector3>& points) const = 0;
    virtual bool isClosed() const { return false; }

private:
    std::optional<Bounds> Measure() const override;
    void Draw(Batcher& batcher) override;

    const std::vector<Vector3>& TracedPoints() const;
    float WidthAt(float fraction) const;
    Vector3 DirectionAt(std::size_t index) const;

    mutable std::vector<Vector3> _points;
};

/// A ribbon through given points.
class LineRenderer final : public RibbonRenderer {
    REFLECTED(LineRenderer, RibbonRenderer);

public:
    std::vector<Vector3> positions;
    /// Otherwise `positions` are in its object's space.
    bool usesWorldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;

private:
    void Trace(std::vector<Vector3>& points) const override;
    bool isClosed() const override { return loop; }
};

/// A ribbon from its object back along the way that it has come.
class TrailRenderer final : public RibbonRenderer {
    REFLECTED(TrailRenderer, RibbonRenderer);

public:
    /// How long a point lasts, in scaled seconds.
    float lifetime = 1;
    /// How far the object moves before another point is left.
    float spacing = 0.1F;
    bool isEmitting = true;

    /// Forgets the way so far, as being disabled does.
    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vector3 position;
        double time = 0;
    };

    void LateUpdate();
    void OnDisable() override;
    void Trace(std::vector<Vector3>& points) const override;

    /// The oldest first.
    std::vector<Mark> _marks;
};

} // namespace Engine
