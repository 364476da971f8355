/*
 * Gathers labels anew each frame and draws them over the rest of the UI. In the layout phase
 * `Collect` opens a root group and fires `onDraw`, whose handlers call the `DebugGui` functions;
 * these fill a list of boxes and a mesh of letters. A painter object then draws both meshes in
 * overlay views. Positions count from the top left until `ToScreen` flips them.
 */
#include "engine/ui/DebugGui.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIMesh.h"

namespace Engine {
namespace {

constexpr Vector2 kLabelPadding{4, 1};

/// From the top left to the screen's own coordinates.
Rect ToScreen(const Rect& area) {
    // On a screen 1080 high, an area at y 10 with a height of 20 ends up at y 1050.
    return {area.x, static_cast<float>(Screen::height()) - area.yMax(), area.width, area.height};
}

/// Collects a frame's labels into meshes.
class DebugLabels final : public System {
    REFLECTED(DebugLabels, System);

public:
    DebugLabels() { RunIn(Phase::Layout, {this, &DebugLabels::Collect}); }

    Event<> onDraw;

    /// Null outside `onDraw`.
    static DebugLabels* collecting() {
        DebugLabels* labels = FindSystem<DebugLabels>();
        // There is an open group only while `Collect` fires the event, so calls at other times do
        // nothing.
        return labels && !labels->_groups.empty() ? labels : nullptr;
    }

    /// Without an `area` it goes into the open group.
    void AddLabel(std::optional<Rect> area, std::string_view text, const GuiStyle& style) {
        _layout.Shape({text, Font::Default()});
        // The format sets no width, so lines do not wrap. A text of 100x20 makes a box of 108x22.
        const Vector2 size = _layout.Break({static_cast<float>(style.fontSize)}) + kLabelPadding * 2;
        // A label with its own area leaves the group as it is; only `Take` makes it grow.
        const Rect box = ToScreen(area ? *area : Take(size));
        _boxes.push_back({box, style.background});
        _layout.Place({box.min() + kLabelPadding, box.size() - kLabelPadding * 2}, Alignment::TopLeft);
        AddText(_letters, _layout, {style.textColor, Color::black, {0.06f, -0.06f}});
    }

    void AddSpace(float pixels) {
        Group& group = _groups.back();
        group.size[group.along] += pixels;
    }

    void BeginGroup(Axis along, const GuiStyle& style) {
        // Taking nothing answers the next free corner without using it up. The index is that of
        // the box added next.
        _groups.push_back({along, Take(Vector2::zero).min(), {}, _boxes.size()});
        // Added ahead of the contents, so that the group's background lies behind theirs. Its area
        // stays empty until `EndGroup` knows the size.
        _boxes.push_back({{}, style.background});
    }

    void EndGroup() {
        // The root group has to stay, as `collecting` and `Take` rely on it; an `EndGroup` too
        // many is ignored.
        if (_groups.size() < 2)
            return;
        // Copied and removed first, so that `Take` below works on the parent. The parent has not
        // grown since `BeginGroup`, so the place it answers begins at the same corner.
        const Group group = _groups.back();
        _groups.pop_back();
        _boxes[group.box].area = ToScreen(Take(group.size));
    }

    void Draw(Batcher& batcher) const {
        // Letters go last, so no background covers a text, not even that of another label.
        _backgrounds.Draw(batcher, nullptr, {});
        _letters.Draw(batcher, nullptr, {});
    }

private:
    struct Group {
        Axis along = Vertical;
        Vector2 corner;
        Vector2 size;
        std::size_t box = 0;
    };

    struct Box {
        Rect area;
        Color color;
    };

    void Collect();

    /// The place of the next thing in the open group, which grows by it.
    Rect Take(Vector2 size) {
        Group& group = _groups.back();
        Vector2 offset;
        // Things line up along one axis, and the other keeps the largest extent. In a vertical
        // group of 100x22, a label of 60x22 gets the offset (0, 22), and the group becomes 100x44.
        offset[group.along] = group.size[group.along];
        group.size = Vector2::Max(group.size, offset + size);
        return {group.corner + offset, size};
    }

    TextLayout _layout;
    std::vector<Group> _groups;
    std::vector<Box> _boxes;
    UIMesh _backgrounds;
    UIMesh _letters;
    Ref<SceneObject> _painter;
};

class DebugLabelPainter final : public Drawable {
    REFLECTED(DebugLabelPainter, Drawable);

    std::optional<SortKey> Place(const View& view) override {
        // The highest layer there is, so that it is drawn after the canvases.
        return view.isOverlay() ? std::optional(SortKey{Math::MaxInt}) : std::nullopt;
    }

    void Draw(Batcher& batcher) override { GetSystem<DebugLabels>().Draw(batcher); }
};

DESCRIBE(DebugLabels) {}
DESCRIBE(DebugLabelPainter) {}

void DebugLabels::Collect() {
    // Cleared here and not after drawing, as the painter needs the meshes until the next
    // collection.
    _boxes.clear();
    _backgrounds.Clear();
    _letters.Clear();
    _groups.emplace_back();
    Guarded(this, [this] { onDraw.Fire(); });
    // Also drops groups that a handler left open, which would otherwise take in the next frame's
    // labels.
    _groups.clear();

    for (const Box& box : _boxes)
        _backgrounds.AddQuad(box.area, box.color);
    // Made when there is first something to draw, and kept alive when scenes change.
    if (!_boxes.empty() && !_painter) {
        _painter = SceneObject::Create("Debug Labels");
        Scenes::Move(*_painter, Scenes::keepAlive());
        _painter->AddComponent<DebugLabelPainter>();
    }
}

} // namespace

Event<>& DebugGui::onDraw() {
    return GetSystem<DebugLabels>().onDraw;
}

void DebugGui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    if (DebugLabels* labels = DebugLabels::collecting())
        labels->AddLabel(area, text, style);
}

void DebugGui::Label(std::string_view text, const GuiStyle& style) {
    if (DebugLabels* labels = DebugLabels::collecting())
        labels->AddLabel(std::nullopt, text, style);
}

void DebugGui::Space(float pixels) {
    if (DebugLabels* labels = DebugLabels::collecting())
        labels->AddSpace(pixels);
}

void DebugGui::BeginVertical(const GuiStyle& style) {
    if (DebugLabels* labels = DebugLabels::collecting())
        labels->BeginGroup(Vertical, style);
}

void DebugGui::BeginHorizontal(const GuiStyle& style) {
    if (DebugLabels* labels = DebugLabels::collecting())
        labels->BeginGroup(Horizontal, style);
}

void DebugGui::EndGroup() {
    if (DebugLabels* labels = DebugLabels::collecting())
        labels->EndGroup();
}

} // namespace Engine
