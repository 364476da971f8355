/*
 * Binds pooled views to the items of debug menus and widgets, and unbinds them when they are put
 * away. A view is claimed from a pool, moved under its container and initialised with its item;
 * Return later drops the item and any listeners before the object goes back to the pool.
 * MenuUI::PresentMenu runs this cycle for a whole menu, while ComplexButtonUI and WidgetUI run a
 * smaller one for their input fields and lines. Clicks go from a view to its item, or to the
 * overlay when another menu is wanted. Colours and pool parents come from the existing
 * DebugOverlay, which may be absent, so its users check for it first.
 */
#include "framework/debug/DebugMenuViews.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "framework/core/MenuComponents.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/TransformExtensions.h"
#include "framework/debug/DebugMenu.h"
#include "framework/debug/DebugOverlay.h"

namespace BrindleTools::Debugging::Menus {

// The descriptions cover references to templates and scene objects only. The bound item, the lists
// of claimed views and the pools are run-time state and stay out. Field names are plain strings,
// so renaming a member does not rename its field.
DESCRIBE(DebugObjectUI) {}
DESCRIBE(MenuItemUI) {}
DESCRIBE(MenuButtonUI) {
    type.Field("_subMenuButton", &MenuButtonUI::_subMenuButton)
        .Field("_subMenuButtonText", &MenuButtonUI::_subMenuButtonText);
}
DESCRIBE(LabelUI) {
    type.Field("_labelText", &LabelUI::_labelText).Field("_memberValueText", &LabelUI::_memberValueText);
}
DESCRIBE(SimpleButtonUI) {
    type.Field("_button", &SimpleButtonUI::_button).Field("_buttonText", &SimpleButtonUI::_buttonText);
}
DESCRIBE(InputUI) {
    type.Field("_parameterText", &InputUI::_parameterText);
}
DESCRIBE(BoolInputUI) {
    type.Field("_toggle", &BoolInputUI::_toggle);
}
DESCRIBE(TextInputUI) {
    type.Field("_inputField", &TextInputUI::_inputField);
}
DESCRIBE(IntInputUI) {}
DESCRIBE(FloatInputUI) {}
DESCRIBE(StringInputUI) {}
DESCRIBE(ComplexButtonUI) {
    type.Field("_boolInputFieldTemplate", &ComplexButtonUI::_boolInputFieldTemplate)
        .Field("_intInputFieldTemplate", &ComplexButtonUI::_intInputFieldTemplate)
        .Field("_floatInputFieldTemplate", &ComplexButtonUI::_floatInputFieldTemplate)
        .Field("_stringInputFieldTemplate", &ComplexButtonUI::_stringInputFieldTemplate)
        .Field("_button", &ComplexButtonUI::_button)
        .Field("_buttonText", &ComplexButtonUI::_buttonText);
}
DESCRIBE(WidgetToggleUI) {
    type.Field("_toggle", &WidgetToggleUI::_toggle).Field("_text", &WidgetToggleUI::_text);
}
DESCRIBE(WidgetItemUI) {}
DESCRIBE(WidgetLabelUI) {
    type.Field("_labelText", &WidgetLabelUI::_labelText).Field("_memberValueText", &WidgetLabelUI::_memberValueText);
}
DESCRIBE(WidgetUI) {
    type.Field("_widgetLabelUITemplate", &WidgetUI::_widgetLabelUITemplate)
        .Field("_widgetBackgroundImage", &WidgetUI::_widgetBackgroundImage)
        .Field("_widgetTitleText", &WidgetUI::_widgetTitleText)
        .Field("_widgetContent", &WidgetUI::_widgetContent);
}
DESCRIBE(MenuUI) {
    type.Field("_debugSubMenuButtonTemplate", &MenuUI::_debugSubMenuButtonTemplate)
        .Field("_debugLabelTemplate", &MenuUI::_debugLabelTemplate)
        .Field("_debugSimpleButtonTemplate", &MenuUI::_debugSimpleButtonTemplate)
        .Field("_debugComplexButtonTemplate", &MenuUI::_debugComplexButtonTemplate)
        .Field("_debugWidgetToggleTemplate", &MenuUI::_debugWidgetToggleTemplate)
        .Field("_backButton", &MenuUI::_backButton)
        .Field("_menuTitleText", &MenuUI::_menuTitleText)
        .Field("_tooltipText", &MenuUI::_tooltipText)
        .Field("_subMenuParent", &MenuUI::_subMenuParent)
        .Field("_simpleButtonParent", &MenuUI::_simpleButtonParent)
        .Field("_complexButtonParent", &MenuUI::_complexButtonParent)
        .Field("_labelsParent", &MenuUI::_labelsParent)
        .Field("_toggleParent", &MenuUI::_toggleParent);
}

namespace {

// A missing graphic is skipped, so a template may leave out an optional image or text.
void SetColor(Graphic* graphic, const Color& color) {
    if (graphic)
        graphic->setColor(color);
}

// Forwards to the overload above, null included. The cast needs the full definition of T, so a Ref
// to a type unrelated to Graphic does not compile.
template <class T>
void SetColor(const Ref<T>& graphic, const Color& color) {
    SetColor(static_cast<Graphic*>(graphic.Get()), color);
}

/// Only the highlighted state changes; the others keep their designed tints.
void Highlight(Selectable* control, const Color& color) {
    if (!control)
        return;
    // This is a copy, so the new tint takes effect only once the whole set is written back.
    StateColors colors = control->colors();
    colors.highlighted = color;
    control->setColors(colors);
}

/// A button's image in its colour, its highlight, and its text.
void StyleButton(const Ref<Button>& button, const Ref<Text>& text, const Color& imageColor,
                 const DebugMenuCustomVisualization& colors) {
    if (button) {
        SetColor(button->targetGraphic(), imageColor);
        Highlight(button.Get(), colors.menuButtonHighlightedColor());
    }
    // Outside the check above: the text gets its colour even when there is no button.
    SetColor(text, colors.menuSecondaryTextColor());
}

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text)
        text->setText(value);
}

// Looked up anew at each call instead of being kept, because the overlay can be replaced while
// views live on. The result can be null.
Ref<DebugOverlay> Overlay() {
    return DebugOverlay::existing();
}

/// The overlay's child "Pools", and there the named one.
Transform& PoolParent(std::string_view name) {
    // Used without a null check: MakePool makes sure that there is an overlay before it asks for a
    // parent.
    const Ref<DebugOverlay> overlay = Overlay();
    Transform& pools = TransformExtensions::FindOrCreateChild(overlay->transform(), "Pools");
    return TransformExtensions::FindOrCreateChild(pools, name);
}

// Empty when the template or the overlay is missing. ClaimView accepts a null pool, so items of
// that kind are then left out without an error.
Own<ObjectPool> MakePool(const Ref<SceneObject>& original, std::string_view name) {
    if (!original || !Overlay())
        return {};
    return Make<ObjectPool>(original, &PoolParent(name), 10);
}

// The overlay becomes the owner of the pool and the caller keeps only a Ref to it. That is how the
// static pool members come to depend on the overlay's lifetime.
Ref<ObjectPool> SharedPool(const Ref<SceneObject>& original, std::string_view name) {
    const Ref<DebugOverlay> overlay = Overlay();
    return overlay ? overlay->AdoptPool(MakePool(original, name)) : Ref<ObjectPool>();
}

// Null when there is no pool or the pool yields no view, so callers must check. Without a parent
// the view is still returned, but stays where the pool put it.
template <class T>
Ref<T> ClaimView(ObjectPool* pool, const Ref<RectTransform>& parent) {
    if (!pool)
        return {};
    const Ref<T> view = pool->Claim<T>();
    if (view && parent)
        view->transform().SetParent(&parent->transform(), Keep::LocalPose);
    return view;
}

/// A view for each item, from the pool, under the container of its kind.
template <class TView, class TItem>
void ShowViews(const std::vector<Ref<TItem>>& items, ObjectPool* pool, const Ref<RectTransform>& parent, Button* back,
               std::vector<Ref<TView>>& views) {
    for (const Ref<TItem>& item : items) {
        // An item that gets no view is skipped, so the list of views can be shorter than the list
        // of items and an index in one need not fit the other.
        if (const Ref<TView> view = ClaimView<TView>(pool, parent)) {
            // The item is dereferenced unchecked: a menu's lists must hold no null entries.
            view->Initialize(*item, back);
            views.push_back(view);
        }
    }
}

template <class TView>
void ReturnAll(std::vector<Ref<TView>>& views) {
    // The list is emptied before the first Return and the loop runs over the old contents. Code
    // reached through Return therefore finds an empty list and can neither return a view twice nor
    // disturb the iteration.
    for (const Ref<TView>& view : std::exchange(views, {})) {
        if (view)
            view->Return();
    }
}

void SubmitBack(const Ref<Button>& backButton) {
    // PresentMenu deactivates the back button in a menu without a parent, so a cancel there does
    // nothing.
    if (backButton && backButton->sceneObject().activeInHierarchy())
        backButton->Click();
}

} // namespace

// The base.

void DebugObjectUI::EnsureSetUp() {
    // The flag belongs to the object and not to one use of it. Returning a view does not reset it,
    // so a view claimed again keeps its colours and skips this work.
    if (_isSetUp)
        return;
    _isSetUp = true;
    if (const Ref<DebugOverlay> overlay = Overlay()) {
        if (const Ref<DebugMenuCustomVisualization> colors = overlay->customVisualization())
            SetUp(*colors);
    }
}

void DebugObjectUI::Return() {
    // Comes first, because once the object is back in its pool it can be claimed again and must no
    // longer hold the old item or its listeners.
    ReturnInternal();
    if (!_pooledObject)
        _pooledObject = GetComponent<PooledObject>();
    // The component is looked up at the first Return and kept. An object without one came from no
    // pool and is destroyed instead.
    if (_pooledObject)
        _pooledObject->Return();
    else
        Destroy(&sceneObject());
}

void MenuItemUI::OnPointerEnter(const PointerEventData&) {
    // GetTooltip is virtual and asks the bound item at this moment. An item without a tooltip
    // writes an empty line and so replaces the previous text.
    if (const Ref<DebugOverlay> overlay = Overlay())
        overlay->SetTooltipText(GetTooltip());
}

void MenuItemUI::OnPointerExit(const PointerEventData&) {
    if (const Ref<DebugOverlay> overlay = Overlay())
        overlay->SetTooltipText("");
}

// Sub-menus.

void MenuButtonUI::Initialize(Menu& menu, Button* backButton) {
    EnsureSetUp();
    _menu = &menu;
    _backButton = backButton;
    SetText(_subMenuButtonText, menu.name);
    if (_subMenuButton) {
        // The handler reads _menu when it is clicked instead of capturing the menu, so it does
        // nothing once ReturnInternal has cleared the member.
        _subMenuButton->onClick.Add(Bind(this, [this] {
            if (_menu) {
                if (const Ref<DebugOverlay> overlay = Overlay())
                    overlay->PresentMenu(_menu.Get());
            }
        }));
    }
}

void MenuButtonUI::OnCancel() {
    // A cancel on an item acts as a click on the back button, so both take the same way to the
    // parent menu.
    SubmitBack(_backButton);
}

void MenuButtonUI::SetUp(const DebugMenuCustomVisualization& colors) {
    StyleButton(_subMenuButton, _subMenuButtonText, colors.menuButtonColor(), colors);
}

void MenuButtonUI::ReturnInternal() {
    // Initialize adds a handler at each use. Without this, a button on its third use would run
    // three handlers for one click.
    if (_subMenuButton)
        _subMenuButton->onClick.Clear();
    _menu = nullptr;
    _backButton = nullptr;
}

// Labels.

void LabelUI::Initialize(Label& label, Button* backButton) {
    EnsureSetUp();
    _label = &label;
    _backButton = backButton;
    SetText(_labelText, label.name);
    // Fills in the value at once. ReturnInternal leaves the texts alone, so a reused view would
    // otherwise show the previous label's value until the next update. The argument is not read.
    BWUpdate(0);
}

std::string LabelUI::GetTooltip() const {
    return _label ? _label->tooltip : std::string();
}

void LabelUI::OnCancel() {
    if (_backButton)
        SubmitBack(_backButton);
}

void LabelUI::BWUpdate(float) {
    // The value is read again at each update, so the label follows the member. No value is shown
    // as empty text.
    if (_label && _memberValueText)
        _memberValueText->setText(_label->GetMemberValue().value_or(""));
}

void LabelUI::SetUp(const DebugMenuCustomVisualization& colors) {
    SetColor(_labelText, colors.menuSecondaryTextColor());
    SetColor(_memberValueText, colors.menuTertiaryTextColor());
}

void LabelUI::ReturnInternal() {
    _label = nullptr;
    _backButton = nullptr;
}

// Simple buttons.

void SimpleButtonUI::Initialize(SimpleButton& simpleButton, Button* backButton) {
    EnsureSetUp();
    _simpleButton = &simpleButton;
    _backButton = backButton;
    SetText(_buttonText, simpleButton.name);
    if (_button)
        _button->onClick.Add(this, &SimpleButtonUI::OnClick);
}

void SimpleButtonUI::OnClick() {
    // Null after ReturnInternal, in which case a click has nothing to invoke.
    if (_simpleButton)
        _simpleButton->Invoke();
}

std::string SimpleButtonUI::GetTooltip() const {
    return _simpleButton ? _simpleButton->tooltip : std::string();
}

void SimpleButtonUI::OnCancel() {
    SubmitBack(_backButton);
}

void SimpleButtonUI::SetUp(const DebugMenuCustomVisualization& colors) {
    StyleButton(_button, _buttonText, colors.menuFunctionButtonColor(), colors);
}

void SimpleButtonUI::ReturnInternal() {
    _simpleButton = nullptr;
    if (_button)
        _button->onClick.Clear();
    _backButton = nullptr;
}

// Inputs.

void InputUI::Initialize(Input& input) {
    EnsureSetUp();
    _input = &input;
    SetText(_parameterText, input.name);
}

std::string InputUI::GetTooltip() const {
    return _input ? _input->tooltip : std::string();
}

void InputUI::SetUp(const DebugMenuCustomVisualization& colors) {
    SetColor(_parameterText, colors.menuSecondaryTextColor());
}

void InputUI::ReturnInternal() {
    _input = nullptr;
}

std::optional<Value> BoolInputUI::GetValue() const {
    // A missing toggle counts as false and not as a missing value, so it does not stop
    // ComplexButtonUI from making its call.
    return Value(_toggle && _toggle->isOn());
}

void BoolInputUI::SetUp(const DebugMenuCustomVisualization& colors) {
    // The base colours the parameter's name; this override adds only the parts of the toggle.
    InputUI::SetUp(colors);
    if (_toggle) {
        SetColor(_toggle->targetGraphic(), colors.menuFunctionButtonColor());
        SetColor(_toggle->checkmark(), colors.menuSecondaryTextColor());
    }
}

void BoolInputUI::ReturnInternal() {
    // The base drops the bound input, which would otherwise stay attached to a view lying in the
    // pool.
    InputUI::ReturnInternal();
    // The next use must start switched off. Setting it without notification keeps listeners from
    // taking the reset for a choice by the user.
    if (_toggle)
        _toggle->SetIsOnWithoutNotify(false);
}

std::string TextInputUI::text() const {
    return _inputField ? _inputField->text() : std::string();
}

void TextInputUI::SetUp(const DebugMenuCustomVisualization& colors) {
    InputUI::SetUp(colors);
    if (_inputField) {
        SetColor(_inputField->targetGraphic(), colors.menuFunctionParameterColor());
        SetColor(_inputField->textComponent(), colors.menuSecondaryTextColor());
    }
}

void TextInputUI::ReturnInternal() {
    InputUI::ReturnInternal();
    // Clears what was typed, so that the next parameter to get this field does not start with it.
    if (_inputField)
        _inputField->SetTextWithoutNotify("");
}

std::optional<Value> IntInputUI::GetValue() const {
    // A text of " 42 " is trimmed and gives 42; an empty field gives 0. The braces fix the type at
    // 32 bits and turn a narrowing conversion into a compile error.
    return Value(std::int32_t{Strings::ParseInt(Strings::Trim(text())).value_or(0)});
}

std::optional<Value> FloatInputUI::GetValue() const {
    // Trimmed like an integer: " 0.5 " gives 0.5, and an empty field gives 0.
    return Value(Strings::ParseFloat(Strings::Trim(text())).value_or(0.0F));
}

std::optional<Value> StringInputUI::GetValue() const {
    // Not trimmed, unlike the numbers: spaces can be part of the argument, so " a " stays three
    // characters long.
    return Value(text());
}

// Complex buttons.

void ComplexButtonUI::InitializeObjectPools(const ComplexButtonUI& first) {
    // A new overlay makes them again: the old one took its pools along.
    if (__areObjectPoolsInitialized && __boolInputUIPool)
        return;
    __areObjectPoolsInitialized = true;
    // The templates are those of the view that happens to be initialised first. Later views draw
    // on the same pools, whatever templates they carry themselves.
    __boolInputUIPool = SharedPool(first._boolInputFieldTemplate, "Bool Input");
    __intInputUIPool = SharedPool(first._intInputFieldTemplate, "Int Input");
    __floatInputUIPool = SharedPool(first._floatInputFieldTemplate, "Float Input");
    __stringInputUIPool = SharedPool(first._stringInputFieldTemplate, "String Input");
}

void ComplexButtonUI::Initialize(ComplexButton& complexButton, Button* backButton) {
    EnsureSetUp();
    // Must come before the loop below, which claims from the static pools.
    InitializeObjectPools(*this);
    _complexButton = &complexButton;
    _backButton = backButton;
    SetText(_buttonText, complexButton.name);
    _arguments.assign(complexButton.inputs.size(), Value());
    // Fields are added in the order of the inputs. OnClick relies on this, since it passes the
    // values by position.
    for (const Ref<Input>& input : complexButton.inputs) {
        Ref<InputUI> view;
        switch (input->inputType) {
        case Input::InputType::Bool:
            // The fields are placed under this view itself, so they move and hide together with
            // its button.
            view = ClaimView<BoolInputUI>(__boolInputUIPool.Get(), GetComponent<RectTransform>());
            break;
        case Input::InputType::Int:
            view = ClaimView<IntInputUI>(__intInputUIPool.Get(), GetComponent<RectTransform>());
            break;
        case Input::InputType::Float:
            view = ClaimView<FloatInputUI>(__floatInputUIPool.Get(), GetComponent<RectTransform>());
            break;
        case Input::InputType::String:
            view = ClaimView<StringInputUI>(__stringInputUIPool.Get(), GetComponent<RectTransform>());
            break;
        case Input::InputType::Invalid:
            // The parameter is reported and gets no field, but the loop goes on and the button is
            // still shown. Either name in the message is empty when the method or the object is
            // unknown.
            Log::Error(Format("Method {0} from type {1} has an unsupported parameter type. Parameters must be bool, "
                              "int, float, or string.",
                              complexButton.methodInfo ? complexButton.methodInfo->name : "",
                              complexButton.obj ? complexButton.obj->runtimeType().name() : ""));
            continue;
        }
        if (!view)
            continue;
        // This one Initialize serves all four kinds. The colouring still reaches the concrete
        // class, because EnsureSetUp calls the virtual SetUp.
        view->Initialize(*input);
        _inputFields.push_back(view);
    }
    if (_button)
        _button->onClick.Add(this, &ComplexButtonUI::OnClick);
}

void ComplexButtonUI::OnClick() {
    if (!_complexButton)
        return;
    // One slot per field. With an int field holding "5" and a bool field switched on, there are
    // two slots, and Invoke receives 5 and true in that order.
    _arguments.resize(_inputFields.size());
    for (std::size_t i = 0; i < _inputFields.size(); ++i) {
        std::optional<Value> value = _inputFields[i] ? _inputFields[i]->GetValue() : std::nullopt;
        // A single missing value ends the click before Invoke, so the method never runs with part
        // of its arguments. Slots filled so far are overwritten at the next click.
        if (!value) {
            Log::Error(Format("Method {0} from type {1} must have non-null input parameters.",
                              _complexButton->methodInfo ? _complexButton->methodInfo->name : "",
                              _complexButton->obj ? _complexButton->obj->runtimeType().name() : ""));
            return;
        }
        _arguments[i] = *std::move(value);
    }
    _complexButton->Invoke(_arguments);
}

std::string ComplexButtonUI::GetTooltip() const {
    return _complexButton ? _complexButton->tooltip : std::string();
}

void ComplexButtonUI::OnCancel() {
    SubmitBack(_backButton);
}

void ComplexButtonUI::SetUp(const DebugMenuCustomVisualization& colors) {
    StyleButton(_button, _buttonText, colors.menuFunctionButtonColor(), colors);
}

void ComplexButtonUI::ReturnInternal() {
    if (_button)
        _button->onClick.Clear();
    // The fields have pools of their own. If they stayed under this view, they would turn up again
    // at its next use, beside the fields claimed for the new parameters.
    ReturnAll(_inputFields);
    _arguments.clear();
    _complexButton = nullptr;
    _backButton = nullptr;
}

// Widget toggles.

void WidgetToggleUI::Initialize(WidgetToggle& widgetToggle, Button* backButton) {
    EnsureSetUp();
    _widgetToggle = &widgetToggle;
    _backButton = backButton;
    SetText(_text, widgetToggle.name);
    if (_toggle) {
        // The state is set without notification and before the listener is added. Otherwise merely
        // showing a widget that is on would call Toggle on it.
        _toggle->SetIsOnWithoutNotify(widgetToggle.isOn);
        _toggle->onValueChanged.Add(this, &WidgetToggleUI::OnValueChanged);
    }
}

void WidgetToggleUI::OnValueChanged(bool) {
    // The new state is not passed on: the item flips its own. The two agree because Initialize
    // started the control from isOn and each change of the control leads to one Toggle.
    if (_widgetToggle)
        _widgetToggle->Toggle();
}

std::string WidgetToggleUI::GetTooltip() const {
    return _widgetToggle ? _widgetToggle->tooltip : std::string();
}

void WidgetToggleUI::OnCancel() {
    SubmitBack(_backButton);
}

void WidgetToggleUI::SetUp(const DebugMenuCustomVisualization& colors) {
    if (_toggle) {
        SetColor(_toggle->targetGraphic(), colors.menuToggleColor());
        SetColor(_toggle->checkmark(), colors.menuSecondaryTextColor());
        Highlight(_toggle.Get(), colors.menuButtonHighlightedColor());
    }
    SetColor(_text, colors.menuSecondaryTextColor());
}

void WidgetToggleUI::ReturnInternal() {
    if (_toggle) {
        // The listener goes before the control is reset, so that leaving a menu cannot switch its
        // widgets off.
        _toggle->onValueChanged.Clear();
        _toggle->SetIsOnWithoutNotify(false);
    }
    _widgetToggle = nullptr;
    SetText(_text, "");
    _backButton = nullptr;
}

// Widgets.

void WidgetLabelUI::Initialize(WidgetLabel& widgetLabel) {
    EnsureSetUp();
    _widgetLabel = &widgetLabel;
    SetText(_labelText, widgetLabel.name);
    // Shows the value at once instead of leaving the line empty until the next update, since
    // ReturnInternal has blanked the text.
    BWUpdate(0);
}

void WidgetLabelUI::BWUpdate(float) {
    if (_widgetLabel && _memberValueText)
        _memberValueText->setText(_widgetLabel->GetMemberValue());
}

void WidgetLabelUI::SetUp(const DebugMenuCustomVisualization& colors) {
    SetColor(_labelText, colors.widgetSecondaryTextColor());
    SetColor(_memberValueText, colors.widgetTertiaryTextColor());
}

void WidgetLabelUI::ReturnInternal() {
    _widgetLabel = nullptr;
    // Both texts are blanked, so a line taken from the pool shows nothing of its former widget.
    SetText(_labelText, "");
    SetText(_memberValueText, "");
}

void WidgetUI::InitializeObjectPools(const WidgetUI& first) {
    if (__areObjectPoolsInitialized && __widgetLabelUIPool)
        return;
    __areObjectPoolsInitialized = true;
    // As with the input fields, the first view's template serves the later widget views too.
    __widgetLabelUIPool = SharedPool(first._widgetLabelUITemplate, "Widget Label");
}

void WidgetUI::Initialize(Widget& widget) {
    EnsureSetUp();
    InitializeObjectPools(*this);
    // Initialising a shown view again rebuilds its lines.
    ReturnAll(_labels);
    _widget = &widget;
    SetText(_widgetTitleText, widget.name);
    for (const Ref<WidgetLabel>& label : widget.labels) {
        // Lines go under the content container and not under the widget view itself. One that
        // cannot be claimed is left out, and the others are still built.
        const Ref<WidgetLabelUI> view = ClaimView<WidgetLabelUI>(__widgetLabelUIPool.Get(), _widgetContent);
        if (!view)
            continue;
        view->Initialize(*label);
        _labels.push_back(view);
    }
}

void WidgetUI::BWUpdate(float) {
    if (!_widget)
        return;
    // The list is walked in place, so an update must not add to it or remove from it while it
    // runs. The updates run only while a widget is bound; the lines refresh themselves in their
    // own BWUpdate.
    for (const Ref<WidgetUpdate>& update : _widget->updates) {
        if (update)
            update->Invoke();
    }
}

void WidgetUI::SetUp(const DebugMenuCustomVisualization& colors) {
    SetColor(_widgetBackgroundImage, colors.widgetScrimColor());
    SetColor(_widgetTitleText, colors.widgetPrimaryTextColor());
}

void WidgetUI::ReturnInternal() {
    _widget = nullptr;
    ReturnAll(_labels);
}

// The menu.

void MenuUI::Initialize() {
    if (const Ref<DebugOverlay> overlay = Overlay()) {
        if (const Ref<DebugMenuCustomVisualization> colors = overlay->customVisualization()) {
            // The back button's text is no described field, so it is searched for among the
            // button's children.
            if (_backButton)
                StyleButton(_backButton, _backButton->GetComponentInChildren<Text>(), colors->menuButtonColor(),
                            *colors);
            SetColor(_menuTitleText, colors->menuPrimaryTextColor());
            SetColor(_tooltipText, colors->menuTertiaryTextColor());
        }
    }
    // These pools belong to this menu and are made anew by each call. PresentMenu needs them: with
    // a null pool it shows no views of that kind.
    _menuButtonUIPool = MakePool(_debugSubMenuButtonTemplate, "UI Debug Sub Menu Pool");
    _widgetToggleUIPool = MakePool(_debugWidgetToggleTemplate, "UI Debug Widget Toggle Pool");
    _labelUIPool = MakePool(_debugLabelTemplate, "UI Debug Label Pool");
    _simpleButtonUIPool = MakePool(_debugSimpleButtonTemplate, "UI Debug Simple Button Pool");
    _complexButtonUIPool = MakePool(_debugComplexButtonTemplate, "UI Debug Compled Button Pool");
}

void MenuUI::ReturnViews() {
    // Each call also empties its list. Returning a complex button gives back its input fields as
    // well.
    ReturnAll(_subMenus);
    ReturnAll(_complexButtons);
    ReturnAll(_simpleButtons);
    ReturnAll(_labels);
    ReturnAll(_widgetToggles);
}

void MenuUI::PresentMenu(Menu& menu) {
    // Must precede the Add at the end. A refresh presents the same menu again and would otherwise
    // add a second handler each time, and a menu left behind would go on triggering rebuilds.
    if (_currentMenu)
        _currentMenu->onMenuRepresentationChanged.Remove(this, &MenuUI::RefreshMenu);
    ReturnViews();
    // The view under the pointer may just have been returned, so its tooltip is not left to a
    // later pointer exit.
    setTooltip("");

    Button* back = _backButton.Get();
    if (back) {
        if (menu.parent) {
            back->sceneObject().SetActive(true);
            // Drops the handler of the menu shown before, which leads to that menu's parent and
            // not to this one's.
            back->onClick.Clear();
            BackButtonUI* cancel = back->GetComponent<BackButtonUI>();
            if (!cancel)
                cancel = &back->sceneObject().AddComponent<BackButtonUI>();
            cancel->Reset();
            // The handler holds its own Ref to the parent, so it still leads there whatever
            // _currentMenu has become by the time it runs.
            const Ref<Menu> parent = menu.parent;
            const auto goBack = [parent] {
                if (const Ref<DebugOverlay> overlay = Overlay(); overlay && parent)
                    overlay->PresentMenu(parent.Get());
            };
            // The same handler serves a click and a cancel on the back button, so both open the
            // parent.
            back->onClick.Add(Bind(this, goBack));
            cancel->onCancel.Add(Bind(this, goBack));
        } else {
            back->sceneObject().SetActive(false);
        }
    }
    // A menu without a parent is titled "Main Menu", whatever its own name is.
    SetText(_menuTitleText, menu.parent ? menu.name : "Main Menu");

    // The back button is passed on even when it is hidden; SubmitBack ignores it in that state.
    ShowViews(menu.subMenus, _menuButtonUIPool.Get(), _subMenuParent, back, _subMenus);
    ShowViews(menu.complexButtons, _complexButtonUIPool.Get(), _complexButtonParent, back, _complexButtons);
    ShowViews(menu.simpleButtons, _simpleButtonUIPool.Get(), _simpleButtonParent, back, _simpleButtons);
    ShowViews(menu.widgetToggles, _widgetToggleUIPool.Get(), _toggleParent, back, _widgetToggles);
    ShowViews(menu.labels, _labelUIPool.Get(), _labelsParent, back, _labels);

    if (back) {
        NavigationLinks links;
        // Moving down from the back button leads to the first view of the first list that is not
        // empty. With no sub-menus and two complex buttons, that is the first complex button.
        // Labels have no control to select, so a menu of labels alone sets no link. This has to
        // follow the claiming above, which fills the lists.
        links.mode = NavigationMode::Explicit;
        if (!_subMenus.empty())
            links.down = _subMenus.front()->button().Get();
        else if (!_complexButtons.empty())
            links.down = _complexButtons.front()->button().Get();
        else if (!_simpleButtons.empty())
            links.down = _simpleButtons.front()->button().Get();
        else if (!_widgetToggles.empty())
            links.down = _widgetToggles.front()->toggle().Get();
        back->navigation = links;
    }

    _currentMenu = &menu;
    // RefreshMenu calls PresentMenu, so this handler is removed and added again while the same
    // event is notifying it.
    menu.onMenuRepresentationChanged.Add(this, &MenuUI::RefreshMenu);
}

void MenuUI::RefreshMenu() {
    // PresentMenu assigns _currentMenu only at its end, so the menu passed here stays the current
    // one throughout the rebuild.
    if (_currentMenu)
        PresentMenu(*_currentMenu);
}

std::string MenuUI::tooltip() const {
    return _tooltipText ? _tooltipText->text() : std::string();
}

void MenuUI::setTooltip(std::string text) {
    SetText(_tooltipText, text);
}

std::string MenuUI::title() const {
    // Read back from the text element, so a menu without a parent yields "Main Menu" and a missing
    // element an empty string.
    return _menuTitleText ? _menuTitleText->text() : std::string();
}

} // namespace BrindleTools::Debugging::Menus
