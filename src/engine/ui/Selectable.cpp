/*
 * Gives a widget its visible state and decides where the arrow keys and the tab key move the
 * selection. The event handlers set or clear flags and then repaint; state() reduces the flags and
 * the lock to a single value, and Show() turns that into a tint and a sprite. Arrow moves score
 * the widgets of the root canvas by position, while tab moves follow the order of the tree. Both
 * leave out widgets that are locked, hidden or covered.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/UIImage.h"

namespace Engine {
namespace {

// Goes through world space, so widgets under different parents can be compared in the units of
// `space`.
Vector2 CenterIn(const Transform& space, const RectTransform& rect) {
    return space.InverseTransformPoint(rect.transform().TransformPoint(Vector3(rect.rect().center()))).xy();
}

} // namespace

DESCRIBE_VALUE(StateColors) {
    type.PublicField("normal", &StateColors::normal)
        .PublicField("highlighted", &StateColors::highlighted)
        .PublicField("pressed", &StateColors::pressed)
        .PublicField("selected", &StateColors::selected)
        .PublicField("disabled", &StateColors::disabled)
        .PublicField("fadeSeconds", &StateColors::fadeSeconds);
}

DESCRIBE_VALUE(StateSprites) {
    type.PublicField("highlighted", &StateSprites::highlighted)
        .PublicField("pressed", &StateSprites::pressed)
        .PublicField("selected", &StateSprites::selected)
        .PublicField("disabled", &StateSprites::disabled);
}

DESCRIBE_ENUM(NavigationMode, Automatic, Explicit, None);

DESCRIBE_VALUE(NavigationLinks) {
    type.PublicField("mode", &NavigationLinks::mode)
        .PublicField("left", &NavigationLinks::left)
        .PublicField("up", &NavigationLinks::up)
        .PublicField("right", &NavigationLinks::right)
        .PublicField("down", &NavigationLinks::down);
}

DESCRIBE(Selectable) {
    type.Attribute(RequiresComponent{&TypeOf<RectTransform>()})
        .Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("colors", &Selectable::_colors)
        .Field("sprites", &Selectable::_sprites)
        .PublicField("navigation", &Selectable::navigation)
        .Property("interactable", &Selectable::interactable, &Selectable::setInteractable)
        .Method("Select", &Selectable::Select);
}

void Selectable::setInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable)
        ShowState();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowInteraction(sceneObject());
}

Selectable::State Selectable::state() const {
    // The order is the priority. A locked widget shows nothing else; a press stays visible when
    // the pointer slides off, since OnPointerExit leaves the down flag alone; and a shown
    // selection hides the highlight.
    if (!IsInteractable())
        return State::Disabled;
    if (_isPointerDown)
        return State::Pressed;
    if (_showsSelection)
        return State::Selected;
    return _isPointerInside ? State::Highlighted : State::Normal;
}

void Selectable::setColors(const StateColors& colors) {
    _colors = colors;
    ShowState();
}

Graphic* Selectable::targetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : GetComponent<Graphic>();
}

UIImage* Selectable::image() const {
    return dynamic_cast<UIImage*>(targetGraphic());
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current())
        system->SetSelectedObject(&sceneObject());
}

Selectable* Selectable::FindNeighbour(MoveDirection direction) const {
    if (navigation.mode == NavigationMode::Automatic)
        return FindNearest(VectorOf(direction));
    // Indexed by the value of the direction, so the links must stand in the order of
    // MoveDirection.
    const std::array links{navigation.left, navigation.up, navigation.right, navigation.down};
    return navigation.mode == NavigationMode::Explicit ? links[static_cast<int>(direction)].Get() : nullptr;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable() && navigation.mode != NavigationMode::None)
        Select();
    // Must come after Select(): OnSelect sets this flag, and a selection made by pointer is not to
    // be shown. The down flag follows the enabled state, so a widget disabled in the meantime does
    // not keep a press that OnDisable has cleared.
    _showsSelection = false;
    _isPointerDown = isActiveAndEnabled();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _isPointerDown = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _isPointerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _isPointerInside = false;
    ShowState();
}

void Selectable::OnSelect() {
    _showsSelection = true;
    ShowState();
}

void Selectable::OnDeselect() {
    _showsSelection = false;
    ShowState();
}

void Selectable::OnMove(MoveDirection direction) {
    if (Selectable* neighbour = FindNeighbour(direction); neighbour && neighbour->isActiveAndEnabled())
        neighbour->Select();
}

void Selectable::OnEnable() {
    const EventSystem* system = EventSystem::current();
    // OnDisable cleared the flag, so a widget that is still the selection when it comes back finds
    // that out here.
    _showsSelection = system && system->selectedObject() == &sceneObject();
    Show(state(), 0);
}

void Selectable::OnDisable() {
    _isPointerInside = _isPointerDown = _showsSelection = false;
    // ShowState() paints nothing unless the widget is active and enabled, so Show() is called
    // directly, without a fade.
    Show(State::Normal, 0);
}

Selectable* Selectable::FindNextInTurn(bool backwards) const {
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        return nullptr;
    const std::vector<Ref<Selectable>> all = canvas->rootCanvas().GetComponentsInChildren<Selectable>();
    const auto here = std::ranges::find(all, this, [](const Ref<Selectable>& other) { return other.Get(); });
    if (here == all.end())
        return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(all.size());
    // Going back adds count - 1 instead of taking 1 away, which keeps the index from becoming
    // negative: among 5 widgets, from index 0, (0 + 4) % 5 is 4. The walk ends when it comes round
    // to this widget.
    const std::ptrdiff_t step = backwards ? count - 1 : 1;
    for (std::ptrdiff_t index = (here - all.begin() + step) % count; all[index] != this;
         index = (index + step) % count) {
        if (all[index]->CanBeNavigatedTo())
            return all[index].Get();
    }
    return nullptr;
}

Selectable* Selectable::FindFirstInTurn(bool backwards) {
    const std::vector<const Canvas*> canvases = Raycaster::CanvasesFromTop();
    for (const Canvas* canvas : canvases) {
        std::vector<Ref<Selectable>> all = canvas->GetComponentsInChildren<Selectable>();
        // Turns the order within a canvas; the topmost canvas is still asked first.
        if (backwards)
            std::ranges::reverse(all);
        const auto first =
            std::ranges::find_if(all, [](const Ref<Selectable>& one) { return one->CanBeNavigatedTo(); });
        if (first != all.end())
            return first->Get();
    }
    return nullptr;
}

bool Selectable::CanBeNavigatedTo() const {
    const auto* canvas = GetComponentInParent<Canvas>();
    // The test for a canvas guards the two that use it. The raycast in IsCovered runs last, for
    // widgets that passed all the rest.
    return IsOperable() && navigation.mode != NavigationMode::None && canvas && canvas->isShown() &&
           !IsCovered(*canvas);
}

// A pointer at its middle would hit something else in front of it, such as the shade under a box that asks a question.
// What lies on it or holds it does not count, nor does a point that hits nothing at all.
bool Selectable::IsCovered(const Canvas& canvas) const {
    const Camera* camera = canvas.eventCamera();
    const Vector3 middle = transform().TransformPoint(Vector3(rectTransform().rect().center()));
    // Without an event camera the world position is used as the screen position.
    const std::optional<UIHit> hit = Raycaster::Topmost((camera ? camera->WorldToScreenPoint(middle) : middle).xy());
    if (!hit || !hit->object)
        return false;
    const Transform& other = hit->object->transform();
    return &other != &transform() && !other.IsChildOf(transform()) && !transform().IsChildOf(other);
}

Selectable* Selectable::FindNearest(Vector2 direction) const {
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        return nullptr;
    const Rect rect = rectTransform().rect();
    // The middle of the side that faces the direction: for a rect 100 wide and 40 high around the
    // origin, moving right starts at (50, 0).
    const Vector2 edge = rect.center() + Vector2::Scale(direction, rect.size() / 2);

    Selectable* nearest = nullptr;
    float bestScore = 0;
    for (const Ref<Selectable>& other : canvas->rootCanvas().GetComponentsInChildren<Selectable>()) {
        // Being near and being straight ahead both count.
        const Vector2 way = CenterIn(transform(), other->rectTransform()) - edge;
        // The distance ahead divided by the square of the whole distance. Moving right, a widget
        // 100 straight ahead scores 100 / 10000 = 0.01, and one at (50, 50) from the edge scores
        // the same, 50 / 5000. What lies behind or exactly sideways cannot beat the starting score
        // of 0; on a tie the earlier one stays.
        const float score = Vector2::Dot(direction, way) / way.sqrMagnitude();
        if (score > bestScore && other != this && other->CanBeNavigatedTo()) {
            bestScore = score;
            nearest = other.Get();
        }
    }
    return nearest;
}

void Selectable::ShowState() {
    if (isActiveAndEnabled())
        Show(state(), _colors.fadeSeconds);
}

void Selectable::Show(State state, float fadeSeconds) const {
    const auto index = static_cast<std::size_t>(state);
    // Both arrays are indexed by State and must keep its order. StateSprites has no entry for the
    // normal state, so an empty reference fills that slot.
    const std::array tints{_colors.normal, _colors.highlighted, _colors.pressed, _colors.selected, _colors.disabled};
    const std::array sprites{Ref<Sprite>(), _sprites.highlighted, _sprites.pressed, _sprites.selected,
                             _sprites.disabled};
    if (Graphic* graphic = targetGraphic())
        graphic->CrossFadeTint(tints[index], fadeSeconds, true);
    if (UIImage* target = image())
        target->setOverrideSprite(sprites[index].Get());
}

} // namespace Engine
