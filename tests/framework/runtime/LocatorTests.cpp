/*
 * Checks how managers and services are found, updated and started through their locators. The
 * manager tests register small weather managers and look them up by class or interface, before and
 * after changes that must not leave an outdated answer behind. The service tests drive a start-up
 * in two phases, initialize and then set up, where the test itself gives the answers that the
 * locator waits for. Hooks write to the shared list of calls, so a test compares both what ran and
 * in which order.
 */
#include "Probes.h"
#include "framework/instancing/Manager.h"
#include "framework/instancing/Service.h"
#include "framework/runtime/ManagerLocator.h"
#include "framework/runtime/ServiceLocator.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Locators = FrameworkTest;

// The virtual base lets a class that also gets IManager virtually from another base hold a single
// IManager, so the conversion to it is not ambiguous.
class IWeather : public virtual IManager {};

template <int Number>
class Weather : public Manager, public IWeather {
    REFLECTED_TEMPLATE(Weather, Manager, IWeather) {}

    void Update(float) override {
        hookCalls.push_back(ToText(Number));
        // The note comes before the throw, so a test can see that the update was reached.
        if (Number == 1)
            throw InvalidOperation("Storm");
    }
};

/// Answers when the test has it do so.
template <char Name>
class SlowService : public Service {
    REFLECTED_TEMPLATE(SlowService, Service) {}

public:
    // Both phases store their callback here. After the first phase ends, a step is needed before
    // this holds the callback of the second.
    Action<bool> answer;

private:
    void InitializeInternal(Action<bool> onComplete) override { answer = onComplete; }
    void SetupInternal(Action<bool> onComplete) override { answer = onComplete; }
    void OnInitializedAllServicesInternal() override { hookCalls.push_back(Format("{0}.Initialized", Name)); }
    void OnSetupAllServicesInternal() override { hookCalls.push_back(Format("{0}.SetUp", Name)); }
    void Update(float) override { throw InvalidOperation("Broken"); }
};

class ServiceStart : public FrameworkTest {
protected:
    // The locator asks for the first answers during this call, so a test body can give them
    // without a step before.
    ServiceStart() {
        locator->RegisterService(a);
        locator->RegisterService(b);
        locator->Initialize([](bool success) { hookCalls.push_back(ToText(success)); });
    }

    // The services are declared before the locator and so outlive it, since members are destroyed
    // in reverse order.
    const Own<SlowService<'A'>> a = Make<SlowService<'A'>>();
    const Own<SlowService<'B'>> b = Make<SlowService<'B'>>();
    const Own<ServiceLocator> locator = Make<ServiceLocator>();
};

TEST_F(Locators, FindTheFirstMatchAlsoAfterChanges) {
    const auto first = Make<Weather<1>>();
    const auto twin = Make<Weather<1>>();
    const auto second = Make<Weather<2>>();
    const auto managers = Make<ManagerLocator>();
    // Asked while the locator is empty, so that a remembered miss would show once a match is
    // registered.
    EXPECT_FALSE(managers->GetManager<IWeather>());
    managers->RegisterManager(first);
    managers->RegisterManager(twin);
    managers->RegisterManager(second);
    // Two, not three: the twin has the same class as the first and is turned away.
    EXPECT_EQ(managers->managerCount(), 2);
    EXPECT_EQ(managers->GetManager<IWeather>(), first);
    EXPECT_FALSE(Make<ManagerLocator>()->GetManager<IWeather>());
    EXPECT_FALSE(managers->GetManager(nullptr));

    // Lookup accepts an interface or base class, but unregistering needs the manager's own class.
    // With the interface nothing is removed.
    EXPECT_FALSE(managers->UnregisterManager<IWeather>());
    EXPECT_EQ(managers->GetManager<IWeather>(), first);
    EXPECT_TRUE(managers->UnregisterManager<Weather<1>>());
    EXPECT_EQ(managers->GetManager<IWeather>(), second);
    EXPECT_EQ(managers->GetManager(&TypeOf<Manager>()), second);
    managers->UnregisterAllManagers();
    EXPECT_FALSE(managers->GetManager<IWeather>());
    EXPECT_TRUE(second);
}

TEST_F(Locators, PassOverAFoundManagerThatIsGone) {
    Own<Weather<1>> first = Make<Weather<1>>();
    const auto second = Make<Weather<2>>();
    const auto managers = Make<ManagerLocator>();
    managers->RegisterManager(first);
    managers->RegisterManager(second);
    EXPECT_EQ(managers->GetManager<IWeather>(), first);

    // The manager is destroyed without being unregistered. IWeather was asked for before and
    // IManager was not, so the next two lines test a remembered answer and a new search.
    first = nullptr;
    EXPECT_EQ(managers->GetManager<IManager>(), second);
    EXPECT_EQ(managers->GetManager<IWeather>(), second) << "A kept answer agrees with a fresh search.";
}

TEST_F(Locators, AManagerThatThrowsDoesNotStopTheNext) {
    const auto first = Make<Weather<1>>();
    const auto second = Make<Weather<2>>();
    const auto managers = Make<ManagerLocator>();
    managers->RegisterManager(first);
    managers->RegisterManager(second);
    managers->Map(&IManager::Update, 0.1F);
    EXPECT_EQ(TakeCalls(), "1 2");
    ExpectError("Storm");
}

TEST_F(ServiceStart, WaitsForEveryAnswerOfEachPhase) {
    b->answer(true);
    EXPECT_EQ(StepAndTakeCalls(), "");
    a->answer(true);
    // The hooks run in the order of registration, although B answered first.
    EXPECT_EQ(StepAndTakeCalls(), "A.Initialized B.Initialized");
    a->answer(true);
    b->answer(true);
    EXPECT_EQ(StepAndTakeCalls(), "A.SetUp B.SetUp True");
    // Unlike the manager locator, the service locator lets an exception from an update through to
    // the caller.
    EXPECT_THROW(locator->Map(&IService::Update, 0.1F), InvalidOperation);
}

TEST_F(ServiceStart, SetsNothingUpAfterAFailure) {
    a->answer(false);
    b->answer(true);
    // The extra frames would show a set-up that began late. The Initialized hooks still run for
    // both services, even though A failed.
    Step(3);
    EXPECT_EQ(TakeCalls(), "A.Initialized B.Initialized False");
    ExpectError("BrindleTools.ServiceLocator: Could not initialize service BrindleTools.SlowService");
    ExpectError("Could not initialize the Service Locator");
}

TEST_F(ServiceStart, ReportsAFailedSetup) {
    a->answer(true);
    b->answer(true);
    Step();
    TakeCalls();
    a->answer(true);
    b->answer(false);
    EXPECT_EQ(StepAndTakeCalls(), "A.SetUp B.SetUp False");
    ExpectError("Could not setup service");
    ExpectError("Could not setup the Service Locator");
}

} // namespace
} // namespace BrindleTools
