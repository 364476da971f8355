#pragma once

#include "engine/text/Alignment.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// Places the active children of its object.
class LayoutGroup : public LayoutComponent, public ILayoutContent {
    REFLECTED(LayoutGroup, LayoutComponent, ILayoutContent);

public:
    Insets padding() const { return _padding; }
    /// Where the children go when they leave room.
    Alignment alignment() const { return _alignment; }
    void setAlignment(Alignment alignment) { Change(_alignment, alignment); }

    virtual void PlaceChildren(Axis axis) = 0;

protected:
    /// The children that it places, in order.
    std::vector<Ref<RectTransform>> members() const;
    /// The size inside the padding.
    float Room(Axis axis) const;
    /// How far from the left or the top of the room something of that size is aligned.
    float AlignedOffset(Axis axis, float size) const;
    /// `offset` counts from the left or the top of the room.
    void Place(RectTransform& child, Axis axis, float offset, float size) const;

private:
    Insets _padding;
    Alignment _alignment = Alignment::TopLeft;
};

/// A row or a column. A child with a size of its own keeps it; any other takes what its content asks for along the
/// line, and the whole room across it.
class LineLayout : public LayoutGroup {
    REFLECTED(LineLayout, LayoutGroup);

public:
    float spacing() const { return _spacing; }
    void setSpacing(float spacing) { Change(_spacing, spacing); }

    LayoutSize MeasureContent(Axis axis) override;
    void PlaceChildren(Axis axis) override;

protected:
    explicit LineLayout(Axis along) : _along(along) {}

private:
    LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
    void PlaceAlong();
    void PlaceAcross(Axis axis);

    Axis _along;
    float _spacing = 0;
    bool _expandsAlong = false;
    bool _expandsAcross = true;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
    REFLECTED(HorizontalLayout, LineLayout);

    HorizontalLayout() : LineLayout(Horizontal) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
    REFLECTED(VerticalLayout, LineLayout);

    VerticalLayout() : LineLayout(Vertical) {}
};

/// Equal cells, row after row from the top left.
class GridLayout final : public LayoutGroup {
    REFLECTED(GridLayout, LayoutGroup);

public:
    Vector2 cellSize() const { return _cellSize; }
    Vector2 spacing() const { return _spacing; }
    void setSpacing(Vector2 spacing) { Change(_spacing, spacing); }
    /// 0 for as many as fit.
    int columns() const { return _columns; }
    void setColumns(int columns) { Change(_columns, columns); }

    LayoutSize MeasureContent(Axis axis) override;
    void PlaceChildren(Axis axis) override;

private:
    int ColumnsFor(int cellCount) const;
    float Extent(Axis axis, int cellCount) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    int _columns = 0;
};

} // namespace Engine
