/*
 * Declares the classes that bind debug data to UI controls and their common life cycle.
 * DebugObjectUI supplies that cycle: a derived Initialize styles the view once and binds an item,
 * and Return unbinds it through ReturnInternal. MenuUI derives straight from BWBehaviour and holds
 * the pools and the lists of views for the menu it shows. ComplexButtonUI and WidgetUI claim
 * further views of their own, from static pools shared by their instances. Input views differ
 * mainly in how GetValue turns a control's state into an argument.
 */
#pragma once

// The views of the debug overlay: the menu that is shown, one view per item, and the widgets that are switched on.
// Every view is a pooled copy of a template.

#include "engine/core/Value.h"
#include "engine/ui/PointerEvents.h"
#include "framework/runtime/BWBehaviour.h"

#include <optional>
#include <vector>

namespace Engine {
// Named here only through Ref, pointers and references, so the full UI headers are needed just
// where the members are used.
class Button;
class InputField;
class RectTransform;
class Text;
class Toggle;
class UIImage;
} // namespace Engine

namespace BrindleTools {
class ObjectPool;
class PooledObject;
} // namespace BrindleTools

namespace BrindleTools::Debugging::Menus {

class ComplexButton;
class DebugMenuCustomVisualization;
class Input;
class Label;
class Menu;
class SimpleButton;
class Widget;
class WidgetLabel;
class WidgetToggle;

// Derived classes put the look that lasts for the object's lifetime into SetUp, and whatever
// belongs to a single use into ReturnInternal.
class DebugObjectUI : public BWBehaviour {
    REFLECTED(DebugObjectUI, BWBehaviour);

public:
    bool requiresGameInstance() const override { return false; }
    /// Clears the view and gives its object back to its pool.
    void Return();

protected:
    /// Once, before the view is first used: colours it.
    virtual void SetUp(const DebugMenuCustomVisualization&) {}
    // Runs before the object goes back to its pool. An override in a class derived from InputUI
    // must call the inherited version too, or the input stays bound.
    virtual void ReturnInternal() {}
    /// Styles the view the first time it is asked.
    void EnsureSetUp();

private:
    // Null until the first Return, and after it as well if the object belongs to no pool.
    Ref<PooledObject> _pooledObject;
    bool _isSetUp = false;
};

/// An item of a menu: it writes its tooltip into the overlay's tooltip line while the pointer is over it.
class MenuItemUI : public DebugObjectUI, public IPointerEnterHandler, public IPointerExitHandler {
    REFLECTED(MenuItemUI, DebugObjectUI, IPointerEnterHandler, IPointerExitHandler);

public:
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    // Empty by default, which clears the tooltip line when the pointer enters.
    virtual std::string GetTooltip() const { return {}; }
};

// Derives from DebugObjectUI and not from MenuItemUI, so pointing at a sub-menu's button leaves
// the tooltip line alone.
class MenuButtonUI final : public DebugObjectUI, public ICancelHandler {
    REFLECTED(MenuButtonUI, DebugObjectUI, ICancelHandler);

public:
    void Initialize(Menu& menu, Button* backButton);
    void OnCancel() override;
    // MenuUI links the back button to this one for downward navigation.
    Ref<Button> button() const { return _subMenuButton; }

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    Ref<Button> _subMenuButton;
    Ref<Text> _subMenuButtonText;
    // Receives a cancel made on this view. Null between uses.
    Ref<Button> _backButton;
    Ref<Menu> _menu;
};

// Shows a name and a value that is read again at each update. It offers no control to select, so
// MenuUI leaves labels out of its navigation link.
class LabelUI final : public MenuItemUI, public ICancelHandler {
    REFLECTED(LabelUI, MenuItemUI, ICancelHandler);

public:
    void Initialize(Label& label, Button* backButton);
    std::string GetTooltip() const override;
    void OnCancel() override;

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    void BWUpdate(float deltaTime);

    Ref<Text> _labelText;
    Ref<Text> _memberValueText;
    Ref<Label> _label;
    Ref<Button> _backButton;
};

// For an item that takes no arguments: a click goes straight to the item's Invoke.
class SimpleButtonUI final : public MenuItemUI, public ICancelHandler {
    REFLECTED(SimpleButtonUI, MenuItemUI, ICancelHandler);

public:
    void Initialize(SimpleButton& simpleButton, Button* backButton);
    std::string GetTooltip() const override;
    void OnCancel() override;
    Ref<Button> button() const { return _button; }

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    void OnClick();

    Ref<Button> _button;
    Ref<Text> _buttonText;
    Ref<SimpleButton> _simpleButton;
    Ref<Button> _backButton;
};

// One parameter of a complex button. It is given no back button and handles no cancel itself.
class InputUI : public MenuItemUI {
    REFLECTED(InputUI, MenuItemUI);

public:
    void Initialize(Input& input);
    std::string GetTooltip() const override;
    /// Null when there is no value to pass.
    virtual std::optional<Value> GetValue() const = 0;

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    Ref<Text> _parameterText;
    Ref<Input> _input;
};

// Always has a value to pass: a missing toggle reads as false.
class BoolInputUI final : public InputUI {
    REFLECTED(BoolInputUI, InputUI);

public:
    std::optional<Value> GetValue() const override;
    Ref<Toggle> toggle() const { return _toggle; }

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    Ref<Toggle> _toggle;
};

// Still abstract: it handles the text field, while the classes below decide how its text becomes a
// value.
class TextInputUI : public InputUI {
    REFLECTED(TextInputUI, InputUI);

public:
    Ref<InputField> inputField() const { return _inputField; }

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;
    std::string text() const;

private:
    Ref<InputField> _inputField;
};

/// 0 when the text is no 32-bit integer.
class IntInputUI final : public TextInputUI {
    REFLECTED(IntInputUI, TextInputUI);

public:
    std::optional<Value> GetValue() const override;
};

/// 0 when the text is no number.
class FloatInputUI final : public TextInputUI {
    REFLECTED(FloatInputUI, TextInputUI);

public:
    std::optional<Value> GetValue() const override;
};

// Passes the text exactly as typed; an empty field gives an empty string and not a missing value.
class StringInputUI final : public TextInputUI {
    REFLECTED(StringInputUI, TextInputUI);

public:
    std::optional<Value> GetValue() const override;
};

// Shows a field for each supported parameter, gathers their values when clicked and passes them to
// the item in one call.
class ComplexButtonUI final : public MenuItemUI, public ICancelHandler {
    REFLECTED(ComplexButtonUI, MenuItemUI, ICancelHandler);

public:
    void Initialize(ComplexButton& complexButton, Button* backButton);
    std::string GetTooltip() const override;
    void OnCancel() override;
    Ref<Button> button() const { return _button; }
    // In the order of the item's inputs, without those that got no view. Inputs of int, an
    // unsupported type and bool give two fields: the int at 0 and the bool at 1.
    const std::vector<Ref<InputUI>>& inputFields() const { return _inputFields; }

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    void OnClick();
    static void InitializeObjectPools(const ComplexButtonUI& first);

    // Read only when the shared pools are made, so the templates of later views go unused while
    // those pools exist.
    Ref<SceneObject> _boolInputFieldTemplate;
    Ref<SceneObject> _intInputFieldTemplate;
    Ref<SceneObject> _floatInputFieldTemplate;
    Ref<SceneObject> _stringInputFieldTemplate;
    Ref<Button> _button;
    Ref<Text> _buttonText;
    static inline bool __areObjectPoolsInitialized = false;
    /// Owned by the overlay, so that they go with it.
    static inline Ref<ObjectPool> __boolInputUIPool;
    static inline Ref<ObjectPool> __stringInputUIPool;
    static inline Ref<ObjectPool> __intInputUIPool;
    static inline Ref<ObjectPool> __floatInputUIPool;
    Ref<ComplexButton> _complexButton;
    std::vector<Ref<InputUI>> _inputFields;
    // Overwritten at each click and emptied when the view is returned.
    std::vector<Value> _arguments;
    Ref<Button> _backButton;
};

// Reads the item's state only in Initialize. A change made elsewhere does not show until the view
// is initialised again.
class WidgetToggleUI final : public MenuItemUI, public ICancelHandler {
    REFLECTED(WidgetToggleUI, MenuItemUI, ICancelHandler);

public:
    void Initialize(WidgetToggle& widgetToggle, Button* backButton);
    std::string GetTooltip() const override;
    void OnCancel() override;
    Ref<Toggle> toggle() const { return _toggle; }

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    void OnValueChanged(bool isOn);

    Ref<Toggle> _toggle;
    Ref<Text> _text;
    Ref<WidgetToggle> _widgetToggle;
    Ref<Button> _backButton;
};

class WidgetItemUI : public DebugObjectUI {
    REFLECTED(WidgetItemUI, DebugObjectUI);
};

// The counterpart of LabelUI inside a widget: it uses the widget colours and has neither tooltip
// nor cancel.
class WidgetLabelUI final : public WidgetItemUI {
    REFLECTED(WidgetLabelUI, WidgetItemUI);

public:
    void Initialize(WidgetLabel& widgetLabel);

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    void BWUpdate(float deltaTime);

    Ref<Text> _labelText;
    Ref<Text> _memberValueText;
    Ref<WidgetLabel> _widgetLabel;
};

// Its BWUpdate also runs the widget's update callbacks, so these stop when the view is returned.
class WidgetUI final : public DebugObjectUI {
    REFLECTED(WidgetUI, DebugObjectUI);

public:
    void Initialize(Widget& widget);
    const std::vector<Ref<WidgetLabelUI>>& labels() const { return _labels; }

protected:
    void SetUp(const DebugMenuCustomVisualization& colors) override;
    void ReturnInternal() override;

private:
    void BWUpdate(float deltaTime);
    static void InitializeObjectPools(const WidgetUI& first);

    Ref<SceneObject> _widgetLabelUITemplate;
    Ref<UIImage> _widgetBackgroundImage;
    Ref<Text> _widgetTitleText;
    Ref<RectTransform> _widgetContent;
    static inline bool __areObjectPoolsInitialized = false;
    /// Owned by the overlay, so that they go with it.
    static inline Ref<ObjectPool> __widgetLabelUIPool;
    Ref<Widget> _widget;
    // Claimed from the shared pool, so they must be returned along with the widget or before it is
    // filled again.
    std::vector<Ref<WidgetLabelUI>> _labels;
};

/// Shows one menu at a time: its title, a back button, a tooltip line and a view per sub-menu and item.
class MenuUI final : public BWBehaviour {
    REFLECTED(MenuUI, BWBehaviour);

public:
    bool requiresGameInstance() const override { return false; }

    // Must run before PresentMenu, because it makes the pools. Without them a menu shows its title
    // and back button but no items.
    void Initialize();
    /// Rebuilds the views for `menu`, and again whenever it changes.
    void PresentMenu(Menu& menu);
    // Does nothing until a menu has been presented.
    void RefreshMenu();
    Ref<Menu> currentMenu() const { return _currentMenu; }
    std::string tooltip() const;
    void setTooltip(std::string text);

    Ref<Button> backButton() const { return _backButton; }
    std::string title() const;
    const std::vector<Ref<MenuButtonUI>>& subMenus() const { return _subMenus; }
    const std::vector<Ref<ComplexButtonUI>>& complexButtons() const { return _complexButtons; }
    const std::vector<Ref<SimpleButtonUI>>& simpleButtons() const { return _simpleButtons; }
    const std::vector<Ref<LabelUI>>& labels() const { return _labels; }
    const std::vector<Ref<WidgetToggleUI>>& widgetToggles() const { return _widgetToggles; }

private:
    void ReturnViews();

    // Read by Initialize alone, which hands them to the pools. A missing template leaves its kind
    // of item out of the menu.
    Ref<SceneObject> _debugSubMenuButtonTemplate;
    Ref<SceneObject> _debugLabelTemplate;
    Ref<SceneObject> _debugSimpleButtonTemplate;
    Ref<SceneObject> _debugComplexButtonTemplate;
    Ref<SceneObject> _debugWidgetToggleTemplate;
    Ref<Button> _backButton;
    Ref<Text> _menuTitleText;
    Ref<Text> _tooltipText;
    Ref<RectTransform> _subMenuParent;
    Ref<RectTransform> _simpleButtonParent;
    Ref<RectTransform> _complexButtonParent;
    Ref<RectTransform> _labelsParent;
    Ref<RectTransform> _toggleParent;
    // Also the menu whose change event this object listens to, so the member and the subscription
    // must change together.
    Ref<Menu> _currentMenu;
    // Owned here and gone with this menu, unlike the static pools above, which belong to the
    // overlay.
    Own<ObjectPool> _menuButtonUIPool;
    Own<ObjectPool> _complexButtonUIPool;
    Own<ObjectPool> _simpleButtonUIPool;
    Own<ObjectPool> _labelUIPool;
    Own<ObjectPool> _widgetToggleUIPool;
    // The views on show, one list per kind. ReturnViews empties them before another menu is built.
    std::vector<Ref<MenuButtonUI>> _subMenus;
    std::vector<Ref<ComplexButtonUI>> _complexButtons;
    std::vector<Ref<SimpleButtonUI>> _simpleButtons;
    std::vector<Ref<LabelUI>> _labels;
    std::vector<Ref<WidgetToggleUI>> _widgetToggles;
};

} // namespace BrindleTools::Debugging::Menus
