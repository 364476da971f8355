/*
 * Turns the raw texts stored in menu attributes into what the menu shows for a given object. The
 * getters pass through GetMenuPathValue, which replaces placeholders with the object's current
 * member values and then, for paths, turns underscores into slashes. Nothing is cached, so a
 * changed member shows in the next call. Failed placeholders are logged and degrade to their bare
 * name.
 */
#include "framework/debug/DebugAttributes.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace BrindleTools {
namespace {

/// A value may hold placeholders of its own; one that holds its own name would be expanded for ever.
constexpr int kMaxPlaceholders = 64;

/// The member's text; none when it is null or an empty optional.
std::optional<std::string> TextOf(const Member& member, const Object& object) {
    const Value value = member.Get(object);
    if (value.IsNull())
        return std::nullopt;
    const Type& type = *value.type();
    if (type.kind() != TypeKind::Optional)
        return value.ToString();
    // The optional is read like a container of at most one element: a count of 0 means empty,
    // otherwise element 0 is the held value, printed by its own type.
    void* optional = value.instance().address();
    if (type.operations().count(optional) == 0)
        return std::nullopt;
    return Instance(type.operations().at(optional, 0), *type.element()).ToString();
}

std::string FillPlaceholder(const Object& object, const std::string& name) {
    const Type& type = object.runtimeType();
    const Member* member = type.FindMember(name);
    // A component or scene object is named by its object, as everywhere else.
    if (!member && name == "name") {
        if (const auto* component = dynamic_cast<const Component*>(&object))
            return component->sceneObject().name();
        if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object))
            return sceneObject->name();
    }
    // Methods are refused, since only a field or property has a value to read here. A non-null
    // member in this branch is therefore a method, which selects the first message.
    if (!member || member->kind == MemberKind::Method) {
        Log::Error(Format(member ? "No property or field member with name {0} found in type {1}."
                                 : "No member with name {0} found in type {1}.",
                          name, type.name()));
        // Returned without braces, so the next pass does not find the same placeholder again.
        return name;
    }
    if (std::optional<std::string> text = TextOf(*member, object))
        return *std::move(text);
    Log::Error(Format("{0} {1} in type {2} returned a null value.",
                      member->kind == MemberKind::Field ? "Field" : "Property", name, type.name()));
    return name;
}

void FillPlaceholders(const Object& object, std::string& text) {
    for (int filled = 0; filled < kMaxPlaceholders; ++filled) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}');
        // A missing '{' gives npos, the largest value, so the second test covers it too. A '}'
        // with no '{' before it ends the filling.
        if (close == std::string::npos || open > close)
            return;
        // In "Story/{name}" the braces are at 6 and 11: six characters are replaced and "name" is
        // looked up. The next pass searches from the start, so placeholders inside the inserted
        // text are filled as well.
        text.replace(open, close - open + 1, FillPlaceholder(object, text.substr(open + 1, close - open - 1)));
    }
}

} // namespace

DESCRIBE(DebugAttribute) {}
DESCRIBE(MenuItemAttribute) {}
DESCRIBE(MenuButton) {}
DESCRIBE(MenuLabel) {}
DESCRIBE(WidgetAttribute) {}
DESCRIBE(WidgetLabelAttribute) {}
DESCRIBE(WidgetUpdateMethod) {}

MenuItemAttribute::MenuItemAttribute(std::string menuPath, std::string menuItemName, Tooltip tooltip,
                                     bool underscoresAsSeparators)
    : _menuPath(std::move(menuPath)),
      _menuItemName(std::move(menuItemName)),
      _tooltip(std::move(tooltip)),
      _underscoresAsSeparators(underscoresAsSeparators) {}

std::string MenuItemAttribute::GetMenuPathValue(const Ref<const Object>& object, std::string menuPath,
                                                bool underscoresAsSeparators) {
    // With a null object the braces stay in the text.
    if (object)
        FillPlaceholders(*object, menuPath);
    // Must follow the filling: earlier, it would break member names that contain underscores. It
    // therefore splits filled values too: a name of "Act_1" in "Story/{name}" gives "Story/Act/1".
    if (underscoresAsSeparators)
        std::ranges::replace(menuPath, '_', '/');
    return menuPath;
}

std::string MenuItemAttribute::GetMenuPath(const Ref<const Object>& object) const {
    return GetMenuPathValue(object, _menuPath, _underscoresAsSeparators);
}

std::vector<std::string> MenuItemAttribute::GetSplitMenuPath(const Ref<const Object>& object) const {
    // Skipping empty parts makes doubled or trailing slashes harmless: "Story//Intro/" gives Story
    // and Intro.
    return Strings::Split(GetMenuPath(object), '/', Strings::EmptyParts::Skip);
}

std::string MenuItemAttribute::GetMenuItemName(const Ref<const Object>& object) const {
    // An item name is not a path, so its underscores are kept.
    return GetMenuPathValue(object, _menuItemName, false);
}

MenuItemAttribute::Tooltip MenuItemAttribute::GetMenuItemTooltip(const Ref<const Object>& object) const {
    // An absent tooltip stays absent instead of becoming an empty text.
    return _tooltip ? Tooltip(GetMenuPathValue(object, *_tooltip, false)) : std::nullopt;
}

MenuButton::MenuButton(std::string menuPath, std::string menuItemName, Tooltip tooltip, bool underscoresAsSeparators)
    : MenuItemAttribute(std::move(menuPath), std::move(menuItemName), std::move(tooltip), underscoresAsSeparators) {}

// Labels and widgets always treat underscores as separators; only MenuButton leaves the choice to
// its caller.
MenuLabel::MenuLabel(std::string menuPath, std::string menuItemName, Tooltip tooltip)
    : MenuItemAttribute(std::move(menuPath), std::move(menuItemName), std::move(tooltip), true) {}

WidgetAttribute::WidgetAttribute(std::string menuPath, std::string menuItemName, Tooltip tooltip)
    : MenuItemAttribute(std::move(menuPath), std::move(menuItemName), std::move(tooltip), true) {}

} // namespace BrindleTools
