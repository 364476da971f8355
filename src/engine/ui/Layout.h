#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// What something asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
    /// Whether it was given, as against found from content. A group does not stretch such a size unasked.
    bool isExplicit = false;
};

/// A component whose content has a size: a graphic or a layout group. Heights are asked once widths are set.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    virtual LayoutSize MeasureContent(Axis axis) = 0;
};

/// A component that sizes its own rectangle.
class ILayoutFitter {
public:
    virtual ~ILayoutFitter() = default;
    virtual void Fit(Axis axis) = 0;
};

/// Runs layout groups and fitters, once a frame before drawing and only where something has changed and is shown.
class Layout {
public:
    /// Says that what `rect` asks for, or holds, has changed.
    static void MarkDirty(RectTransform& rect);
    /// Lays out `rect` and everything below it before returning, shown or not.
    static void RebuildNow(RectTransform& rect);
    /// Does now what the frame would do before drawing.
    static void Flush();

    /// What `rect` asks of a layout group: its layout element's wishes, else its own size where it has one, else the
    /// size of its content.
    static LayoutSize Measure(const RectTransform& rect, Axis axis);
    /// Whether a layout group on its parent places it.
    static bool IsInGroup(const RectTransform& rect);

    /// How many layouts have run, to see that a still screen runs none.
    static int rebuildCount();

private:
    friend class Canvas;
    friend class CanvasSystem;
    friend class RectTransform;

    static void MarkResized(RectTransform& rect);
    /// Queues again what was passed over while it was hidden.
    static void Resume(const Transform& root);
    static void RebuildDirty();
    static void Rebuild(RectTransform& root);
    static void Arrange(const Transform& object, Axis axis);
};

/// The base of components whose settings, coming and going affect the layout.
class LayoutComponent : public Component {
    REFLECTED(LayoutComponent, Component);

public:
    RectTransform& rectTransform() const { return *GetComponent<RectTransform>(); }

protected:
    void OnEnable() { MarkDirty(); }
    void OnDisable() { MarkDirty(); }

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value)
            return;
        setting = value;
        MarkDirty();
    }

private:
    void MarkDirty() const;
};

/// Overrides what its object asks of a layout group or a content fitter. A negative size overrides nothing.
class LayoutElement final : public LayoutComponent {
    REFLECTED(LayoutElement, LayoutComponent);

public:
    /// Whether layout groups leave the object alone.
    bool ignoresLayout() const { return _ignoresLayout; }
    void setIgnoresLayout(bool ignores) { Change(_ignoresLayout, ignores); }

    float minWidth() const { return _minWidth; }
    float minHeight() const { return _minHeight; }
    float preferredWidth() const { return _preferredWidth; }
    void setPreferredWidth(float width) { Change(_preferredWidth, width); }
    float preferredHeight() const { return _preferredHeight; }
    void setPreferredHeight(float height) { Change(_preferredHeight, height); }
    float flexibleWidth() const { return _flexibleWidth; }
    float flexibleHeight() const { return _flexibleHeight; }

    /// Whether it gives a preferred or a flexible size.
    bool Sizes(Axis axis) const;
    /// `size` with its overrides.
    LayoutSize Override(LayoutSize size, Axis axis) const;

private:
    bool _ignoresLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

enum class FitAxes { Both, Width, Height };

/// Gives its rectangle the preferred size of its content.
class ContentFitter final : public LayoutComponent, public ILayoutFitter {
    REFLECTED(ContentFitter, LayoutComponent, ILayoutFitter);

public:
    bool Fits(Axis axis) const { return _axes != (axis == Horizontal ? FitAxes::Height : FitAxes::Width); }

    void Fit(Axis axis) override;

private:
    FitAxes _axes = FitAxes::Both;
};

enum class AspectMode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter final : public LayoutComponent, public ILayoutFitter {
    REFLECTED(AspectFitter, LayoutComponent, ILayoutFitter);

public:
    float ratio() const { return _ratio; }

    void Fit(Axis axis) override;

private:
    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;
};

} // namespace Engine
