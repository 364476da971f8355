/*
 * Runs a stack of debug pages whose cells are plain models, and draws the top page from templates.
 * Adding, removing or refreshing an item raises the page's revision; the sheet compares it each
 * frame with the one last drawn, and then rebuilds or refills its rows. Input goes the other way:
 * a control on a row calls the sheet with the item's id, and the sheet finds the model on the
 * current page, changes it and runs its callback. Rows and items are paired by index, so both
 * lists have to stay in step.
 */
#include "uitools/debugsheet/DebugSheet.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

namespace BT::Packages::UITools::Debugging {

DESCRIBE(CellModel) {}
DESCRIBE(LabelCellModel) {}
DESCRIBE(ButtonCellModel) {}
DESCRIBE(ButtonRowCellModel) {}
DESCRIBE(SwitchCellModel) {}
DESCRIBE(SliderCellModel) {}
DESCRIBE(PickerCellModel) {}
DESCRIBE(InputFieldCellModel) {}
DESCRIBE(PageLinkCellModel) {}
DESCRIBE(DebugPage) {}
DESCRIBE(PropertyListDebugPage) {}

DESCRIBE(DebugSheet) {
    type.Field("_body", &DebugSheet::_body)
        .Field("_content", &DebugSheet::_content)
        .Field("_titleText", &DebugSheet::_titleText)
        .Field("_backButton", &DebugSheet::_backButton)
        .Field("_closeButton", &DebugSheet::_closeButton)
        .Field("_labelTemplate", &DebugSheet::_labelTemplate)
        .Field("_buttonTemplate", &DebugSheet::_buttonTemplate)
        .Field("_switchTemplate", &DebugSheet::_switchTemplate)
        .Field("_sliderTemplate", &DebugSheet::_sliderTemplate)
        .Field("_pickerTemplate", &DebugSheet::_pickerTemplate)
        .Field("_inputFieldTemplate", &DebugSheet::_inputFieldTemplate)
        .Field("_pageLinkTemplate", &DebugSheet::_pageLinkTemplate)
        .Field("_buttonRowTemplate", &DebugSheet::_buttonRowTemplate)
        .Field("_rowButtonTemplate", &DebugSheet::_rowButtonTemplate);
    type.Method("PopPage", &DebugSheet::PopPage).Method("Hide", &DebugSheet::Hide).Method("Show", &DebugSheet::Show);
}

// The picker.

void PickerCellModel::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // The choice is kept by position, not by text. With index 2 active, three new options keep it
    // at 2, while two options put it back to 0.
    if (_activeOptionIndex < 0 || _activeOptionIndex >= static_cast<int>(_options.size()))
        _activeOptionIndex = 0;
}

void PickerCellModel::setActiveOptionIndex(int index) {
    // An empty list also gives 0 here, because `clamp` needs an upper bound that isn't below the
    // lower one. With three options, an index of 7 becomes 2.
    const int last = std::max(static_cast<int>(_options.size()) - 1, 0);
    _activeOptionIndex = std::clamp(index, 0, last);
}

std::string PickerCellModel::activeOption() const {
    if (_options.empty())
        return {};
    return _options[static_cast<std::size_t>(_activeOptionIndex)];
}

void PickerCellModel::ConfirmNext() {
    if (_options.empty())
        return;
    // Wraps around: with three options, index 2 is followed by (2 + 1) % 3 = 0. The check above
    // also keeps the divisor from being zero.
    Confirm((_activeOptionIndex + 1) % static_cast<int>(_options.size()));
}

void PickerCellModel::Confirm(int index) {
    if (_options.empty())
        return;
    // Set before the event, so that listeners find the new choice in the model too. They receive
    // the clamped index, and the event fires even if the choice is the same as before.
    setActiveOptionIndex(index);
    onConfirmed.Fire(_activeOptionIndex);
}

// Pages.

DebugPage::~DebugPage() = default;

Routine DebugPage::Initialize() {
    co_return;
}

void DebugPage::Update(float) {}

Routine DebugPage::Cleanup() {
    co_return;
}

int DebugPage::AddItem(Shared<CellModel> model, int priority) {
    // Ids count up and a removed one isn't handed out again here, so an id held by a caller or a
    // row's handler doesn't come to mean another item.
    const int id = _nextId++;
    // Higher priorities first; equal ones in the order they came.
    auto at = std::find_if(_items.begin(), _items.end(), [&](const Item& item) { return item.priority < priority; });
    // `at` is the first item of a lower priority, or the end. With priorities 5, 5 and 0 in the
    // list, a new 5 goes in at index 2, behind its equals.
    _items.insert(at, Item{id, priority, std::move(model)});
    ++_revision;
    return id;
}

int DebugPage::AddLabel(std::string text, std::optional<std::string> subText, std::optional<Color> textColor,
                        std::optional<Color> subTextColor, int priority) {
    Shared<LabelCellModel> cell = MakeShared<LabelCellModel>();
    cell->text = std::move(text);
    cell->subText = std::move(subText);
    cell->textColor = textColor;
    cell->subTextColor = subTextColor;
    return AddItem(cell, priority);
}

int DebugPage::AddButton(std::string text, std::optional<std::string> subText, Action<> onClicked,
                         std::optional<Color> textColor, std::optional<Color> subTextColor, int priority) {
    Shared<ButtonCellModel> cell = MakeShared<ButtonCellModel>();
    cell->text = std::move(text);
    cell->subText = std::move(subText);
    cell->onClicked = std::move(onClicked);
    cell->textColor = textColor;
    cell->subTextColor = subTextColor;
    return AddItem(cell, priority);
}

int DebugPage::AddButtonRow(std::vector<Shared<ButtonCellModel>> buttons, int priority) {
    Shared<ButtonRowCellModel> cell = MakeShared<ButtonRowCellModel>();
    cell->buttons = std::move(buttons);
    return AddItem(cell, priority);
}

int DebugPage::AddSwitch(bool value, std::string text, std::optional<std::string> subText, Action<bool> onValueChanged,
                         int priority) {
    Shared<SwitchCellModel> cell = MakeShared<SwitchCellModel>();
    cell->value = value;
    cell->text = std::move(text);
    cell->subText = std::move(subText);
    cell->onValueChanged = std::move(onValueChanged);
    return AddItem(cell, priority);
}

int DebugPage::AddSlider(float value, float minValue, float maxValue, std::string text,
                         std::optional<std::string> subText, Action<float> onValueChanged, bool wholeNumbers,
                         std::string valueTextFormat, int priority) {
    Shared<SliderCellModel> cell = MakeShared<SliderCellModel>();
    cell->minValue = minValue;
    cell->maxValue = maxValue;
    // The bounds may come in reverse, and `clamp` needs the lower one first. A value of 12 on a
    // slider from 10 to 0 is stored as 10.
    cell->value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    cell->text = std::move(text);
    cell->subText = std::move(subText);
    cell->onValueChanged = std::move(onValueChanged);
    cell->wholeNumbers = wholeNumbers;
    cell->valueTextFormat = std::move(valueTextFormat);
    return AddItem(cell, priority);
}

int DebugPage::AddPicker(Shared<PickerCellModel> picker, int priority) {
    return AddItem(std::move(picker), priority);
}

int DebugPage::AddInputField(std::string value, std::string text, std::optional<std::string> subText,
                             Action<std::string> onValueChanged, int priority) {
    Shared<InputFieldCellModel> cell = MakeShared<InputFieldCellModel>();
    cell->value = std::move(value);
    cell->text = std::move(text);
    cell->subText = std::move(subText);
    cell->onValueChanged = std::move(onValueChanged);
    return AddItem(cell, priority);
}

// Stores only the means to open the page. `make` runs when the link is tapped, and `onLoad` then
// gets the new page before its `Initialize` starts.
int DebugPage::AddPageLink(std::string text, std::function<Own<DebugPage>()> make, Action<DebugPage&> onLoad,
                           std::optional<std::string> subText, std::optional<std::string> titleOverride, int priority) {
    Shared<PageLinkCellModel> cell = MakeShared<PageLinkCellModel>();
    cell->text = std::move(text);
    cell->make = std::move(make);
    cell->onLoad = std::move(onLoad);
    cell->subText = std::move(subText);
    cell->titleOverride = std::move(titleOverride);
    return AddItem(cell, priority);
}

// Searches from the front, since the list is ordered by priority and not by id. An unknown id
// gives an empty result, which callers have to expect: the item may have been removed in the
// meantime.
Shared<CellModel> DebugPage::GetItem(int id) const {
    for (const Item& item : _items) {
        if (item.id == id)
            return item.model;
    }
    return {};
}

void DebugPage::RefreshCellAt(int id) {
    if (!GetItem(id))
        return;
    // The raised revision is what brings the redraw, and that refills all rows of the page, not
    // just this one. Call this after changing a model directly, because such a change leaves the
    // revision as it was.
    _refreshed.push_back(id);
    ++_revision;
}

void DebugPage::RemoveItem(int id) {
    std::erase_if(_items, [id](const Item& item) { return item.id == id; });
    // Raised for an unknown id as well, which costs no more than a redraw.
    ++_revision;
}

std::vector<int> DebugPage::TakeRefreshedIds() {
    // Leaves an empty list behind, so each request is handed out once.
    return std::exchange(_refreshed, {});
}

// The property list.

std::string PropertyListDebugPage::Title() const {
    return targetType().name();
}

// Makes one label for each wanted member: public properties, and public fields if the page
// includes them, less the ignored names. `_rows` ties the item's id to the member, so that later
// updates needn't search the type again.
Routine PropertyListDebugPage::Initialize() {
    const std::vector<std::string> ignored = ignoredPropertyNames();
    const std::vector<std::string> updated = updatedPropertyNames();
    for (const Member* member : targetType().members()) {
        const bool wanted =
            member->kind == MemberKind::Property || (includesFields() && member->kind == MemberKind::Field);
        if (!wanted || !member->isPublic || std::ranges::find(ignored, member->name) != ignored.end())
            continue;
        Shared<LabelCellModel> cell = MakeShared<LabelCellModel>();
        cell->text = std::string(member->name);
        const Row row{AddItem(cell), member, std::ranges::find(updated, member->name) != updated.end()};
        _rows.push_back(row);
        // Read once here for all rows, since those whose name isn't in the updated list are not
        // read again by `Update`.
        ReadRow(row);
    }
    co_return;
}

void PropertyListDebugPage::Update(float) {
    for (const Row& row : _rows) {
        if (row.updated)
            ReadRow(row);
    }
}

void PropertyListDebugPage::ReadRow(const Row& row) {
    const Shared<CellModel> cell = GetItem(row.id);
    // The item can have been removed from the page while its entry in `_rows` remains.
    if (!cell)
        return;
    std::string value = "[null]";
    // Asked for at each reading, so the rows follow a target that changes. Static members are read
    // without one; for the others a missing target shows as `[null]`.
    const Ref<Object> target = targetObject();
    if (row.member->isStatic) {
        value = row.member->Get({}).ToString();
    } else if (target) {
        value = row.member->Get(Instance(*target)).ToString();
    }
    // A refresh redraws the whole page, so an unchanged value stops here. A cell that has no text
    // yet counts as different, which lets the first reading through.
    if (cell->subText != value) {
        cell->subText = std::move(value);
        RefreshCellAt(row.id);
    }
}

// The sheet.

void DebugSheet::PushPage(Own<DebugPage> page, std::optional<std::string> titleOverride) {
    // Taken before `page` is moved from. The move hands over ownership and leaves the object where
    // it is, so the reference stays good.
    DebugPage& pushed = *page;
    pushed._sheet = this;
    pushed._titleOverride = std::move(titleOverride);
    _pages.push_back(std::move(page));
    // The page already has its sheet and title and is on top of the stack, so `Initialize` can
    // rely on all three. `DidPushEnter` doesn't wait for it: a routine that pauses is still
    // unfinished at that point.
    StartRoutine(pushed.Initialize());
    pushed.DidPushEnter();
    // Forgets what was drawn, so that a revision that happens to equal the last page's can't
    // suppress the redraw.
    _drawnRevision = -1;
}

void DebugSheet::PopPage() {
    // The root page stays, so this does nothing when it is the only one.
    if (_pages.size() <= 1)
        return;
    Own<DebugPage> popped = std::move(_pages.back());
    _pages.pop_back();
    // The page goes once its clean-up has run; a clean-up that waits keeps it until then.
    RoutineHandle cleanup = StartRoutine(popped->Cleanup());
    _retired.push_back({std::move(popped), std::move(cleanup)});
    _drawnRevision = -1;
}

void DebugSheet::PopToRoot() {
    // Each round takes one page off, and `PopPage` acts whenever more than one is left, so the
    // loop ends at the root. Every page popped gets its own clean-up.
    while (_pages.size() > 1)
        PopPage();
}

Ref<DebugPage> DebugSheet::currentPage() const {
    if (_pages.empty())
        return {};
    return _pages.back().Get();
}

void DebugSheet::Show() {
    _isShown = true;
    if (_body)
        _body->SetActive(true);
    // Has the page drawn again even if its revision stood still while the sheet was hidden.
    _drawnRevision = -1;
}

void DebugSheet::Hide() {
    // Stops the drawing only. The current page is still updated each frame, and retired pages are
    // still dropped.
    _isShown = false;
    // Only the body: the build routines and clean-ups of the pages run on this object.
    if (_body)
        _body->SetActive(false);
}

namespace {

template <class T>
Shared<T> As(const Shared<CellModel>& model) {
    // `static_cast` checks nothing itself, so the reflected type is tested first. A null model and
    // one of another type both give an empty result, which lets callers test and cast in one step.
    if (model && model->runtimeType().IsA(TypeOf<T>()))
        return Shared<T>(static_cast<T*>(model.Get()));
    return {};
}

} // namespace

void DebugSheet::Tap(int id) {
    const Ref<DebugPage> page = currentPage();
    if (!page)
        return;
    // Holding a share of the model keeps it alive through its callback, even if that callback
    // removes the item from the page. Labels, sliders and input fields match no branch below, so a
    // tap on them does nothing.
    const Shared<CellModel> model = page->GetItem(id);
    if (!model || !model->interactable)
        return;
    if (const Shared<ButtonCellModel> button = As<ButtonCellModel>(model)) {
        if (button->onClicked)
            button->onClicked();
    } else if (const Shared<SwitchCellModel> toggle = As<SwitchCellModel>(model)) {
        // Flipped before the callback, so that code reading the model from there sees the same
        // value as the argument.
        toggle->value = !toggle->value;
        if (toggle->onValueChanged)
            toggle->onValueChanged(toggle->value);
        page->RefreshCellAt(id);
    } else if (const Shared<PickerCellModel> picker = As<PickerCellModel>(model)) {
        picker->ConfirmNext();
        page->RefreshCellAt(id);
    } else if (const Shared<PageLinkCellModel> link = As<PageLinkCellModel>(model)) {
        if (!link->make)
            return;
        Own<DebugPage> opened = link->make();
        if (!opened)
            return;
        // Comes before the push, so that the page can be given its data ahead of `Initialize`. A
        // link without `make`, or one whose `make` returns nothing, leaves the stack as it is.
        if (link->onLoad)
            link->onLoad(*opened);
        PushPage(std::move(opened), link->titleOverride);
    }
}

void DebugSheet::Tap(int id, int buttonIndex) {
    const Ref<DebugPage> page = currentPage();
    const Shared<ButtonRowCellModel> row =
        page ? As<ButtonRowCellModel>(page->GetItem(id)) : Shared<ButtonRowCellModel>();
    // The index comes from a button made earlier, so it is checked against the list as it is now.
    // The row and the button must both be interactable: switching off the row blocks all its
    // buttons.
    if (!row || !row->interactable || buttonIndex < 0 || buttonIndex >= static_cast<int>(row->buttons.size()))
        return;
    const Shared<ButtonCellModel>& button = row->buttons[static_cast<std::size_t>(buttonIndex)];
    if (button && button->interactable && button->onClicked)
        button->onClicked();
}

void DebugSheet::ChangeValue(int id, float value) {
    const Ref<DebugPage> page = currentPage();
    const Shared<SliderCellModel> slider = page ? As<SliderCellModel>(page->GetItem(id)) : Shared<SliderCellModel>();
    if (!slider || !slider->interactable)
        return;
    value =
        std::clamp(value, std::min(slider->minValue, slider->maxValue), std::max(slider->minValue, slider->maxValue));
    // Rounded after clamping, with halves going away from zero. On a slider from 0 to 10, 12.7 is
    // first cut to 10 and stays there, while 2.5 becomes 3.
    if (slider->wholeNumbers)
        value = std::round(value);
    slider->value = value;
    if (slider->onValueChanged)
        slider->onValueChanged(value);
    // Brings the control and its value text into line with the stored number, which may differ
    // from the one sent in.
    page->RefreshCellAt(id);
}

void DebugSheet::ChangeText(int id, std::string text, bool endEdit) {
    const Ref<DebugPage> page = currentPage();
    const Shared<InputFieldCellModel> field =
        page ? As<InputFieldCellModel>(page->GetItem(id)) : Shared<InputFieldCellModel>();
    if (!field || !field->interactable)
        return;
    // No refresh is asked for, because the control that reported the text already shows it.
    field->value = std::move(text);
    if (field->onValueChanged)
        field->onValueChanged(field->value);
    // Passes on the model's text and not the argument, which has been moved from.
    if (endEdit && field->onEndEdit)
        field->onEndEdit(field->value);
}

void DebugSheet::Update() {
    // A popped page is kept until its clean-up stops waiting; without a handle there is nothing to
    // wait for. This comes before the check for a current page, so it doesn't depend on there
    // being one.
    std::erase_if(_retired, [](const Retired& retired) { return !retired.cleanup || !retired.cleanup->keepWaiting(); });
    const Ref<DebugPage> page = currentPage();
    if (!page)
        return;
    // Unscaled time lets pages run on while the game is paused by its time scale. Updating before
    // the redraw means that what a page changes here is drawn in the same frame.
    page->Update(Time::unscaledDeltaTime());
    if (_isShown)
        Redraw();
}

// Drawing.

namespace {

Text* TextAt(SceneObject& row, std::string_view path) {
    // A missing object and an object without a text both give null, so a template may leave the
    // part out.
    Transform* found = row.transform().Find(path);
    return found ? found->sceneObject().GetComponent<Text>() : nullptr;
}

void SetText(SceneObject& row, std::string_view path, const std::optional<std::string>& text,
             const std::optional<Color>& color) {
    Transform* found = row.transform().Find(path);
    if (!found)
        return;
    // An absent text hides the object, while an empty string leaves it active with nothing in it.
    found->sceneObject().SetActive(text.has_value());
    if (Text* label = found->sceneObject().GetComponent<Text>()) {
        label->setText(text.value_or(""));
        // Without a colour the label keeps its present one, which is the template's unless an
        // earlier drawing set another.
        if (color)
            label->setColor(*color);
    }
}

} // namespace

void DebugSheet::Redraw() {
    const Ref<DebugPage> page = currentPage();
    if (!_content || !page)
        return;
    if (page != _drawnPage || page->revision() != _drawnRevision) {
        // Rows are made anew only for another page or another number of items. Otherwise they are
        // refilled in place, so a slider being dragged isn't destroyed by the refresh that its own
        // change asks for.
        if (page != _drawnPage || page->items().size() != _rows.size())
            Rebuild();
        for (std::size_t i = 0; i < page->items().size() && i < _rows.size(); ++i) {
            // An empty entry stands for an item that had no template. It is skipped, but still
            // holds its index.
            if (_rows[i])
                DrawCell(page->items()[i], *_rows[i]);
        }
        // The ids aren't needed, since all rows have just been filled. Taking them keeps the list
        // from growing.
        page->TakeRefreshedIds();
        _drawnRevision = page->revision();
        _drawnPage = page;
    }
}

void DebugSheet::Rebuild() {
    for (const Ref<SceneObject>& row : _rows) {
        if (row)
            DestroyNow(row);
    }
    _rows.clear();
    const Ref<DebugPage> page = currentPage();
    if (_titleText)
        _titleText->setText(page->shownTitle());
    // Shown only when `PopPage` would have something to pop.
    if (_backButton)
        _backButton->sceneObject().SetActive(_pages.size() > 1);
    for (const DebugPage::Item& item : page->items()) {
        const CellModel& model = *item.model;
        // Copied so that the handlers below capture a number. A reference to the item could dangle
        // once the page's list changes.
        const int id = item.id;
        if (const auto* buttons = dynamic_cast<const ButtonRowCellModel*>(&model)) {
            if (!_buttonRowTemplate || !_rowButtonTemplate) {
                // The empty entry keeps later rows at the same index as their items.
                _rows.emplace_back();
                continue;
            }
            SceneObject& row = Instantiate(*_buttonRowTemplate, &_content->transform());
            // A template may be kept inactive in the scene, and a copy starts out in the same
            // state.
            row.SetActive(true);
            _rows.emplace_back(&row);
            // Each handler captures its own `i`. `DrawCell` pairs the row's children with the
            // buttons by this index, so a child already present in the row template would shift
            // the pairing.
            for (std::size_t i = 0; i < buttons->buttons.size(); ++i) {
                SceneObject& view = Instantiate(*_rowButtonTemplate, &row.transform());
                view.SetActive(true);
                if (Button* button = view.GetComponentInChildren<Button>())
                    button->onClick.Add(Bind(this, [this, id, i] { Tap(id, static_cast<int>(i)); }));
            }
            continue;
        }
        // Chosen by reflected type, so a type derived from one of these gets its base's template.
        // Whatever matches none, such as a page's own kind of cell, is drawn as a label.
        Ref<SceneObject> original;
        if (model.runtimeType().IsA(TypeOf<ButtonCellModel>()))
            original = _buttonTemplate;
        else if (model.runtimeType().IsA(TypeOf<SwitchCellModel>()))
            original = _switchTemplate;
        else if (model.runtimeType().IsA(TypeOf<SliderCellModel>()))
            original = _sliderTemplate;
        else if (model.runtimeType().IsA(TypeOf<PickerCellModel>()))
            original = _pickerTemplate;
        else if (model.runtimeType().IsA(TypeOf<InputFieldCellModel>()))
            original = _inputFieldTemplate;
        else if (model.runtimeType().IsA(TypeOf<PageLinkCellModel>()))
            original = _pageLinkTemplate;
        else
            original = _labelTemplate;
        if (!original) {
            _rows.emplace_back();
            continue;
        }
        SceneObject& row = Instantiate(*original, &_content->transform());
        row.SetActive(true);
        _rows.emplace_back(&row);
        if (Button* button = row.GetComponentInChildren<Button>()) {
            button->onClick.Add(Bind(this, [this, id] { Tap(id); }));
        }
        if (Engine::Toggle* toggle = row.GetComponentInChildren<Engine::Toggle>()) {
            toggle->onValueChanged.Add(Bind(this, [this, id](bool isOn) {
                const Ref<DebugPage> shown = currentPage();
                const Shared<SwitchCellModel> cell =
                    shown ? As<SwitchCellModel>(shown->GetItem(id)) : Shared<SwitchCellModel>();
                // `Tap` flips the value, so it may run only when the control and the model differ.
                // If both were already true, a tap would turn the model to false.
                if (cell && cell->value != isOn)
                    Tap(id);
            }));
        }
        if (Slider* slider = row.GetComponentInChildren<Slider>())
            slider->onValueChanged.Add(Bind(this, [this, id](float value) { ChangeValue(id, value); }));
        if (InputField* field = row.GetComponentInChildren<InputField>()) {
            field->onValueChanged.Add(Bind(this, [this, id](const std::string& text) { ChangeText(id, text, false); }));
            // Calls `onEndEdit` directly. Going through `ChangeText` would store the text again
            // and fire `onValueChanged` once more for the same edit.
            field->onEndEdit.Add(Bind(this, [this, id](const std::string& text) {
                const Ref<DebugPage> shown = currentPage();
                const Shared<InputFieldCellModel> cell =
                    shown ? As<InputFieldCellModel>(shown->GetItem(id)) : Shared<InputFieldCellModel>();
                if (cell && cell->onEndEdit)
                    cell->onEndEdit(text);
            }));
        }
    }
}

void DebugSheet::DrawCell(const DebugPage::Item& item, SceneObject& row) {
    const CellModel& model = *item.model;
    if (const auto* buttons = dynamic_cast<const ButtonRowCellModel*>(&model)) {
        // The list of buttons can change after the row was made, so neither the list nor the row's
        // children may be overrun.
        const int count = std::min(static_cast<int>(buttons->buttons.size()), row.transform().childCount());
        for (int i = 0; i < count; ++i) {
            if (const Shared<ButtonCellModel>& button = buttons->buttons[static_cast<std::size_t>(i)])
                DrawCell({item.id, item.priority, button}, row.transform().GetChild(i).sceneObject());
        }
        return;
    }
    SetText(row, "Text", model.text, model.textColor);
    SetText(row, "SubText", model.subText, model.subTextColor);
    if (Transform* icon = row.transform().Find("Icon")) {
        icon->sceneObject().SetActive(static_cast<bool>(model.icon));
        if (UIImage* image = icon->sceneObject().GetComponent<UIImage>()) {
            image->setSprite(model.icon.Get());
            if (model.iconColor)
                image->setColor(*model.iconColor);
        }
    }
    if (Selectable* control = row.GetComponentInChildren<Selectable>())
        control->setInteractable(model.interactable);
    if (const auto* toggle = dynamic_cast<const SwitchCellModel*>(&model)) {
        // Set without notifying, as are the slider's value and the field's text below. Otherwise
        // drawing would come back through the handlers as if the user had made the change.
        if (Engine::Toggle* view = row.GetComponentInChildren<Engine::Toggle>())
            view->SetIsOnWithoutNotify(toggle->value);
    } else if (const auto* slider = dynamic_cast<const SliderCellModel*>(&model)) {
        if (Slider* view = row.GetComponentInChildren<Slider>()) {
            // The range goes first because a slider limits its value to it. With 0 to 1 still in
            // place, a value of 50 would be cut to 1.
            view->SetRange(slider->minValue, slider->maxValue);
            view->setWholeNumbers(slider->wholeNumbers);
            view->SetValueWithoutNotify(slider->value);
        }
        if (Text* value = TextAt(row, "Value"))
            value->setText(Format(slider->valueTextFormat, slider->value));
    } else if (const auto* picker = dynamic_cast<const PickerCellModel*>(&model)) {
        if (Text* value = TextAt(row, "Value"))
            value->setText(picker->options().empty() ? "Empty" : picker->activeOption());
    } else if (const auto* field = dynamic_cast<const InputFieldCellModel*>(&model)) {
        if (InputField* view = row.GetComponentInChildren<InputField>()) {
            // A field in use is left alone, so that a redraw caused by another cell doesn't
            // replace the text under the user's cursor. Equal text is skipped too.
            if (!view->isFocused() && view->text() != field->value)
                view->SetTextWithoutNotify(field->value);
        }
    }
}

} // namespace BT::Packages::UITools::Debugging
