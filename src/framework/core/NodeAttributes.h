#pragma once

// Marks that tell a graph editor how to offer and draw script nodes. The game does not read them.

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

namespace BrindleTools {

/// A node class that the editor's menu leaves out.
struct HideNodeInMenu {};

struct NodeWidthAttribute {
    /// Of a node class without the mark.
    static constexpr float defaultWidth = 150;

    float width = defaultWidth;
};

/// A node class that new graphs should not use.
struct DepreciatedNodeAttribute {
    std::string message;
    const Type* replacementNodeType = nullptr;
};

/// A node class that can also run from a timeline clip.
struct TimelineNodeAttribute {};

/// A node class that the editor's generic drawer draws.
struct AutoDrawAttribute {};

/// An editor class that draws the nodes of a class.
struct CustomNodeEditor {
    const Type* type = nullptr;
};

/// An editor class that draws the ports of a class.
struct CustomPortEditor {
    const Type* type = nullptr;
};

struct ProcessNameAttribute {
    std::string processName;
};

// The rest mark methods that are offered as graph commands.

struct AlwaysActiveAttribute {};
struct DisableCopiesAttribute {};
struct HideDefaultNextNodeAttribute {};
struct HideNextLastPortsAttribute {};

struct CommandCategoryAttribute {
    std::string category;
};

struct HideParamPortAttribute {
    std::string paramName;
};

struct ParamDisplayNameAttribute {
    std::string paramName;
    std::string niceName;
};

struct MultipleChoiceNodeAttribute {
    std::vector<std::string> choices;

    int choiceCount() const { return static_cast<int>(choices.size()); }
};

/// A command with one way out for each element of a list parameter, drawn from `yBase` down.
struct VariableChoiceNodeAttribute {
    std::string listParameterName;
    float yBase = 32;
    float yInterval = 18;
};

/// Names the class that a parameter takes.
struct ParameterClassTypeAttribute {
    std::string paramName;
    std::string parameterClassTypeName;

    /// Also searches the script system's namespaces. Null, with a warning, when there is no such class.
    const Type* parameterClassType() const;
};

} // namespace BrindleTools
