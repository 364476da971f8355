#pragma once

#include "framework/script/BrindleScriptPlayer.h"
#include "support/TestEngine.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

/// A place that a script names as a slot.
struct ScriptSlot {
    std::string name;
    Engine::Vector3 position = {};
    /// The members of its "components", as JSON.
    std::string components = {};
};

/// Adds the script under `key` and begins it on the channel "Default", from a player whose children are the slots. Only
/// the slots that the steps name are bound.
/// The player's executions are empty once the script has ended.
inline BrindleTools::BrindleScriptPlayer& PlayScript(const std::string& key, std::string_view steps,
                                                     const std::vector<ScriptSlot>& slots = {}) {
    AddContent({{key + ".script", Engine::Format(R"({{ "steps": {0} }})", steps)}});
    std::string children;
    std::string bindings;
    for (const ScriptSlot& slot : slots) {
        const std::string separator = children.empty() ? "" : ", ";
        children +=
            Engine::Format(R"({0}{{ "name": "{1}", "position": [{2}, {3}, {4}], "components": [{5}] }})", separator,
                           slot.name, slot.position.x, slot.position.y, slot.position.z, slot.components);
        if (steps.find(Engine::Format(R"("slot": "{0}")", slot.name)) != std::string_view::npos)
            bindings += Engine::Format(R"({0}"{1}": "./{1}")", bindings.empty() ? "" : ", ", slot.name);
    }
    auto& player = *TestEngine::Spawn(Engine::Format(R"({{ "name": "{0}", "children": [{1}], "components": [
        {{ "type": "BrindleScriptPlayer", "_asset": "{0}.script", "_channel": "Default", "bindings": {{ {2} }} }} ] }})",
                                                     key, children, bindings))
                        .GetComponent<BrindleTools::BrindleScriptPlayer>();
    player.Begin();
    return player;
}

/// Whether the player's scripts have all ended.
inline bool Ended(const BrindleTools::BrindleScriptPlayer& player) {
    return player.runningExecutions().empty();
}

} // namespace Testing
