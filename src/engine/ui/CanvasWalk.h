#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {

/// Goes through the enabled graphics of a canvas that is sorted apart, from the back to the front. Internal to the UI.
class CanvasWalk {
public:
    /// What a graphic inherits from the objects above it.
    struct Context {
        const Canvas* canvas = nullptr;
        float alpha = 1;
        bool blocksRaycasts = true;
        /// In the space of the canvas that is being walked.
        std::optional<Rect> clip;
    };

    explicit CanvasWalk(const Canvas& canvas) : _canvas(canvas) {}
    virtual ~CanvasWalk() = default;

    void Run();

protected:
    /// It must leave the hierarchy as it is.
    virtual void Visit(Graphic& graphic, const Context& context) = 0;

    const Canvas& canvas() const { return _canvas; }
    /// From the space of `object` to that of the canvas.
    Matrix4 ToCanvas(const Transform& object);

private:
    static Context ContextBelow(const Transform* object);
    static void Apply(const CanvasGroup* group, Context& context);
    void Enter(const Transform& object, Context context);
    void Clip(const RectTransform& mask, Context& context);

    const Canvas& _canvas;
    std::optional<Matrix4> _worldToCanvas;
};

} // namespace Engine
