// Random lives for many behaviours, and what must hold whatever happens to them.

#include "Probes.h"
#include "framework/core/SceneExtensions.h"

#include <random>

namespace BrindleTools {
namespace {

using namespace Testing;

/// What a behaviour has been through.
struct Life {
    // Counts over the whole life; a second wake or start is a violation. The updates, by contrast,
    // are counted afresh in each frame.
    int awakes = 0;
    int starts = 0;
    int updates = 0;
    bool destroyed = false;
    bool isEnabled = false;
    /// As the frame began.
    bool wasEnabled = false;
    /// Its hooks and what happened to it, for the failure message.
    std::string history;
};

/// By instance id.
inline std::map<int, Life> lives;
inline std::vector<std::string> violations;
// Starts as true, so the first signal that Act sends is the end of the game instance.
inline bool isInstanceRunning = true;
inline bool wasInstanceRunning = true;
/// Set while the hooks meddle.
inline std::mt19937* chaos = nullptr;
/// Roots in the two scenes that behaviours are moved under.
inline std::vector<Ref<Transform>> holders;

// An id of 0 writes to every known life. A life that has no entry yet gets nothing, because this
// adds none.
void Note(std::string_view what, int instanceId = 0) {
    for (auto& [id, life] : lives) {
        if (instanceId == 0 || id == instanceId)
            life.history.append(" ").append(what);
    }
}

class Fuzzed : public BWBehaviour {
    REFLECTED(Fuzzed, BWBehaviour);

public:
    // Destroyed behaviours stay in the list as empty references until the seed is over, so its
    // size keeps giving new names.
    static inline std::vector<Ref<Fuzzed>> all;

protected:
    Life& life() { return lives[instanceId()]; }

    // Gathers failures instead of asserting, so that the test can report them together with the
    // seed and the history.
    void Check(bool isRight, std::string_view what) {
        if (!isRight)
            violations.push_back(Format("{0} {1}:{2}", name(), what, life().history));
    }

    void Alive(std::string_view hook) {
        // The order matters: reading the life here creates its entry, and the note below reaches
        // existing entries only. Update hooks are checked but kept out of the history.
        Check(!life().destroyed, Format("{0} after its destruction", hook));
        if (!hook.ends_with("Update"))
            Note(hook, instanceId());
    }

    /// A start that goes on over frames can finish after the game instance's hold, which then does not hold its
    /// updates.
    virtual bool startsAtOnce() const { return true; }

    void Starting() {
        Alive("Start");
        Check(++life().starts == 1, "started twice");
        Check(IsActiveAndEnabled(this), "started while off");
        // Comes last because it may destroy this very behaviour. The same holds for the other
        // hooks that meddle.
        Meddle();
    }

    void Beginning() {
        Alive("Begin");
        Check(hasStartBeenCalled(), "began before its start");
        Meddle();
    }

    void Updating(std::string_view hook) {
        Alive(hook);
        Check(hasStartBeenCalled() && hasBeginSceneBeenCalled(), Format("{0} before its begin", hook));
        Check(life().wasEnabled, Format("{0} though off as the frame began", hook));
        // Compares with the state as the frame began, since a hook may see a change made later.
        // Kinds that need no game instance, or whose start takes several frames, are exempt.
        Check(wasInstanceRunning || !requiresGameInstance() || !startsAtOnce(),
              Format("{0} without a game instance", hook));
        ++life().updates;
        Meddle(true);
    }

    /// Does something that a hook may do. Only the update hooks switch others on, whose change then waits for the next
    /// frame.
    void Meddle(bool mayEnableOthers = false) {
        // The list can be empty here: Act adds a behaviour only after its spawn has returned, so
        // one that wakes during the spawn is not in it yet. The remainder below would then divide
        // by zero.
        if (!chaos || all.empty())
            return;
        std::mt19937& random = *chaos;
        const Ref<Fuzzed> other = all[random() % all.size()];
        // The higher numbers do nothing. In update hooks 5 of 10 draws can act, and in the others
        // 4 of 16, since case 4 needs permission to switch others on.
        switch (random() % (mayEnableOthers ? 10 : 16)) {
        case 0: setEnabled(false); break;
        case 1: DestroyNow(*this); break;
        case 2:
            if (other)
                DestroyNow(other->sceneObject());
            break;
        case 3: SetParent(holders[random() % holders.size()].Get()); break;
        case 4:
            if (other && mayEnableOthers)
                other->setEnabled(true);
            break;
        default: break;
        }
    }

    void BWAwake() {
        Alive("Awake");
        Check(++life().awakes == 1, "woke twice");
        Meddle();
    }
    void BWOnEnable() {
        Alive("OnEnable");
        // The exchange returns the earlier state, so two enables without a disable between them
        // are caught. BWOnDisable mirrors this.
        Check(!std::exchange(life().isEnabled, true), "enabled twice");
        Meddle();
    }
    void BWOnDisable() {
        Alive("OnDisable");
        Check(std::exchange(life().isEnabled, false), "disabled twice");
        Meddle();
    }
    void BWOnDestroy() {
        Alive("OnDestroy");
        // Set after the check in Alive, so a second destruction is reported as well.
        life().destroyed = true;
    }
    void BWEndScene(bool) {
        Alive("End");
        Meddle();
    }
    void BWUpdate(float) { Updating("Update"); }
    void BWLateUpdate(float) { Updating("LateUpdate"); }
    // Neither counted nor meddling, so the updates of a frame remain one Update and one
    // LateUpdate.
    void BWFixedUpdate() {
        Alive("FixedUpdate");
        Check(hasStartBeenCalled() && hasBeginSceneBeenCalled(), "FixedUpdate before its begin");
    }
};
DESCRIBE(Fuzzed) {}

class PlainStart : public Fuzzed {
    REFLECTED(PlainStart, Fuzzed);
    void BWStart() { Starting(); }
};
DESCRIBE(PlainStart) {}

class PlainStartBegin : public PlainStart {
    REFLECTED(PlainStartBegin, PlainStart);
    void BWBeginScene() { Beginning(); }
};
DESCRIBE(PlainStartBegin) {}

class Independent : public PlainStartBegin {
    REFLECTED(Independent, PlainStartBegin);
    // Lifts the check on the game instance in Updating; its start and begin are tested like those
    // of its base.
    bool requiresGameInstance() const override { return false; }
};
DESCRIBE(Independent) {}

class RoutineStartBegin : public Fuzzed {
    REFLECTED(RoutineStartBegin, Fuzzed);
    bool startsAtOnce() const override { return false; }
    // The start is noted at once, but the routine goes on for two more frames. Beginning checks
    // that the scene's begin waits until it has finished.
    Routine BWStart() {
        Starting();
        co_yield NextFrame{};
        co_yield NextFrame{};
    }
    void BWBeginScene() { Beginning(); }
};
DESCRIBE(RoutineStartBegin) {}

class DelayedBegin : public Fuzzed {
    REFLECTED(DelayedBegin, Fuzzed);
    void BWDelayedStart() { Starting(); }
    void BWBeginScene() { Beginning(); }
};
DESCRIBE(DelayedBegin) {}

class RoutineDelayed : public Fuzzed {
    REFLECTED(RoutineDelayed, Fuzzed);
    bool startsAtOnce() const override { return false; }
    Routine BWDelayedStart() {
        Starting();
        co_yield NextFrame{};
    }
};
DESCRIBE(RoutineDelayed) {}

class SlicedBegin : public Fuzzed {
    REFLECTED(SlicedBegin, Fuzzed);
    bool startsAtOnce() const override { return false; }
    bool BWDelayedStart(int slice) {
        // Slice 0 counts as the start, slices 1 and 2 only have to find the behaviour alive, and
        // slice 2 ends it. Calling Starting on each slice would report a second start.
        if (slice == 0)
            Starting();
        else
            Alive("Slice");
        return slice >= 2;
    }
    void BWBeginScene() { Beginning(); }
};
DESCRIBE(SlicedBegin) {}

// Without a start hook it must still count as started by the time its scene begins, or Beginning
// reports it.
class NoStartBegin : public Fuzzed {
    REFLECTED(NoStartBegin, Fuzzed);
    void BWBeginScene() { Beginning(); }
};
DESCRIBE(NoStartBegin) {}

// Returns the base reference for each kind, which gives the functions one signature and lets them
// share a table.
template <class T>
Ref<Fuzzed> SpawnKind(Scene place, std::string name) {
    return TestFramework::SpawnIn<T>(place, std::move(name));
}

// Act draws an index from this table, so adding or reordering kinds changes what a given seed
// does.
constexpr std::array kKinds{&SpawnKind<Fuzzed>,         &SpawnKind<PlainStart>,        &SpawnKind<PlainStartBegin>,
                            &SpawnKind<Independent>,    &SpawnKind<RoutineStartBegin>, &SpawnKind<DelayedBegin>,
                            &SpawnKind<RoutineDelayed>, &SpawnKind<SlicedBegin>,       &SpawnKind<NoStartBegin>};

class RegistryFuzz : public FrameworkTest {
protected:
    // Makes four holders, two to a scene. They are not Fuzzed, so the clean-up after a seed leaves
    // them in place for the next.
    RegistryFuzz() {
        for (const Scene place : scenes) {
            for (int i = 0; i < 2; ++i) {
                SceneObject& holder = SceneObject::Create("Holder");
                Scenes::Move(holder, place);
                holders.emplace_back(holder.transform());
            }
        }
    }

    // The states must be copied before the step, because hooks change them while it runs. The bar
    // marks the frame in the histories.
    void StepFrame() {
        for (auto& [id, life] : lives) {
            life.wasEnabled = life.isEnabled;
            life.updates = 0;
        }
        wasInstanceRunning = isInstanceRunning;
        Note("|");
        Step();
    }

    // Gives a copy without the empty references, so a caller can destroy behaviours while going
    // through it.
    static std::vector<Ref<Fuzzed>> Living() {
        std::vector<Ref<Fuzzed>> living;
        std::ranges::copy_if(Fuzzed::all, std::back_inserter(living),
                             [](const Ref<Fuzzed>& one) { return static_cast<bool>(one); });
        return living;
    }

    // Does one of twelve things drawn at random. Cases 10 and 11 fall to the default, so about one
    // action in six steps a frame.
    void Act(std::mt19937& random) {
        const std::vector<Ref<Fuzzed>> living = Living();
        Fuzzed* some = living.empty() ? nullptr : living[random() % living.size()].Get();
        const Scene place = scenes[random() % scenes.size()];
        switch (random() % 12) {
        case 0:
        case 1: {
            // Some wake in a scene that is not tracked yet.
            const Scene home = registry().IsSceneTracked(early) || random() % 4 ? place : early;
            Fuzzed::all.push_back(kKinds[random() % kKinds.size()](home, Format("F{0}", Fuzzed::all.size())));
            break;
        }
        case 2:
            if (some) {
                some->setEnabled(!some->enabled());
                Note(some->enabled() ? "[enabled]" : "[disabled]", some->instanceId());
            }
            break;
        case 3:
            if (some) {
                some->SetActive(!some->sceneObject().activeSelf());
                Note(some->sceneObject().activeSelf() ? "[active]" : "[inactive]", some->instanceId());
            }
            break;
        case 4:
            if (some)
                random() % 2 ? DestroyNow(some->sceneObject()) : Destroy(some->sceneObject());
            break;
        case 5:
            if (some) {
                some->SetParent(random() % 3 ? holders[random() % holders.size()].Get() : nullptr);
                Note(Format("[to {0}]", some->sceneObject().scene()), some->instanceId());
            }
            break;
        case 6:
            registry().EndScene(place, false);
            Note(Format("[end {0}]", place));
            break;
        case 7:
            registry().BeginScenes({place});
            Note(Format("[begin {0}]", place));
            break;
        case 8:
            isInstanceRunning = !isInstanceRunning;
            isInstanceRunning ? registry().SignalBeginGameInstance() : registry().SignalEndGameInstance();
            Note(isInstanceRunning ? "[instance]" : "[no instance]");
            break;
        case 9:
            // Tracks the early scene in about 1 of 48 actions, so behaviours usually have time to
            // gather there first.
            if (random() % 4 == 0)
                TrackEarly();
            break;
        default: StepFrame(); break;
        }
    }

    void TrackEarly() {
        if (registry().IsSceneTracked(early))
            return;
        registry().TrackScene(early);
        // Must follow the tracking. It takes in the behaviours that woke while their scene was
        // still unknown.
        registry().RegisterDeferredBehaviours(SceneExtensions::GetSceneHashCode(early));
        Note("[track Early]");
    }

    /// Everything that lives is switched on, and must be updating after a few frames.
    void ExpectAllToGetGoing() {
        // Comes first, because switching behaviours on runs their hooks, which could otherwise
        // switch off or destroy others.
        chaos = nullptr;
        if (!std::exchange(isInstanceRunning, true))
            registry().SignalBeginGameInstance();
        for (const Ref<Fuzzed>& behaviour : Living()) {
            behaviour->SetActive(true);
            behaviour->setEnabled(true);
        }
        TrackEarly();
        for (int i = 0; i < 40; ++i) {
            // Asked again in each frame, because a scene that is held by unfinished starts is not
            // ready to begin.
            registry().BeginScenes(scenes);
            registry().BeginScenes({early});
            StepFrame();
        }
        for (const Ref<Fuzzed>& behaviour : Living()) {
            const Life& life = lives[behaviour->instanceId()];
            // StepFrame resets the count, so this looks at the last frame alone: one Update and
            // one LateUpdate.
            if (life.updates != 2)
                violations.push_back(Format("{0} does not update:{1}", behaviour->name(), life.history));
        }
    }

    const std::vector<Scene> scenes{scene(), TrackNewScene("Other")};
    /// A new one for each seed.
    Scene early;
};

TEST_F(RegistryFuzz, KeepsEveryBehaviourInStepWhateverHappens) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        early = Scenes::Create(Format("Early{0}", seed));
        // In odd seeds changes come only from Act, between frames; in even seeds hooks make them
        // too. Both draw from the same generator, so the seed decides the whole run. The pointer
        // is cleared in ExpectAllToGetGoing, before the generator goes out of scope.
        chaos = seed % 2 == 0 ? &random : nullptr;
        for (int i = 0; i < 300; ++i)
            Act(random);
        ExpectAllToGetGoing();
        EXPECT_TRUE(violations.empty()) << "seed " << seed << ":\n" << Strings::Join(violations, "\n");

        // The hooks no longer meddle at this point, so destroying one behaviour does not take
        // others in the list with it.
        for (const Ref<Fuzzed>& behaviour : Living())
            DestroyNow(behaviour->sceneObject());
        Fuzzed::all.clear();
        violations.clear();
        std::erase_if(lives, [](const auto& entry) { return entry.second.destroyed; });
        for (auto& [id, life] : lives)
            life.history.clear();
    }
}

} // namespace
} // namespace BrindleTools
