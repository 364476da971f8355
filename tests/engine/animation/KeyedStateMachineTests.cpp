/*
 * Checks the order in which a KeyedStateMachine calls the hooks of its states. Each Noted state
 * adds a sign and its id to one shared string: + for enter, . for logic, - for exit and ? for a
 * request that has to wait. The fixture has already entered "a", so notes start with "+a" unless a
 * test clears them.
 */
#include "engine/animation/KeyedStateMachine.h"

namespace Engine {
namespace {

class Noted final : public KeyedState {
    REFLECTED(Noted, KeyedState);

public:
    Noted(std::string& notes, bool needsExitTime) : KeyedState(needsExitTime), _notes(notes) {}

    std::string requestOnEnter;
    std::string requestOnExit;
    bool allowsExitOnExit = false;

private:
    void OnEnter() override { Note('+', requestOnEnter); }
    void OnLogic() override { Note('.'); }
    void OnExit() override {
        Note('-', requestOnExit);
        if (allowsExitOnExit)
            machine().AllowExit();
    }
    void OnExitRequest() override { Note('?'); }

    // The state must still be the active one in each hook, exit included. The note is written
    // before the request, which may run further hooks at once.
    void Note(char sign, const std::string& request = {}) {
        EXPECT_EQ(machine().activeState(), this);
        _notes += sign + id();
        if (!request.empty())
            machine().RequestStateChange(request);
    }

    std::string& _notes;
};

DESCRIBE(Noted) {}

class KeyedStateMachineTest : public testing::Test {
protected:
    KeyedStateMachineTest() {
        Add("a");
        machine->Init();
    }

    Noted& Add(const std::string& id, bool needsExitTime = false) {
        return static_cast<Noted&>(machine->AddState(id, Make<Noted>(notes, needsExitTime)));
    }

    // Declared before the machine and so destroyed after it, as the states hold a reference to it.
    std::string notes;
    Own<KeyedStateMachine> machine = Make<KeyedStateMachine>();
};

TEST_F(KeyedStateMachineTest, ARequestExitsAndEntersAtOnce) {
    Add("b");
    machine->RequestStateChange("b");
    machine->OnLogic();
    // Asking for the active state is no empty request: it exits and is entered again.
    machine->RequestStateChange("b");
    EXPECT_THROW(machine->RequestStateChange("none"), InvalidArgument);
    EXPECT_THROW(Add("b"), InvalidArgument);
    EXPECT_EQ(notes, "+a-a+b.b-b+b");
    EXPECT_EQ(machine->activePath(), "/b");
}

TEST_F(KeyedStateMachineTest, RequestsFromHooksPairEveryEnterWithAnExit) {
    Add("b").requestOnEnter = "c";
    Add("c").requestOnExit = "a";
    Add("d");
    machine->RequestStateChange("b");
    EXPECT_EQ(std::exchange(notes, ""), "+a-a+b-b+c");
    // c asks for a while it exits towards d. a is entered and exited in full, c is not exited
    // twice, and the outer request has the last word.
    machine->RequestStateChange("d");
    EXPECT_EQ(notes, "-c+a-a+d");
    EXPECT_EQ(machine->activeStateId(), "d");
}

TEST_F(KeyedStateMachineTest, AStateThatNeedsExitTimeHoldsTheLatestRequest) {
    Add("slow", true).allowsExitOnExit = true;
    Add("b");
    machine->RequestStateChange("slow");
    notes.clear();
    // Each request is answered with OnExitRequest and replaces the one before. slow calls
    // AllowExit again from its own OnExit, which must not cause a second change.
    machine->RequestStateChange("a");
    machine->RequestStateChange("b");
    machine->AllowExit();
    EXPECT_EQ(std::exchange(notes, ""), "?slow?slow-slow+b");

    machine->RequestStateChange("slow");
    machine->RequestStateChange("b");
    // A forced request does not wait, and it drops the held one for b, so AllowExit finds nothing
    // left to do.
    machine->RequestStateChange("a", true);
    machine->AllowExit();
    EXPECT_EQ(notes, "-b+slow?slow-slow+a");
}

TEST_F(KeyedStateMachineTest, TakesOneTransitionBeforeTheLogic) {
    Add("b");
    machine->AddTransition(Make<KeyedTransition>("a", "b"));
    machine->AddTransition(Make<KeyedTransition>("b", "a"));
    // Neither transition has a condition, so taking more than one in an update would lead straight
    // back to a.
    machine->OnLogic();
    EXPECT_EQ(notes, "+a-a+b.b");
}

} // namespace
} // namespace Engine
