#pragma once

// The model of the debug overlay: a tree of menus holding labels, buttons and widget toggles, made from the marked
// members of registered objects. Every object here comes from its class's pool and goes back to it.

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "framework/core/Pool.h"
#include "framework/debug/DebugAttributes.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace BrindleTools::Debugging::Menus {

using Path = std::span<const std::string>;

class DebugObjectBase : public Object {
    REFLECTED(DebugObjectBase, Object);

public:
    std::string name;
    std::string tooltip;
    /// The registered object that the item belongs to.
    Ref<Object> obj;

    /// Clears the item for its next user.
    virtual void Return();
};

template <class TDebugObject>
class DebugObject : public DebugObjectBase {
    REFLECTED_TEMPLATE(DebugObject, DebugObjectBase) {}

public:
    using DebugObjectBase::Return;

    static TDebugObject& Claim() { return *pool().Claim(); }
    /// Clears the item and gives it back.
    static void Return(TDebugObject& item) {
        item.Return();
        pool().Return(Ref<TDebugObject>(&item));
    }
    static Pool<TDebugObject>& pool() {
        static Pool<TDebugObject> items(10);
        return items;
    }
};

class Menu;

/// Reads a member of an object and writes the value as text; null when there is nothing to read.
using ReadStrategy = std::function<std::optional<std::string>()>;

template <class TDebugObject, class TDebugAttribute>
class MenuItem : public DebugObject<TDebugObject> {
    REFLECTED_TEMPLATE(MenuItem, DebugObject<TDebugObject>) {}

public:
    using DebugObject<TDebugObject>::Return;

    /// The menu that holds the item.
    Ref<Menu> owner;
    const Member* memberInfo = nullptr;
    /// The menus from the root down to `owner`.
    std::vector<std::string> splitMenuPath;

    /// Throws `InvalidArgument` with the reason when the member cannot be such an item.
    void Initialize(const Ref<Object>& obj, const Member& member, std::vector<std::string> path) {
        std::string errorMessage;
        if (!VerifyMemberInfo(member, errorMessage))
            throw InvalidArgument(errorMessage);
        this->obj = obj;
        memberInfo = &member;
        splitMenuPath = std::move(path);
        if (const TDebugAttribute* attribute = member.attributes.Find<TDebugAttribute>()) {
            this->name = attribute->GetMenuItemName(obj);
            this->tooltip = attribute->GetMenuItemTooltip(obj).value_or("");
        }
        InitializeInternal();
    }

    void Return() override {
        DebugObjectBase::Return();
        owner = nullptr;
        memberInfo = nullptr;
        splitMenuPath.clear();
    }

protected:
    virtual void InitializeInternal() {}
    virtual bool VerifyMemberInfo(const Member& member, std::string& errorMessage) = 0;
};

/// Shows the current value of a field, a property or a method's result.
class Label final : public MenuItem<Label, MenuLabel> {
    REFLECTED(Label, MenuItem<Label, MenuLabel>);

public:
    using MenuItem::Return;

    /// Null when nothing can be read.
    std::optional<std::string> GetMemberValue() const;
    void Return() override;

protected:
    void InitializeInternal() override;
    bool VerifyMemberInfo(const Member& member, std::string& errorMessage) override;

private:
    ReadStrategy _memberInfoReadStrategy;
    const Member* _fieldInfo = nullptr;
    const Member* _methodInfo = nullptr;
    const Member* _propertyInfo = nullptr;
};

/// Calls a method without arguments.
class SimpleButton final : public MenuItem<SimpleButton, MenuButton> {
    REFLECTED(SimpleButton, MenuItem<SimpleButton, MenuButton>);

public:
    using MenuItem::Return;

    const Member* methodInfo = nullptr;

    void Invoke() const;
    void Return() override;

protected:
    void InitializeInternal() override;
    bool VerifyMemberInfo(const Member& member, std::string& errorMessage) override;
};

/// One argument of a complex button.
class Input final : public DebugObject<Input> {
    REFLECTED(Input, DebugObject<Input>);

public:
    using DebugObject::Return;

    enum class InputType : std::int32_t { Invalid = 0, Bool = 1, Int = 2, Float = 3, String = 4 };

    InputType inputType = InputType::Invalid;

    void Initialize(const Ref<Object>& obj, const Parameter& parameter);
    void Return() override;
};

/// Calls a method with the arguments that the developer typed.
class ComplexButton final : public MenuItem<ComplexButton, MenuButton> {
    REFLECTED(ComplexButton, MenuItem<ComplexButton, MenuButton>);

public:
    using MenuItem::Return;

    /// One for each parameter, in order.
    std::vector<Ref<Input>> inputs;
    const Member* methodInfo = nullptr;

    /// Throws `InvalidArgument` or `InvalidCast` when the values do not fit.
    void Invoke(std::span<const Value> arguments) const;
    void Return() override;

protected:
    void InitializeInternal() override;
    bool VerifyMemberInfo(const Member& member, std::string& errorMessage) override;
};

template <class TDebugObject>
class WidgetItem : public DebugObject<TDebugObject> {
    REFLECTED_TEMPLATE(WidgetItem, DebugObject<TDebugObject>) {}

public:
    using DebugObject<TDebugObject>::Return;

    const Member* memberInfo = nullptr;

    /// Throws `InvalidArgument` with the reason when the member cannot be such an item. Leaves `name` as it was.
    void Initialize(const Ref<Object>& obj, const Member& member) {
        std::string errorMessage;
        if (!VerifyMemberInfo(member, errorMessage))
            throw InvalidArgument(errorMessage);
        this->obj = obj;
        memberInfo = &member;
        InitializeInternal();
    }

    virtual int sortOrder() const = 0;

    void Return() override {
        DebugObjectBase::Return();
        memberInfo = nullptr;
    }

protected:
    virtual void InitializeInternal() {}
    virtual bool VerifyMemberInfo(const Member& member, std::string& errorMessage) = 0;
};

/// One line of a widget.
class WidgetLabel final : public WidgetItem<WidgetLabel> {
    REFLECTED(WidgetLabel, WidgetItem<WidgetLabel>);

public:
    using WidgetItem::Return;

    /// "[null]" for a null value, "[error]" without a member.
    std::string GetMemberValue() const;
    int sortOrder() const override { return _sortOrder; }
    void Return() override;

protected:
    void InitializeInternal() override;
    bool VerifyMemberInfo(const Member& member, std::string& errorMessage) override;

private:
    ReadStrategy _memberInfoReadStrategy;
    const Member* _fieldInfo = nullptr;
    const Member* _methodInfo = nullptr;
    const Member* _propertyInfo = nullptr;
    std::int32_t _sortOrder = -1;
};

/// A method that a shown widget calls every frame.
class WidgetUpdate final : public WidgetItem<WidgetUpdate> {
    REFLECTED(WidgetUpdate, WidgetItem<WidgetUpdate>);

public:
    using WidgetItem::Return;

    const Member* methodInfo = nullptr;

    void Invoke() const;
    int sortOrder() const override { return -1; }
    void Return() override;

protected:
    bool VerifyMemberInfo(const Member& member, std::string& errorMessage) override;
};

/// A panel of live values, which stays on screen while the menu is closed.
class Widget final : public DebugObject<Widget> {
    REFLECTED(Widget, DebugObject<Widget>);

public:
    using DebugObject::Return;

    std::vector<Ref<WidgetLabel>> labels;
    std::vector<Ref<WidgetUpdate>> updates;

    void Initialize(const Ref<Object>& obj, const WidgetAttribute& widgetAttribute);
    void AddWidgetLabel(WidgetLabel& label);
    void AddWidgetUpdate(WidgetUpdate& update);
    void Return() override;
};

/// The menu item that shows and hides a widget.
class WidgetToggle final : public DebugObject<WidgetToggle> {
    REFLECTED(WidgetToggle, DebugObject<WidgetToggle>);

public:
    using DebugObject::Return;

    Ref<Menu> owner;
    bool isOn = false;
    std::vector<std::string> splitMenuPath;

    void Initialize(const Ref<Object>& obj, Widget& widget, const WidgetAttribute& widgetAttribute,
                    std::vector<std::string> path);
    Ref<Widget> widget() const { return _widget; }
    /// Switches the widget's view on or off.
    void Toggle();
    void Return() override;

private:
    Ref<Widget> _widget;
};

/// One node of the menu tree. Each list is kept in ordinal order of the items' names.
class Menu final : public DebugObject<Menu> {
    REFLECTED(Menu, DebugObject<Menu>);

public:
    using DebugObject::Return;

    /// After anything is added to or removed from this menu.
    Event<> onMenuRepresentationChanged;
    /// Null for the root.
    Ref<Menu> parent;
    std::vector<Ref<Menu>> subMenus;
    std::vector<Ref<ComplexButton>> complexButtons;
    std::vector<Ref<SimpleButton>> simpleButtons;
    std::vector<Ref<Label>> labels;
    std::vector<Ref<WidgetToggle>> widgetToggles;

    /// Hangs the item into the menu that `menuPath` names from here, from `paramsIndex` on, making menus as needed.
    void AddLabel(Label& label, int paramsIndex, Path menuPath);
    void AddSimpleButton(SimpleButton& button, int paramsIndex, Path menuPath);
    void AddComplexButton(ComplexButton& button, int paramsIndex, Path menuPath);
    void AddWidgetToggle(WidgetToggle& toggle, int paramsIndex, Path menuPath);
    /// Takes the item out and returns it to its pool; menus left empty go.
    void RemoveLabel(Label& label, int paramsIndex, Path menuPath);
    void RemoveSimpleButton(SimpleButton& button, int paramsIndex, Path menuPath);
    void RemoveComplexButton(ComplexButton& button, int paramsIndex, Path menuPath);
    void RemoveWidgetToggle(WidgetToggle& toggle, int paramsIndex, Path menuPath);

    Menu& GetOrCreateSubmenu(const std::string& subMenuName);
    void RemoveMenu(Menu& menu);
    /// Removes this menu from its parent when it holds nothing, and so on upwards. The root stays.
    void CheckForEmptyMenu();
    bool isEmpty() const;
    const std::unordered_map<std::string, Ref<Menu>>& subMenuLookup();

    void Return() override;

private:
    Menu& Walk(int paramsIndex, Path menuPath);
    template <class T>
    void AddItem(std::vector<Ref<T>> Menu::* list, T& item, int paramsIndex, Path menuPath);
    template <class T>
    void RemoveItem(std::vector<Ref<T>> Menu::* list, T& item, int paramsIndex, Path menuPath);

    std::unordered_map<std::string, Ref<Menu>> _subMenuLookup;
};

} // namespace BrindleTools::Debugging::Menus
