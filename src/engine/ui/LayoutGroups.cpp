/*
 * Lays out children in a row, a column or a grid. MeasureContent tells the outer layout how much
 * room they ask for; PlaceChildren later divides the room that was really given. Offsets are
 * worked out from the left or the top, and Place turns them into spans of the rectangle. Widths
 * must be placed before heights are asked, because a grid finds its rows from its current width.
 */
#include "engine/ui/LayoutGroups.h"

namespace Engine {

DESCRIBE(LayoutGroup) {
    type.Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_alignment);
}

std::vector<Ref<RectTransform>> LayoutGroup::members() const {
    std::vector<Ref<RectTransform>> members;
    members.reserve(transform().childCount());
    for (const Ref<Transform>& child : transform().children()) {
        if (auto* rect = child->GetComponent<RectTransform>(); rect && Layout::IsInGroup(*rect))
            members.emplace_back(rect);
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const {
    return _padding.Shrink(rectTransform().rect()).size()[axis];
}

// Vertical fractions count upwards, hence the flip: for 100 in a room of 300, a fraction of 1
// gives offset 0, at the top.
float LayoutGroup::AlignedOffset(Axis axis, float size) const {
    const float fraction = FractionsOf(_alignment)[axis];
    return (Room(axis) - size) * (axis == Horizontal ? fraction : 1 - fraction);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) const {
    // Offsets go down from the top but spans go up from the bottom: in a room of 300, a size of 50
    // at offset 20 starts 230 above the lower padding.
    child.SetSpan(axis, _padding.lower()[axis] + (axis == Horizontal ? offset : Room(axis) - offset - size), size);
}

DESCRIBE(LineLayout) {
    type.Field("spacing", &LineLayout::_spacing)
        .Field("expandAlong", &LineLayout::_expandsAlong)
        .Field("expandAcross", &LineLayout::_expandsAcross)
        .Property("spacing", &LineLayout::spacing, &LineLayout::setSpacing);
}

DESCRIBE(HorizontalLayout) {
    type.Attribute(ObjectKey{"row"});
}

DESCRIBE(VerticalLayout) {
    type.Attribute(ObjectKey{"column"});
}

LayoutSize LineLayout::MeasureContent(Axis axis) {
    LayoutSize total;
    // Zero before the first child, so 50 and 70 with a spacing of 10 add up to 130.
    float gap = 0;
    for (const Ref<RectTransform>& child : members()) {
        const LayoutSize size = Layout::Measure(*child, axis);
        total.min = axis == _along ? total.min + gap + size.min : Math::Max(total.min, size.min);
        total.preferred =
            axis == _along ? total.preferred + gap + size.preferred : Math::Max(total.preferred, size.preferred);
        gap = _spacing;
    }
    total.min += padding().total()[axis];
    total.preferred += padding().total()[axis];
    return total;
}

void LineLayout::PlaceChildren(Axis axis) {
    if (axis == _along)
        PlaceAlong();
    else
        PlaceAcross(axis);
}

LayoutSize LineLayout::MeasureChild(const RectTransform& child, Axis axis) const {
    LayoutSize size = Layout::Measure(child, axis);
    // A share given by a layout element is not overwritten here, since giving one makes the size
    // explicit.
    if (!size.isExplicit && (axis == _along ? _expandsAlong : _expandsAcross))
        size.flexible = 1;
    return size;
}

void LineLayout::PlaceAlong() {
    const std::vector<Ref<RectTransform>> children = members();
    std::vector<LayoutSize> sizes;
    sizes.reserve(children.size());
    const float gaps = _spacing * static_cast<float>(std::ssize(children) - 1);
    LayoutSize total{gaps, gaps};
    for (const Ref<RectTransform>& child : children) {
        const LayoutSize& size = sizes.emplace_back(MeasureChild(*child, _along));
        total = {total.min + size.min, total.preferred + size.preferred, total.flexible + size.flexible};
    }

    // All go from their least towards their preferred size together; flexible ones share what is left after that.
    const float growth = Math::InverseLerp(total.min, total.preferred, Room(_along));
    // With 100 to spare, flexible shares of 1 and 3 grow by 25 and 75. With nothing to share out,
    // alignment decides where the line starts.
    const float spare = total.flexible > 0 ? Math::Max(Room(_along) - total.preferred, 0) : 0;
    float offset = AlignedOffset(_along, Math::Lerp(total.min, total.preferred, growth) + spare);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float share = spare > 0 ? spare * sizes[i].flexible / total.flexible : 0;
        const float size = Math::Lerp(sizes[i].min, sizes[i].preferred, growth) + share;
        Place(*children[i], _along, offset, size);
        offset += size + _spacing;
    }
}

void LineLayout::PlaceAcross(Axis axis) {
    const float room = Room(axis);
    for (const Ref<RectTransform>& child : members()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        // The minimum beats the room: where there is 100, a child that needs 120 gets 120 and
        // sticks out.
        const float size = Math::Max(wish.flexible > 0 ? room : Math::Min(wish.preferred, room), wish.min);
        Place(*child, axis, AlignedOffset(axis, size), size);
    }
}

DESCRIBE(GridLayout) {
    type.Attribute(ObjectKey{"grid"})
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns);
}

LayoutSize GridLayout::MeasureContent(Axis axis) {
    const int count = static_cast<int>(members().size());
    const float paddings = padding().total()[axis];
    // How many columns fit depends on the very width being asked for, so a nearly square grid is
    // preferred instead: 10 cells ask for 4 columns.
    if (axis == Horizontal && _columns <= 0)
        return {Extent(axis, 1) + paddings, Extent(axis, Math::CeilToInt(std::sqrt(count))) + paddings};
    const int columns = ColumnsFor(count);
    const float size = Extent(axis, axis == Horizontal ? columns : (count + columns - 1) / columns) + paddings;
    return {size, size};
}

void GridLayout::PlaceChildren(Axis axis) {
    const std::vector<Ref<RectTransform>> cells = members();
    const int count = static_cast<int>(cells.size());
    const int columns = ColumnsFor(count);
    // The grid is aligned as one block, so an unfinished last row still starts at the first
    // column.
    const float start =
        AlignedOffset(axis, Extent(axis, axis == Horizontal ? columns : (count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        const auto steps = static_cast<float>(axis == Horizontal ? i % columns : i / columns);
        Place(*cells[i], axis, start + steps * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

int GridLayout::ColumnsFor(int cellCount) const {
    constexpr float kTolerance = 0.01f;
    // One spacing is added to the room because the last column has none after it: 320 holds three
    // cells of 100 spaced by 10, as 330 / 110 = 3. The tolerance keeps a rounding error from
    // costing a column.
    const int fitting = Math::FloorToInt((Room(Horizontal) + _spacing.x + kTolerance) / (_cellSize.x + _spacing.x));
    // At least 1, so callers can divide by it even without cells; otherwise no more than the cell
    // count, so alignment sees only columns in use.
    return Math::Max(Math::Min(_columns > 0 ? _columns : fitting, cellCount), 1);
}

float GridLayout::Extent(Axis axis, int cellCount) const {
    // Without cells the formula would give minus one spacing, hence the floor of zero.
    return Math::Max(static_cast<float>(cellCount) * (_cellSize + _spacing)[axis] - _spacing[axis], 0);
}

} // namespace Engine
