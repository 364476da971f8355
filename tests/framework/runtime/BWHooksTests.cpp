#include "Probes.h"
#include "framework/runtime/BWBehaviourMethodData.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using HookDiscovery = FrameworkTest;

class Base : public Probe {
    REFLECTED(Base, Probe);
    void BWAwake() { Note("BaseAwake"); }
    void BWStart() { Note("BaseStart"); }
    virtual void BWUpdate(float) { Note("BaseUpdate"); }
};
DESCRIBE(Base) {}

class Derived : public Base {
    REFLECTED(Derived, Base);
    void BWStart() { Note("Start"); }
    void BWDelayedStart() { Note("DelayedStart"); }
    void BWUpdate(float) override { Note("Update"); }
};
DESCRIBE(Derived) {}

/// Abstract, so that the scan which every test runs passes over it.
class Malformed : public UpdateProbe {
    REFLECTED(Malformed, UpdateProbe);
    virtual void Abstract() = 0;
    void BWUpdate(int) {}
    bool BWDelayedStart() { return true; }
    void BWEndScene() const {}
};
DESCRIBE(Malformed) {}

class Staggered : public Probe {
    REFLECTED(Staggered, Probe);
    virtual void BWUpdate(float, bool stagger) { Note(stagger ? "1" : "0"); }
};
DESCRIBE(Staggered) {
    type.Method("BWUpdate", &Staggered::BWUpdate, "deltaTime", "stagger").With(StaggeredUpdateAttribute(3));
}

class StaggeredHeir : public Staggered {
    REFLECTED(StaggeredHeir, Staggered);
    void BWUpdate(float, bool) override {}
    void BWLateUpdate(float, bool) {}
    void BWFixedUpdate(bool stagger) { Note(stagger ? "1" : "0"); }
};
DESCRIBE(StaggeredHeir) {
    type.Method("BWLateUpdate", &StaggeredHeir::BWLateUpdate, "deltaTime", "stagger").With(StaggeredUpdateAttribute(4));
    type.Method("BWFixedUpdate", &StaggeredHeir::BWFixedUpdate, "stagger").With(StaggeredUpdateAttribute(1));
}

TEST_F(HookDiscovery, TakesTheNearestDeclarationWhetherPrivateOrVirtual) {
    SpawnComponent<Derived>("A");
    Step(2);
    EXPECT_EQ(TakeCalls(), "A.BaseAwake A.Start A.Update");
}

TEST_F(HookDiscovery, ReportsWrongSignaturesAndFallsBackOnAnAncestor) {
    const HookTable hooks = BWBehaviourMethodData::FindHooks(TypeOf<Malformed>());
    ExpectError("[BWBehaviourMethodData] Found a function called BWUpdate in class BrindleTools.Malformed, but it must "
                "have a return type of void and must have a single float parameter.");
    ExpectError("called BWDelayedStart");
    ExpectError("called BWEndScene");
    EXPECT_TRUE((hooks[BWHook::Update].Is<void, float>()));
    EXPECT_FALSE(hooks[BWHook::DelayedStart]);
}

TEST_F(HookDiscovery, StaggeredInstancesRunEveryFrameAndTakeTurnsAtTheFlag) {
    for (const char* name : {"A", "B", "C"})
        SpawnComponent<Staggered>(name);
    // The fixture has run the first frame.
    EXPECT_EQ(StepAndTakeCalls(), "A.0 B.1 C.0");
    EXPECT_EQ(StepAndTakeCalls(), "A.1 B.0 C.0");
    EXPECT_EQ(StepAndTakeCalls(), "A.0 B.0 C.1");
}

TEST_F(HookDiscovery, AnOverrideInheritsItsStaggerAndEachClockHasItsModulus) {
    EXPECT_EQ(BWBehaviourMethodData::GetHooks(TypeOf<StaggeredHeir>())[BWHook::Update].staggerInterval, 3);
    EXPECT_EQ(BWBehaviourMethodData::updateStaggerLeastCommonMultiple() % 12, 0);
    SpawnComponent<StaggeredHeir>("A");
    Step(4);
    EXPECT_EQ(TakeCalls(), "A.1 A.0 A.1 A.0");
}

} // namespace
} // namespace BrindleTools
