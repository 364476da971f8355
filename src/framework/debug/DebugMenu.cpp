/*
 * Builds, changes and tears down the tree of debug menus and the widgets their toggles show,
 * turning reflected members into text lines and callable buttons. An item is claimed from its pool
 * and initialized from a member, which is verified first; only then can an Add call walk the menu
 * path and insert it, because placement depends on the name. Removal runs the other way: the item
 * leaves its list, goes back to its pool, and menus left empty are pruned upwards. Pooled objects
 * are reused, so every Return has to wipe what the last use left behind.
 */
#include "framework/debug/DebugMenu.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Instance.h"
#include "engine/localization/Culture.h"
#include "framework/debug/DebugMenuViews.h"
#include "framework/debug/DebugOverlay.h"

#include <algorithm>

namespace BrindleTools::Debugging::Menus {

DESCRIBE(DebugObjectBase) {}
DESCRIBE(Label) {}
DESCRIBE(SimpleButton) {}
DESCRIBE(Input) {}
DESCRIBE(ComplexButton) {}
DESCRIBE(WidgetLabel) {}
DESCRIBE(WidgetUpdate) {}
DESCRIBE(Widget) {}
DESCRIBE(WidgetToggle) {}
DESCRIBE(Menu) {}

namespace {

// Used only for the wording of refusals; a value outside the three kinds yields "Unknown" instead
// of falling off the end.
std::string KindName(MemberKind kind) {
    switch (kind) {
    case MemberKind::Field: return "Field";
    case MemberKind::Property: return "Property";
    case MemberKind::Method: return "Method";
    }
    return "Unknown";
}

std::string TypeName(const Member& member) {
    return member.declaringType ? member.declaringType->name() : std::string();
}

/// A list's elements, each after a line break; any other value as its text.
std::optional<std::string> ValueText(const Value& value, const Type* declared) {
    if (value.IsNull())
        return std::nullopt;
    const Instance instance = value.instance();
    const Type& type = instance.type();
    // Both the declared and the actual type must be lists with a known element type; a list held
    // in a member declared as something else is written by its own ToString. A list of 1 and 2
    // becomes a line break, 1, a line break, 2, and an empty list becomes an empty string, which
    // is not the same as the missing value returned for null.
    if (declared && declared->kind() == TypeKind::List && type.kind() == TypeKind::List && type.element()) {
        const TypeOperations& operations = type.operations();
        std::string text;
        const std::size_t count = operations.count(instance.address());
        for (std::size_t i = 0; i < count; ++i)
            text += "\n" + Instance(operations.at(instance.address(), i), *type.element()).ToString();
        return text;
    }
    return instance.ToString();
}

/// Shared by both label kinds: accepts a field, a readable property, or a method that answers something and takes
/// nothing, and picks the read that suits it.
bool VerifyReadable(const Member& member, std::string& errorMessage, const Member*& field, const Member*& method,
                    const Member*& property) {
    const std::string from = Format("{0} from type {1}", member.name, TypeName(member));
    switch (member.kind) {
    case MemberKind::Field: field = &member; return true;
    case MemberKind::Property:
        // Either a call or an offset is enough to read a property, so it is refused only when it
        // has neither.
        if (!member.function.call && !member.offset) {
            errorMessage = "Property " + from + " must have a get method.";
            return false;
        }
        property = &member;
        return true;
    case MemberKind::Method:
        if (!member.valueType) {
            errorMessage = "Method " + from + " must have a return type other than void.";
            return false;
        }
        if (!member.parameters.empty()) {
            errorMessage = "Method " + from + " may not have any parameters.";
            return false;
        }
        method = &member;
        return true;
    }
    return false;
}

ReadStrategy MakeRead(const Ref<Object>& obj, const Member& member) {
    // The closure copies the object reference but keeps only the address of `member`, so the
    // member description must outlive the strategy. Nothing is read here; each call fetches the
    // value afresh, which keeps a label live.
    return [obj, &member]() -> std::optional<std::string> {
        Object* target = obj.Get();
        // A static member needs no object, so a missing one only stops the reading of instance
        // members.
        if (!target && !member.isStatic)
            return std::nullopt;
        const Value value = member.isStatic ? member.Get({}) : member.Get(Instance(*target));
        return ValueText(value, member.valueType);
    };
}

bool VerifyMethodKind(const Member& member, std::string& errorMessage) {
    if (member.kind == MemberKind::Method)
        return true;
    errorMessage = Format("Unsupported member type \"{0}\". Member type must be a Method.", KindName(member.kind));
    return false;
}

/// A method that takes nothing; `advice` follows the refusal of one with parameters.
bool VerifyParameterlessMethod(const Member& member, std::string& errorMessage, std::string_view advice) {
    // The kind is checked first, so a field or property is refused for being the wrong kind and
    // its parameters are never looked at.
    if (!VerifyMethodKind(member, errorMessage))
        return false;
    if (member.parameters.empty())
        return true;
    errorMessage =
        Format("Method \"{0}\" from type \"{1}\" cannot have parameters.{2}", member.name, TypeName(member), advice);
    return false;
}

/// A button's name and tooltip, from its mark.
void NameFromMark(const Ref<Object>& obj, const Member& member, std::string& name, std::string& tooltip) {
    if (const auto* attribute = member.attributes.Find<MenuButton>()) {
        name = attribute->GetMenuItemName(obj);
        tooltip = attribute->GetMenuItemTooltip(obj).value_or("");
    }
}

/// A widget's name and tooltip, which its toggle shows as well.
void NameFromMark(const Ref<Object>& obj, const WidgetAttribute& widgetAttribute, std::string& name,
                  std::string& tooltip) {
    name = MenuItemAttribute::GetMenuPathValue(obj, widgetAttribute.menuItemName(), false);
    tooltip = MenuItemAttribute::GetMenuPathValue(obj, widgetAttribute.tooltip().value_or(""), false);
}

// Does nothing when there is no method, or when an instance method has lost its object; a static
// method runs whatever the object is. Any result of the method is dropped.
void Invoke(const Ref<Object>& obj, const Member* method, std::span<const Value> arguments) {
    if (!method)
        return;
    if (method->isStatic) {
        method->Invoke({}, arguments);
        return;
    }
    if (Object* target = obj.Get())
        method->Invoke(Instance(*target), arguments);
}

/// Before the first element whose name is greater by code units; equal names keep their order.
template <class T>
void InsertSorted(std::vector<Ref<T>>& list, T& item) {
    // Comparison is by code units, so capitals come before small letters: "Zoo" goes in front of
    // "apple". When no name is greater, the search ends at the end of the list and the item is
    // appended.
    const auto at = std::ranges::find_if(list, [&](const Ref<T>& element) { return element->name > item.name; });
    list.insert(at, Ref<T>(&item));
}

/// Skips the elements of smaller sort order, then places the item by name alone.
template <class T>
void InsertWidgetItem(std::vector<Ref<T>>& list, T& item) {
    // Widget items compare names by culture, unlike menu items, which InsertSorted orders by code
    // units.
    const auto greater = [](const std::string& a, const std::string& b) { return Culture::Compare(a, b) > 0; };
    bool byName = false;
    std::size_t position = 0;
    while (true) {
        // With "a" at order 1 and "c" at order 3 in the list, a new "b" of order 3 skips "a" here,
        // then finds "c" greater and lands between them.
        while (!byName && position < list.size() && list[position]->sortOrder() < item.sortOrder())
            ++position;
        if (position >= list.size()) {
            list.emplace_back(&item);
            return;
        }
        if (greater(list[position]->name, item.name)) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), Ref<T>(&item));
            return;
        }
        // The element just compared stays in front of the item, and from here on sort order is not
        // looked at again.
        byName = true;
        ++position;
    }
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    // Matches by identity, not by name, since several items may share a name.
    const auto at = std::ranges::find(list, Ref<T>(&item));
    if (at != list.end())
        list.erase(at);
    // Runs even when the item was not in the list, so the item is cleared and pooled either way.
    // The caller must not go on using it.
    T::Return(item);
}

template <class T>
void ReturnAll(std::vector<Ref<T>>& list) {
    // The list is emptied before the first item goes back, so nothing that runs during a Return
    // can find a recycled item in it.
    for (const Ref<T>& item : std::exchange(list, {})) {
        if (item)
            T::Return(*item);
    }
}

template <class T>
void ReturnAll(std::vector<Ref<T>>& list, Event<>& changed) {
    ReturnAll(list);
    // Fires once after the whole list has gone, and also when the list was empty to begin with.
    changed.Fire();
}

} // namespace

// The overrides call this step first and then clear the fields they add themselves.
void DebugObjectBase::Return() {
    name.clear();
    tooltip.clear();
    obj = nullptr;
}

// Labels.

std::optional<std::string> Label::GetMemberValue() const {
    // The strategy is empty before initialization and after Return, and calling an empty
    // std::function would throw.
    if (!_memberInfoReadStrategy)
        return std::nullopt;
    return _memberInfoReadStrategy();
}

bool Label::VerifyMemberInfo(const Member& member, std::string& errorMessage) {
    return VerifyReadable(member, errorMessage, _fieldInfo, _methodInfo, _propertyInfo);
}

void Label::InitializeInternal() {
    // Initialize has stored `obj` and `memberInfo` by now, and both are needed to build the read.
    _memberInfoReadStrategy = MakeRead(obj, *memberInfo);
}

void Label::Return() {
    MenuItem::Return();
    // The strategy holds its own copy of the object reference, so clearing `obj` alone would leave
    // the pooled label still referring to the object.
    _memberInfoReadStrategy = nullptr;
    // Verification writes only the pointer that matches the member's kind, so the other two must
    // already be null when the label is used again.
    _fieldInfo = _methodInfo = _propertyInfo = nullptr;
}

std::string WidgetLabel::GetMemberValue() const {
    // One of these pointers is set once verification has passed, so "[error]" marks a label that
    // was never initialized or has been returned. A vanished object or a null value gives "[null]"
    // instead.
    if (!_fieldInfo && !_methodInfo && !_propertyInfo)
        return "[error]";
    std::optional<std::string> value = _memberInfoReadStrategy ? _memberInfoReadStrategy() : std::nullopt;
    return value ? *value : "[null]";
}

void WidgetLabel::InitializeInternal() {
    // Without the mark, the name stays as the caller left it and the sort order keeps its default
    // of -1.
    if (const auto* attribute = memberInfo->attributes.Find<WidgetLabelAttribute>()) {
        name = attribute->itemName;
        _sortOrder = attribute->sortOrder;
    }
    _memberInfoReadStrategy = MakeRead(obj, *memberInfo);
}

bool WidgetLabel::VerifyMemberInfo(const Member& member, std::string& errorMessage) {
    return VerifyReadable(member, errorMessage, _fieldInfo, _methodInfo, _propertyInfo);
}

void WidgetLabel::Return() {
    WidgetItem::Return();
    _memberInfoReadStrategy = nullptr;
    _fieldInfo = _methodInfo = _propertyInfo = nullptr;
    // Restores the default, because InitializeInternal overwrites it only when the mark is
    // present.
    _sortOrder = -1;
}

// Buttons.

void SimpleButton::Invoke() const {
    // The qualifier is needed: inside the class, plain `Invoke` would find this method and hide
    // the free function.
    Menus::Invoke(obj, methodInfo, {});
}

void SimpleButton::InitializeInternal() {
    NameFromMark(obj, *memberInfo, name, tooltip);
}

bool SimpleButton::VerifyMemberInfo(const Member& member, std::string& errorMessage) {
    if (!VerifyParameterlessMethod(member, errorMessage, " Try using a complex button instead."))
        return false;
    methodInfo = &member;
    return true;
}

void SimpleButton::Return() {
    MenuItem::Return();
    methodInfo = nullptr;
}

void Input::Initialize(const Ref<Object>& obj, const Parameter& parameter) {
    this->obj = obj;
    const Type* type = parameter.type;
    // Types are compared by address, so only these exact four match; a double or a 64-bit integer
    // becomes Invalid. ComplexButton::VerifyMemberInfo then refuses the whole method.
    if (type == &TypeOf<bool>())
        inputType = InputType::Bool;
    else if (type == &TypeOf<std::int32_t>())
        inputType = InputType::Int;
    else if (type == &TypeOf<float>())
        inputType = InputType::Float;
    else if (type == &TypeOf<std::string>())
        inputType = InputType::String;
    else
        inputType = InputType::Invalid;
    name = std::string(parameter.name);
    const auto* explained = parameter.attributes.Find<ParameterTooltip>();
    tooltip = explained ? explained->tooltip : std::string();
}

void Input::Return() {
    DebugObject::Return();
    inputType = InputType::Invalid;
}

void ComplexButton::Invoke(std::span<const Value> arguments) const {
    Menus::Invoke(obj, methodInfo, arguments);
}

void ComplexButton::InitializeInternal() {
    // Verification created the inputs without an object, so they receive it here, once Initialize
    // has stored it.
    for (const Ref<Input>& input : inputs)
        input->obj = obj;
    NameFromMark(obj, *memberInfo, name, tooltip);
}

// Besides checking the method, this claims one input per parameter, in parameter order. If a type
// is refused, the inputs claimed so far stay in `inputs` until Return hands them back.
bool ComplexButton::VerifyMemberInfo(const Member& member, std::string& errorMessage) {
    if (!VerifyMethodKind(member, errorMessage))
        return false;
    if (member.parameters.empty()) {
        errorMessage = Format("Method \"{0}\" from type \"{1}\" must have parameters. Try using a simple button "
                              "instead.",
                              member.name, TypeName(member));
        return false;
    }
    // The loop runs on past an unsupported type and the refusal comes after it, so `methodInfo` is
    // set only when every parameter is usable.
    bool allValid = true;
    for (const Parameter& parameter : member.parameters) {
        Input& input = Input::Claim();
        // The object is stored once verification has passed; the inputs take it then.
        input.Initialize(nullptr, parameter);
        inputs.emplace_back(&input);
        if (input.inputType == Input::InputType::Invalid)
            allValid = false;
    }
    if (!allValid) {
        errorMessage = Format("Method \"{0}\" from type \"{1}\" has invalid parameter types. All parameters must be "
                              "of type bool, int, float, or string.",
                              member.name, TypeName(member));
        return false;
    }
    methodInfo = &member;
    return true;
}

void ComplexButton::Return() {
    MenuItem::Return();
    methodInfo = nullptr;
    // The inputs belong to this button and have a pool of their own, so they go back along with
    // it.
    ReturnAll(inputs);
}

// Widgets.

void WidgetUpdate::Invoke() const {
    Menus::Invoke(obj, methodInfo, {});
}

bool WidgetUpdate::VerifyMemberInfo(const Member& member, std::string& errorMessage) {
    if (!VerifyParameterlessMethod(member, errorMessage, ""))
        return false;
    methodInfo = &member;
    return true;
}

void WidgetUpdate::Return() {
    WidgetItem::Return();
    methodInfo = nullptr;
}

void Widget::Initialize(const Ref<Object>& obj, const WidgetAttribute& widgetAttribute) {
    this->obj = obj;
    NameFromMark(obj, widgetAttribute, name, tooltip);
}

void Widget::AddWidgetLabel(WidgetLabel& label) {
    InsertWidgetItem(labels, label);
}

void Widget::AddWidgetUpdate(WidgetUpdate& update) {
    // Every update reports -1 as its sort order, so placement comes down to the name, and updates
    // with equal names run in the order they were added.
    InsertWidgetItem(updates, update);
}

void Widget::Return() {
    DebugObject::Return();
    // The widget owns its lines and updates; returning it returns them too.
    ReturnAll(labels);
    ReturnAll(updates);
}

void WidgetToggle::Initialize(const Ref<Object>& obj, Widget& widget, const WidgetAttribute& widgetAttribute,
                              std::vector<std::string> path) {
    this->obj = obj;
    splitMenuPath = std::move(path);
    // From here on the toggle is responsible for the widget: its Return hides the widget and gives
    // it back to the pool.
    _widget = &widget;
    NameFromMark(obj, widgetAttribute, name, tooltip);
}

void WidgetToggle::Toggle() {
    // The state flips even when there is no widget or no overlay to show the change.
    isOn = !isOn;
    if (_widget) {
        if (const Ref<DebugOverlay> overlay = DebugOverlay::existing())
            overlay->SetWidgetActive(*_widget, isOn);
    }
}

void WidgetToggle::Return() {
    DebugObject::Return();
    // The view is switched off before the widget is returned, so the overlay does not go on
    // showing a widget that has been cleared and may be claimed again.
    if (_widget) {
        if (const Ref<DebugOverlay> overlay = DebugOverlay::existing())
            overlay->SetWidgetActive(*_widget, false);
        Widget::Return(*_widget);
    }
    _widget = nullptr;
    owner = nullptr;
    splitMenuPath.clear();
    isOn = false;
}

// Menus.

Menu& Menu::Walk(int paramsIndex, Path menuPath) {
    Menu* menu = this;
    for (auto i = static_cast<std::size_t>(paramsIndex); i < menuPath.size(); ++i)
        menu = &menu->GetOrCreateSubmenu(menuPath[i]);
    return *menu;
}

// The member pointer picks which list of the target menu is used, so one body serves the four
// kinds of item. The item must already have its name. Only the menu that receives the item fires
// its event here, apart from parents that gained a new submenu on the way.
template <class T>
void Menu::AddItem(std::vector<Ref<T>> Menu::* list, T& item, int paramsIndex, Path menuPath) {
    Menu& menu = Walk(paramsIndex, menuPath);
    item.owner = &menu;
    InsertSorted(menu.*list, item);
    menu.onMenuRepresentationChanged.Fire();
}

// Needs the same start menu, index and path as the matching Add, since Walk would otherwise create
// menus and search the wrong one. `item` is back in its pool afterwards.
template <class T>
void Menu::RemoveItem(std::vector<Ref<T>> Menu::* list, T& item, int paramsIndex, Path menuPath) {
    Menu& menu = Walk(paramsIndex, menuPath);
    Menus::RemoveItem(menu.*list, item);
    menu.onMenuRepresentationChanged.Fire();
    // Must come last, because it may return `menu` itself to the pool.
    menu.CheckForEmptyMenu();
}

void Menu::AddLabel(Label& label, int paramsIndex, Path menuPath) {
    AddItem(&Menu::labels, label, paramsIndex, menuPath);
}

void Menu::AddSimpleButton(SimpleButton& button, int paramsIndex, Path menuPath) {
    AddItem(&Menu::simpleButtons, button, paramsIndex, menuPath);
}

void Menu::AddComplexButton(ComplexButton& button, int paramsIndex, Path menuPath) {
    AddItem(&Menu::complexButtons, button, paramsIndex, menuPath);
}

void Menu::AddWidgetToggle(WidgetToggle& toggle, int paramsIndex, Path menuPath) {
    AddItem(&Menu::widgetToggles, toggle, paramsIndex, menuPath);
}

void Menu::RemoveLabel(Label& label, int paramsIndex, Path menuPath) {
    RemoveItem(&Menu::labels, label, paramsIndex, menuPath);
}

void Menu::RemoveSimpleButton(SimpleButton& button, int paramsIndex, Path menuPath) {
    RemoveItem(&Menu::simpleButtons, button, paramsIndex, menuPath);
}

void Menu::RemoveComplexButton(ComplexButton& button, int paramsIndex, Path menuPath) {
    RemoveItem(&Menu::complexButtons, button, paramsIndex, menuPath);
}

void Menu::RemoveWidgetToggle(WidgetToggle& toggle, int paramsIndex, Path menuPath) {
    RemoveItem(&Menu::widgetToggles, toggle, paramsIndex, menuPath);
}

Menu& Menu::GetOrCreateSubmenu(const std::string& subMenuName) {
    const auto& lookup = subMenuLookup();
    if (const auto found = lookup.find(subMenuName); found != lookup.end() && found->second)
        return *found->second;
    Menu& menu = Claim();
    menu.parent = this;
    // The name has to be set before InsertSorted, which places the menu by it.
    menu.name = subMenuName;
    InsertSorted(subMenus, menu);
    onMenuRepresentationChanged.Fire();
    return menu;
}

// Returning the menu also returns everything below it. That wipes its name, so it is then erased
// by reference. The final check passes the pruning on to this menu.
void Menu::RemoveMenu(Menu& menu) {
    const Ref<Menu> removed = &menu;
    Return(menu);
    std::erase(subMenus, removed);
    onMenuRepresentationChanged.Fire();
    CheckForEmptyMenu();
}

bool Menu::isEmpty() const {
    return subMenus.empty() && complexButtons.empty() && simpleButtons.empty() && labels.empty() &&
           widgetToggles.empty();
}

// Works upwards together with RemoveMenu. If "A" holds only "B" and B loses its last label, A
// removes B, finds itself empty and is removed by the root, which has no parent and so ends the
// chain.
void Menu::CheckForEmptyMenu() {
    if (!isEmpty() || !parent)
        return;
    const Ref<Menu> above = parent;
    // Leave the view before the menu goes, so that it never draws a returned menu.
    if (const Ref<DebugOverlay> overlay = DebugOverlay::existing()) {
        if (const Ref<MenuUI> view = overlay->menuUI(); view && view->currentMenu().Get() == this)
            overlay->PresentMenu(above.Get());
    }
    above->RemoveMenu(*this);
}

const std::unordered_map<std::string, Ref<Menu>>& Menu::subMenuLookup() {
    if (_subMenuLookup.size() != subMenus.size()) {
        _subMenuLookup.clear();
        for (const Ref<Menu>& menu : subMenus)
            _subMenuLookup.emplace(menu->name, menu);
    }
    return _subMenuLookup;
}

void Menu::Return() {
    DebugObject::Return();
    // Submenus go back through this same method, so the whole branch below is cleared depth first.
    // Listeners are told after each of the five lists.
    ReturnAll(subMenus, onMenuRepresentationChanged);
    ReturnAll(complexButtons, onMenuRepresentationChanged);
    ReturnAll(simpleButtons, onMenuRepresentationChanged);
    ReturnAll(labels, onMenuRepresentationChanged);
    ReturnAll(widgetToggles, onMenuRepresentationChanged);
    // The lookup still refers to submenus that are now back in the pool.
    _subMenuLookup.clear();
}

} // namespace BrindleTools::Debugging::Menus
