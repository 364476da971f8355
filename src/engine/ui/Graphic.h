#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

/// Something that a canvas draws in a rectangle, and that pointers hit there. One for each object.
///
/// A graphic of your own overrides `BuildMesh`, and calls `MarkMeshDirty` when what it shows has changed.
class Graphic : public Component {
    REFLECTED(Graphic, Component);

public:
    Color color() const { return _color; }
    void setColor(Color color);
    /// Null for the standard one.
    virtual Material* material() const;
    virtual void setMaterial(Material* material);
    /// What it is drawn with.
    virtual Material* materialForRendering() const { return Graphic::material(); }
    bool isRaycastTarget() const { return _isRaycastTarget; }
    void setIsRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    /// Multiplies the finished mesh; white at first. Widgets show their states with it, and fades change it.
    Color tint() const;
    void setTint(Color tint) { CrossFadeTint(tint, 0); }
    float tintAlpha() const { return tint().a; }
    void setTintAlpha(float alpha) { CrossFadeAlpha(alpha, 0); }
    /// Each moves the tint evenly from where it is, and replaces a fade that is under way.
    void CrossFadeTint(Color target, float seconds, bool ignoreTimeScale = false);
    void CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale = false);

    RectTransform& rectTransform() const;
    /// The nearest on or above its object, enabled or not; or null.
    Canvas* canvas() const;

    /// Has the mesh built again before it is next drawn. A change of size or colour does so by itself.
    void MarkMeshDirty() { _isMeshDirty = true; }
    /// In the rectangle's space, and up to date.
    const UIMesh& mesh();

protected:
    /// Adds its triangles to `mesh`, which is empty.
    virtual void BuildMesh(UIMesh& mesh) = 0;
    /// Whether something outside it has made the mesh useless.
    virtual bool IsMeshStale() const { return false; }

    virtual void OnEnable();
    virtual void OnDisable();

    /// Marks the mesh and the layout as dirty.
    void MarkContentDirty();

private:
    struct Fade {
        Color from = Color::white;
        Color to = Color::white;
        double start = 0;
        float seconds = 0;
        bool ignoresTimeScale = false;

        double now() const;
    };

    Color _color = Color::white;
    Ref<Material> _material;
    bool _isRaycastTarget = true;

    Fade _fade;
    UIMesh _mesh;
    Rect _meshRect;
    bool _isMeshDirty = true;
};

} // namespace Engine
