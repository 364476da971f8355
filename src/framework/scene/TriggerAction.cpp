#include "framework/scene/TriggerAction.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"

namespace BrindleTools {
namespace {

/// "Story.met_keeper = true" or "Story.day = 3".
Json ExpandAssignment(const Json& json) {
    const std::vector<std::string> sides = Strings::Split(json.AsString(), '=');
    const std::optional<Json> value = sides.size() == 2 ? Json::TryParse(sides[1]) : std::nullopt;
    if (!value || !(value->isBool() || value->isInteger()))
        throw ContentError(R"(expected an action's class, or an assignment such as "Story.day = 3")");
    return Json::Object({{"type", value->isBool() ? "SetBoolTriggerAction" : "SetIntTriggerAction"},
                         {"_variable", Strings::Trim(sides[0])},
                         {"_value", *value}});
}

} // namespace

DESCRIBE(TriggerAction) {
    type.Attribute(Shorthand{&ExpandAssignment});
}

void TriggerActionExtensions::Trigger(const TriggerActions& actions) {
    // By index, so that an action that breaks the rule and changes the list does no harm.
    for (std::size_t i = 0; i < actions.size(); ++i)
        Trigger(actions[i]);
}

void TriggerActionExtensions::Trigger(const Ref<TriggerAction>& action) {
    if (action)
        action->Execute();
}

} // namespace BrindleTools
