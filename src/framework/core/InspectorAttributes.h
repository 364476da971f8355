#pragma once

// Marks that tell authoring tools how to show a field or an enumeration. The game does not read them.

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <initializer_list>
#include <string>
#include <unordered_map>

namespace BrindleTools {

/// A heading above a field.
struct BlockHeaderAttribute {
    std::string text;
    std::string tooltip;
    bool wide = false;
};

/// An enumeration field that is edited as a set of flags.
struct EnumFlagsAttribute {};

/// An integer field that holds a mask of navigation areas.
struct NavigationMaskPropertyAttribute {};

/// An integer field that holds a kind of navigation agent.
struct AgentTypePropertyAttribute {};

struct ReadOnlyAttribute {};
struct ReadOnlyInPlayModeAttribute {};
struct HideInPublicInspectorAttribute {};

/// A member that is shown only while another, a boolean, is true.
struct ShowIfAttribute {
    std::string propertyName;
};

/// Puts the listed values of an enumeration first, in that order, and the others after them by name.
class SortOrderAttribute {
public:
    template <class E>
    explicit SortOrderAttribute(std::initializer_list<E> prioritizedValues) {
        for (auto priority = static_cast<int>(prioritizedValues.size()); const E value : prioritizedValues)
            _priorityLookup[static_cast<int>(value)] = priority--;
    }

    /// Highest for the first listed value, and 0 for one that is not listed.
    int GetPriority(int value) const {
        const auto found = _priorityLookup.find(value);
        return found == _priorityLookup.end() ? 0 : found->second;
    }

    /// Negative when `a` comes first.
    template <class E>
    int Compare(E a, E b) const {
        const int byPriority = GetPriority(static_cast<int>(b)) - GetPriority(static_cast<int>(a));
        return byPriority != 0 ? byPriority : EnumText(a).compare(EnumText(b));
    }

private:
    std::unordered_map<int, int> _priorityLookup;
};

} // namespace BrindleTools
