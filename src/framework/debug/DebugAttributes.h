#pragma once

// The marks that put an object's members into the debug overlay:
//
//     type.Method("SkipIntro", &Intro::Skip).With(MenuButton("Story/{name}", "Skip the intro"));
//     type.Property("count", &Colony::count).With(MenuLabel("Colony", "Creatures"));

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace BrindleTools {

struct DebugAttribute {
    REFLECTED(DebugAttribute);
};

/// A place in the debug menu. Its texts may name a field or property of the marked object in braces.
class MenuItemAttribute : public DebugAttribute {
    REFLECTED(MenuItemAttribute, DebugAttribute);

public:
    using Tooltip = std::optional<std::string>;

    /// Fills the placeholders of `menuPath` from `object`, which may be null. One that cannot be filled leaves its bare
    /// name and logs an error.
    static std::string GetMenuPathValue(const Ref<const Object>& object, std::string menuPath,
                                        bool underscoresAsSeparators);

    const std::string& menuPath() const { return _menuPath; }
    const std::string& menuItemName() const { return _menuItemName; }
    const Tooltip& tooltip() const { return _tooltip; }
    bool underscoresAsSeparators() const { return _underscoresAsSeparators; }

    std::string GetMenuPath(const Ref<const Object>& object) const;
    /// The sub-menus from the root down to the one that holds the item.
    std::vector<std::string> GetSplitMenuPath(const Ref<const Object>& object) const;
    std::string GetMenuItemName(const Ref<const Object>& object) const;
    Tooltip GetMenuItemTooltip(const Ref<const Object>& object) const;

protected:
    MenuItemAttribute(std::string menuPath, std::string menuItemName, Tooltip tooltip, bool underscoresAsSeparators);

private:
    std::string _menuPath;
    std::string _menuItemName;
    Tooltip _tooltip;
    bool _underscoresAsSeparators;
};

/// Makes a method a button, with an input for each parameter.
class MenuButton final : public MenuItemAttribute {
    REFLECTED(MenuButton, MenuItemAttribute);

public:
    MenuButton(std::string menuPath, std::string menuItemName, Tooltip tooltip = {},
               bool underscoresAsSeparators = true);
};

/// Shows the value of a field, property or method.
class MenuLabel final : public MenuItemAttribute {
    REFLECTED(MenuLabel, MenuItemAttribute);

public:
    MenuLabel(std::string menuPath, std::string menuItemName, Tooltip tooltip = {});
};

/// Gives a class an on-screen widget, which this menu item shows and hides.
class WidgetAttribute : public MenuItemAttribute {
    REFLECTED(WidgetAttribute, MenuItemAttribute);

public:
    WidgetAttribute(std::string menuPath, std::string menuItemName, Tooltip tooltip = {});
};

/// Makes a field, property or method a line of its class's widget.
struct WidgetLabelAttribute : DebugAttribute {
    REFLECTED(WidgetLabelAttribute, DebugAttribute);

    explicit WidgetLabelAttribute(std::string itemName, int sortOrder = 0)
        : itemName(std::move(itemName)), sortOrder(sortOrder) {}

    std::string itemName;
    int sortOrder;
};

/// Marks a method that is called while its class's widget is shown.
struct WidgetUpdateMethod : DebugAttribute {
    REFLECTED(WidgetUpdateMethod, DebugAttribute);
};

/// Explains a button's parameter: `.WithOnParameter(0, ParameterTooltip{"In seconds"})`.
struct ParameterTooltip {
    std::string tooltip;
};

} // namespace BrindleTools
