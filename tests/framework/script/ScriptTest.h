#pragma once

#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptService.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {

/// A running game, with the nodes of ScriptTest.cpp. The channel "Turns" interrupts itself, "Story" interrupts
/// "Ambient", and "Solo" stops itself.
class ScriptTest : public Testing::GameTest {
protected:
    ScriptTest();
    /// With more managers in each game instance, registered after the progress manager.
    explicit ScriptTest(std::function<void(Testing::TestGameInstance&)> registerManagers);

    /// Adds "NAME.script" with these steps, and loads it. Null for a bad one.
    BrindleScript* Load(std::string_view steps, std::string name = {});

    BTID Begin(BrindleScript* script, std::string_view channel = "Default");
    /// Begins it, and steps the frame that its start takes.
    BTID Run(std::string_view steps, std::string_view channel = "Default");

    /// What the nodes have said since the last call, with spaces between.
    static std::string Said();
    /// Listeners that say the name of each event.
    static BrindleScriptCallbackInfo SayEvents();
    static void Say(std::string text);

    static BrindleScriptService& service() { return *BrindleScriptService::current(); }
    static IBrindleScriptNode& NodeOf(BrindleScript& script, std::string_view label);

private:
    int _scriptCount = 0;
};

} // namespace BrindleTools
