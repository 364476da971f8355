/*
 * Shows the options in front of the rest of the UI and turns a pick into a new value. `Open` puts
 * a clear button under a copy of the list template, fills the copy with one toggle for each option
 * and fits it to the screen. A pick comes through `Choose`, a click outside through the button and
 * a cancel through `DropdownList`; they meet in `Close`, which also runs on disabling. `_list`,
 * `_blocker` and `_viewport` are set while it is open, and `_list` alone decides whether it counts
 * as open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

namespace Engine {
namespace {

constexpr int kListSortingOrder = 30000;
/// Enough to cover the screen from any panel.
constexpr float kBlockerOverhang = 20000;

/// The bottom and the top of `rect` in `space`.
std::pair<float, float> HeightsIn(const Transform& space, const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.worldCorners();
    return {space.InverseTransformPoint(corners[0]).y, space.InverseTransformPoint(corners[1]).y};
}

/// Keeps the selected item of an open list on the screen, and catches the cancel that the items pass up.
class DropdownList final : public Component, public ICancelHandler {
    REFLECTED(DropdownList, Component, ICancelHandler);

public:
    Action<> close;

    void OnCancel() override { close(); }

    /// Moves the list up or down until `part` of it is on the screen; its bottom at least.
    void Reveal(const RectTransform& part) const {
        const Canvas& root = GetComponent<Canvas>()->rootCanvas();
        if (root.mode() == CanvasMode::World)
            return;
        const Rect screen = root.rectTransform().rect();
        const auto [bottom, top] = HeightsIn(root.transform(), part);
        // A positive rise moves the part up. On a screen from -540 to 540, a part from -600 to
        // -300 gives max(60, min(840, 0)) = 60, and one from 500 to 600 gives -60. For a part
        // higher than the screen the outer maximum wins, which keeps the bottom in view.
        const float rise = Math::Max(screen.yMin() - bottom, Math::Min(screen.yMax() - top, 0));
        transform().setPosition(transform().position() + root.transform().TransformVector({0, rise, 0}));
    }

private:
    void LateUpdate() {
        const EventSystem* system = EventSystem::current();
        SceneObject* selected = system ? system->selectedObject() : nullptr;
        // Each change of the selection is acted on once, so the list can then be scrolled away
        // from the selected item.
        if (std::exchange(_revealed, selected) == selected || !selected)
            return;
        if (const auto* item = selected->GetComponent<RectTransform>();
            item && item->transform().IsChildOf(transform()))
            Reveal(*item);
    }

    Ref<SceneObject> _revealed;
};

DESCRIBE(DropdownList) {}

template <class T>
T& GetOrAdd(SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

/// Takes `object` out of the layout and the masks round it, and puts it over the rest of the screen.
void Raise(SceneObject& object, const Canvas& root, int sortingOrder) {
    GetOrAdd<LayoutElement>(object).setIgnoresLayout(true);
    Canvas& canvas = GetOrAdd<Canvas>(object);
    canvas.setOverridesSorting(true);
    canvas.setSortingLayer(root.sortingLayer());
    canvas.setSortingOrder(sortingOrder);
    // The object now has a canvas of its own, and pointers find graphics through canvases that
    // have a ray caster.
    GetOrAdd<GraphicRaycaster>(object);
}

void Remove(SceneObject& object) {
    object.SetActive(false);
    Destroy(object);
}

} // namespace

DESCRIBE(Dropdown) {
    type.Attribute(ObjectKey{"dropdown"})
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("caption", &Dropdown::_caption)
        .Field("list", &Dropdown::_listTemplate)
        .PublicField("onValueChanged", &Dropdown::onValueChanged)
        .Property("value", &Dropdown::value, &Dropdown::setValue);
}

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& option : options)
        AddOption(option);
}

void Dropdown::ClearOptions() {
    // The items of an open list hold positions in `_options`, which are about to go.
    Close();
    _options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::setValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and a value of 2, setting 7 gives 2 again and
    // fires nothing.
    if (_value != before)
        onValueChanged.Fire(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The lower bound comes last, so without options min(value, -1) still ends as 0.
    _value = Math::Max(Math::Min(value, static_cast<int>(_options.size()) - 1), 0);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() const {
    if (_caption)
        _caption->setText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

void Dropdown::Open() {
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (isOpen() || !IsOperable() || !canvas || _options.empty())
        return;
    if (!_listTemplate || !_listTemplate->GetComponentInChildren<Toggle>(Inactive::Include))
        return Log::Error("A dropdown needs a list that holds a toggle.", this);

    AddBlocker(*canvas);
    _list = Instantiate(*_listTemplate, _listTemplate->transform().parent());
    SceneObject& list = _list->sceneObject();
    list.setName("Dropdown List");
    DropdownList& openList = list.AddComponent<DropdownList>();
    openList.close = {this, &Dropdown::Close};
    Raise(list, canvas->rootCanvas(), kListSortingOrder);
    const std::vector<Ref<Toggle>> items = AddItems(*list.GetComponentInChildren<Toggle>(Inactive::Include));
    list.SetActive(true);
    // The new items need a layout pass first, because both the placing and the height check below
    // read sizes.
    Layout::RebuildNow(*_list);
    openList.Reveal(*_list);
    ScrollIfTooLong(canvas->rootCanvas());
    // `LateUpdate` of the list sees this new selection and brings the item into view. The index is
    // good because there are options and the value was clamped to them.
    items[_value]->Select();
}

void Dropdown::Close() {
    const Ref<RectTransform> list = std::exchange(_list, nullptr);
    if (const Ref<SceneObject> blocker = std::exchange(_blocker, nullptr))
        Remove(*blocker);
    if (const Ref<SceneObject> viewport = std::exchange(_viewport, nullptr))
        Remove(*viewport);
    // Closing a dropdown that was not open must not take the selection.
    if (!list)
        return;
    Remove(list->sceneObject());
    // The selected item is going away, so the selection comes back here, unless the dropdown
    // itself is switched off.
    if (isActiveAndEnabled())
        Select();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (_listTemplate)
        _listTemplate->sceneObject().SetActive(false);
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Close();
    Selectable::OnDisable();
}

// It hangs from the dropdown's own canvas, so that hiding that leaves nothing in the way.
void Dropdown::AddBlocker(Canvas& canvas) {
    _blocker = SceneObject::Create("Blocker", &canvas.transform());
    Raise(*_blocker, canvas.rootCanvas(), kListSortingOrder - 1);
    UIImage& image = _blocker->AddComponent<UIImage>();
    // Clear, but still a target for pointers, so it takes the clicks meant for what lies behind.
    image.setColor(Color::clear);
    image.rectTransform().setSizeDelta(Vector2::one * kBlockerOverhang);
    Button& button = _blocker->AddComponent<Button>();
    button.navigation.mode = NavigationMode::None;
    button.onClick.Add(this, &Dropdown::Close);
}

std::vector<Ref<Toggle>> Dropdown::AddItems(Toggle& itemTemplate) {
    std::vector<Ref<Toggle>> items;
    for (int index = 0; index < std::ssize(_options); ++index) {
        Toggle& item = Instantiate(itemTemplate, itemTemplate.transform().parent());
        item.sceneObject().setName(Format("Item {0}", index));
        item.sceneObject().SetActive(true);
        if (auto* label = item.GetComponentInChildren<Text>(Inactive::Include))
            label->setText(_options[index]);
        item.SetIsOnWithoutNotify(index == _value);
        // The new state is ignored: clicking the chosen item turns it off, and that too just
        // closes the list.
        item.onValueChanged.Add(Bind(this, [this, index](bool) { Choose(index); }));
        // Items link to their neighbours alone, so the arrow keys do not lead out of the open
        // list.
        item.navigation = {.mode = NavigationMode::Explicit};
        if (!items.empty()) {
            item.navigation.up = items.back();
            items.back()->navigation.down = item;
        }
        items.emplace_back(item);
    }
    itemTemplate.sceneObject().SetActive(false);
    return items;
}

void Dropdown::Choose(int index) {
    // Closed first, so that listeners of the new value find the list gone and may open it again.
    Close();
    setValue(index);
}

void Dropdown::ScrollIfTooLong(const Canvas& root) {
    RectTransform* parent = _list->parentRect();
    if (!parent || root.mode() == CanvasMode::World)
        return;
    const auto [bottom, top] = HeightsIn(parent->transform(), root.rectTransform());
    if (_list->rect().height <= top - bottom)
        return;

    _viewport = SceneObject::Create("Viewport", &parent->transform());
    _viewport->AddComponent<LayoutElement>().setIgnoresLayout(true);
    // The span starts from the parent's bottom edge: a screen bottom at -700 with a parent whose
    // `yMin` is -20 gives -680.
    _viewport->GetComponent<RectTransform>()->SetSpan(Vertical, bottom - parent->rect().yMin(), top - bottom);
    _list->transform().SetParent(&_viewport->transform());
    _viewport->AddComponent<ScrollView>().setContent(_list.Get());
}

} // namespace Engine
