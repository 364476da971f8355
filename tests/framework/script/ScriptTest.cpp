/*
 * Supplies the node types that the test scripts name in their JSON, and the fixture that boots a
 * game for them. The nodes cover the families of actions, functions, routines, compute nodes and
 * breakers. Those that report do so by appending words to one shared list, which Said() joins and
 * empties; the others hand values on or fail on purpose. The fixture adds its content first, then
 * boots the game and begins it, after which a test turns inline steps into a script asset with
 * Load() and starts it with Begin() or Run().
 */
#include "ScriptTest.h"

#include "engine/core/Strings.h"
#include "framework/scene/LogicConditions.h"
#include "framework/script/families/BreakerNode.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/ExecutionActionMirror.h"
#include "framework/script/families/ExecutionFunction.h"
#include "framework/script/families/ExecutionFunctionMirror.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/script/families/IEExecutionFunction.h"
#include "framework/state/ProgressManager.h"

namespace BrindleTools {
namespace TestNodes {

// Global because nodes are created from JSON and have no link to the fixture. The static Say()
// writes to it too, so nodes and event listeners share one order.
std::vector<std::string> said;

/// The nodes that take a number throw for a negative one.
int Checked(int number) {
    // Zero passes, since Pause takes it as no wait and Dawdle as an endless one.
    if (number < 0)
        throw InvalidArgument("negative");
    return number;
}

// Zero or a negative count finishes without yielding at all.
Routine IEWaitFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_yield NextFrame{};
}

class Say final : public ExecutionAction<std::string> {
    REFLECTED(Say, ExecutionAction);

public:
    Say() : ExecutionAction("text") {}
    void Execute(Execution*, std::string text) override { said.push_back(text); }
};
DESCRIBE(Say) {}

class SayNumber final : public ExecutionAction<int> {
    REFLECTED(SayNumber, ExecutionAction);

public:
    SayNumber() : ExecutionAction("number") {}
    // The check comes before the append, so a refused number leaves no word behind.
    void Execute(Execution*, int number) override { said.push_back(ToText(Checked(number))); }
};
DESCRIBE(SayNumber) {}

class SayName final : public ExecutionAction<Ref<Transform>, Ref<Asset>> {
    REFLECTED(SayName, ExecutionAction);

public:
    SayName() : ExecutionAction("of_object", "of_asset") {}
    void Execute(Execution*, Ref<Transform> object, Ref<Asset> asset) override {
        // A missing object gives an empty name and not an error, so an unbound slot reads as
        // "/Played".
        said.push_back(Format("{0}/{1}", object ? object->sceneObject().name() : "", asset));
    }
};
DESCRIBE(SayName) {}

// Takes one input of each less common type, so that a single line of text shows how they all
// arrived.
class Keep final : public ExecutionAction<Vector3, Quaternion, LogLevel, std::vector<std::string>, Shared<Condition>> {
    REFLECTED(Keep, ExecutionAction);

public:
    Keep() : ExecutionAction("vector", "rotation", "level", "list", "condition") {}
    void Execute(Execution*, Vector3 vector, Quaternion rotation, LogLevel level, std::vector<std::string> list,
                 Shared<Condition> condition) override {
        // Only the w part of the rotation is written, the level appears as a number, and a list of
        // "a" and "b" reads "a+b".
        said.push_back(Format("{0} {1} {2:D} {3} {4}", vector, rotation.w, level, Strings::Join(list, "+"),
                              ConditionExtensions::Evaluate(condition, false)));
    }
};
DESCRIBE(Keep) {}

class Mark final : public ExecutionAction<std::string> {
    REFLECTED(Mark, ExecutionAction);

public:
    Mark() : ExecutionAction("name") {}
    // Records the name on this execution alone and does not move control.
    void Execute(Execution* execution, std::string name) override {
        BrindleScriptService::current()->SetBookmark(execution->id(), name);
    }
};
DESCRIBE(Mark) {}

/// Leaves early when it is interrupted.
class Pause final : public IEExecutionAction<int> {
    REFLECTED(Pause, IEExecutionAction);

public:
    Pause() : IEExecutionAction("frames") {}
    // An ordinary function that returns a routine, so a negative count throws from the call itself
    // and not from a routine already running.
    Routine IEExecute(Shared<Execution> execution, int frames) override { return IEPause(execution, Checked(frames)); }

private:
    Routine IEPause(Shared<Execution> execution, int frames) {
        // The interruption is looked for before each wait, so an interrupted pause ends at its
        // next resumption. With 3 frames and no interruption it yields three times; with 0 it
        // never yields.
        for (int i = 0; i < frames && !(execution && execution->IsNodeInterrupted(_node)); ++i)
            co_yield NextFrame{};
    }
};
DESCRIBE(Pause) {}

/// Takes its time whatever happens, in a nested routine; for ever when `frames` is 0.
class Dawdle final : public IEExecutionAction<int> {
    REFLECTED(Dawdle, IEExecutionAction);

public:
    Dawdle() : IEExecutionAction("frames") {}
    Routine IEExecute(Shared<Execution>, int frames) override {
        do {
            // The floor of 1 makes the endless case yield a frame in each round instead of
            // spinning. A negative number waits one frame as well and throws afterwards, from
            // inside the routine, unlike in Pause.
            co_yield IEWaitFrames(std::max(frames, 1));
        } while (Checked(frames) == 0);
        // Said only when the wait has run its full length, so the word proves that an interruption
        // did not cut it short.
        said.emplace_back("dawdled");
    }
};
DESCRIBE(Dawdle) {}

/// Waits for a routine that the engine runs on an object.
class Attend final : public IEExecutionAction<> {
    REFLECTED(Attend, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution>) override {
        // The wait belongs to a new object's routine and not to the script's own, so the node
        // depends on the engine to run it to its end.
        co_yield SceneObject::Create("Host").transform().StartRoutine(IEWaitFrames(1000));
    }
};
DESCRIBE(Attend) {}

class Trip final : public IEExecutionAction<> {
    REFLECTED(Trip, IEExecutionAction);

public:
    // The argument is checked before any routine is made, so the failure comes from the call.
    Routine IEExecute(Shared<Execution>) override { return IEWaitFrames(Checked(-1)); }
};
DESCRIBE(Trip) {}

class Note final : public ExecutionFunction<int, int> {
    REFLECTED(Note, ExecutionFunction);

public:
    Note() : ExecutionFunction("number") {}
    int Execute(Execution&, int number) override { return Checked(number); }
};
DESCRIBE(Note) {}

class Pair final : public ExecutionFunction<int, int, int> {
    REFLECTED(Pair, ExecutionFunction);

public:
    Pair() : ExecutionFunction("tens", "ones") {}
    // Inputs 4 and 2 give 42, so swapped inputs show up as 24.
    int Execute(Execution&, int tens, int ones) override { return tens * 10 + ones; }
};
DESCRIBE(Pair) {}

class Check final : public ExecutionActionMirror<int> {
    REFLECTED(Check, ExecutionActionMirror);

public:
    Check() : ExecutionActionMirror("number") {}
    // The number is dropped after the check, so the node has no effect other than to throw for a
    // negative one.
    void Execute(Execution&, int number) override { Checked(number); }
};
DESCRIBE(Check) {}

class Twice final : public ExecutionFunctionMirror<int, int> {
    REFLECTED(Twice, ExecutionFunctionMirror);

public:
    Twice() : ExecutionFunctionMirror("number") {}
    // Checked before it is doubled: 3 gives 6 and -3 throws.
    int Execute(Execution&, int number) override { return Checked(number) * 2; }
};
DESCRIBE(Twice) {}

/// Answers 0 at once, and its number a frame later.
class Ponder final : public IEExecutionFunction<int, int> {
    REFLECTED(Ponder, IEExecutionFunction);

public:
    Ponder() : IEExecutionFunction("number") {}
    Routine IEExecute(Action<int> onCalculateValue, Shared<Execution>, int number) override {
        // This answer goes out before the check, so a negative number still yields 0 and then
        // throws. For 7 the value is 0 at first and 7 once a frame has passed.
        onCalculateValue(0);
        return IEAnswer(onCalculateValue, Checked(number));
    }

private:
    static Routine IEAnswer(Action<int> answer, int number) {
        co_yield NextFrame{};
        answer(number);
    }
};
DESCRIBE(Ponder) {}

/// 1, 2, 3 and so on.
class Count final : public ComputeNode<int> {
    REFLECTED(Count, ComputeNode);

public:
    // The total lives in the node, so the value tells how often it has been computed.
    int Execute(Execution&) override { return ++_count; }

private:
    int _count = 0;
};
DESCRIBE(Count) {}

class Equal final : public ComputeNode<bool, int, int> {
    REFLECTED(Equal, ComputeNode);

public:
    Equal() : ComputeNode("a", "b") {}
    // Only the first input is checked: -1 there throws, while -1 as the second is merely compared.
    bool Execute(Execution&, int a, int b) override { return Checked(a) == b; }
};
DESCRIBE(Equal) {}

class Digits final : public BreakerNode<int, int, int> {
    REFLECTED(Digits, BreakerNode);

public:
    Digits() : BreakerNode("number", "tens", "ones") {}
    void Execute(int number, int& tens, int& ones) override {
        // This line has to come first, since its check throws before either output is written. 42
        // gives 4 and 2, and 123 gives 12 and 3.
        tens = Checked(number) / 10;
        ones = number % 10;
    }
};
DESCRIBE(Digits) {}

} // namespace TestNodes

ScriptTest::ScriptTest() : ScriptTest(nullptr) {}

ScriptTest::ScriptTest(std::function<void(Testing::TestGameInstance&)> registerManagers) {
    // The position in this list is the channel's index, so the empty entry holds index 1 without a
    // name. "ambient" is in small letters although the channel is "Ambient", as names match
    // whatever their case.
    Testing::AddContent({{"SingletonAssets/BrindleScriptChannelRegistry", R"({
        "type": "BrindleScriptChannelRegistry", "_channels": [
            {"_name": "Default"}, {},
            {"_name": "Turns", "_channelsToInterruptOnBegin": ["Turns"]},
            {"_name": "Story", "_channelsToInterruptOnBegin": ["ambient"]},
            {"_name": "Ambient"},
            {"_name": "Solo", "_channelsToStopOnBegin": ["Solo"]}]})"}});
    Testing::AddContent({{"Tale.progress", R"({"$labels": ["bt_core"], "states": {"Early": ["Late"], "Late": []}})"}});
    // The callback is copied into the lambda, which may be called again for a later game instance
    // when the constructor's parameter is gone.
    Boot({.registerManagers = [registerManagers](Testing::TestGameInstance& game) {
        game.RegisterManager<ProgressManager>();
        // Calling an empty std::function throws, and the default constructor passes one.
        if (registerManagers)
            registerManagers(game);
    }});
    BeginGame();
}

BrindleScript* ScriptTest::Load(std::string_view steps, std::string name) {
    // The counter moves for unnamed scripts alone: the first becomes "Test1.script" and the next
    // "Test2.script", whatever named ones were loaded between them.
    const std::string key = (name.empty() ? Format("Test{0}", ++_scriptCount) : name) + ".script";
    Testing::AddContent({{key, Format(R"({{"steps": {0}}})", steps)}});
    return Assets::Load<BrindleScript>(key);
}

BTID ScriptTest::Begin(BrindleScript* script, std::string_view channel) {
    return service().Begin(script, BrindleScriptChannelReference(channel));
}

BTID ScriptTest::Run(std::string_view steps, std::string_view channel) {
    const BTID id = Begin(Load(steps), channel);
    Step();
    return id;
}

std::string ScriptTest::Said() {
    // The exchange leaves an empty list behind in the same step, and with nothing said the result
    // is an empty string.
    return Strings::Join(std::exchange(TestNodes::said, {}), " ");
}

BrindleScriptCallbackInfo ScriptTest::SayEvents() {
    const auto say = [](std::string event) {
        // The event name is held by value, as the listener outlives the call that made it.
        return [event](Object*, const BrindleScriptEventArgs& args) {
            Say(args.immediateInterrupt() ? event + "!" : event);
        };
    };
    // The values are matched by position, so this order has to follow that of the members in
    // BrindleScriptCallbackInfo.
    return {say("begin"), say("interrupt"), say("resume"), say("stop"), say("complete")};
}

void ScriptTest::Say(std::string text) {
    TestNodes::said.push_back(std::move(text));
}

IBrindleScriptNode& ScriptTest::NodeOf(BrindleScript& script, std::string_view label) {
    // A node's id is the hash of its label. The label must belong to a node of this script, since
    // the result is dereferenced, and a node of another kind makes the cast throw std::bad_cast.
    return dynamic_cast<IBrindleScriptNode&>(*script.GetNode(BTID::FromHashString(label)));
}

} // namespace BrindleTools
