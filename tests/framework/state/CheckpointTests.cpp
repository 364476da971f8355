/*
 * Follows checkpoints through saving, loading and resuming, and applies scenarios that set
 * checkpoints, progress, variables and saveables together. The small classes at the top append a
 * line to one shared list when the framework calls them, so a test can compare the order of events
 * with the lines it expects. Content has to be added before it is loaded by key, and the path of
 * checkpoints is read from the save data, so it is current once the game has been saved.
 */
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Manager.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/CheckpointBehaviour.h"
#include "framework/state/GameData.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/Scenario.h"
#include "support/TestProcess.h"
#include "support/framework/TestStory.h"

namespace Testing {
namespace {

using namespace BrindleTools;
using Lines = std::vector<std::string>;
using Entries = std::vector<Shared<CheckpointService::CheckpointData>>;

// The dot separates a node from a key: the entries lie under checkpoint_path_data in the node
// checkpoints.
constexpr const char* kSavedPath = "checkpoints.checkpoint_path_data";

Lines happened;

class Campfire final : public CheckpointBehaviour {
    REFLECTED(Campfire, CheckpointBehaviour);

    // The delay makes waiting visible: a resume that did not wait for this routine would note its
    // own line ahead of "lit".
    Routine IEResumeOnSceneLoad() override {
        co_yield Delay{0.1F};
        happened.emplace_back("lit");
    }

    // The 7 logs are what the restart test looks for after the save has been loaded.
    Shared<GameData> GatherAdditionalDataInternal() override {
        const Shared<GameData> data = GameData::Claim();
        data->AddData(7, "logs");
        return data;
    }
};

class NotedScenario final : public Scenario {
    REFLECTED(NotedScenario, Scenario);

    void SetScenarioDataInternal() override { happened.push_back(name()); }
};

class Pantry final : public Manager, public ISaveable {
    REFLECTED(Pantry, Manager, ISaveable);

public:
    const Type& saveableDataType() const override;
    std::string key() const override { return "pantry"; }
    Records ToData() override { return {}; }
    void SetData(const Records&) override {}
    // Notes the record's key, which for a Jar is its label, so the list shows which jar arrived
    // and when.
    void InjectData(const Shared<ISaveableData>& record) override { happened.push_back(record->key()); }
};

// A record for the Pantry whose key is its label. The label is a described field, so a scenario's
// JSON can set it: "label": "jam" arrives at the Pantry as "jam".
struct Jar final : Object, ISaveableData {
    REFLECTED(Jar, Object, ISaveableData);

    std::string key() const override { return label; }
    const Type& injectionType() const override { return TypeOf<Pantry>(); }

    std::string label;
};

// Defined down here because the two classes name each other: Jar has to be complete before its
// type can be asked for, and Jar itself refers to Pantry.
const Type& Pantry::saveableDataType() const {
    return TypeOf<Jar>();
}

DESCRIBE(Campfire) {}
DESCRIBE(NotedScenario) {}
DESCRIBE(Pantry) {}
DESCRIBE(Jar) {
    type.Field("label", &Jar::label);
}

ICheckpointService& Checkpoints() {
    return *TestGame::services().GetCheckpointService();
}

Checkpoint& Named(char name) {
    return *Assets::Load<Checkpoint>(Format("{0}.checkpoint", name));
}

void BootWithCheckpoints() {
    for (const char name : std::string_view("ABCDEF"))
        AddContent({{Format("{0}.checkpoint", name), TestStory::Labelled()}});
    // The Pantry has to be registered as a manager, or the jars of a scenario would have nowhere
    // to go.
    TestStory::BootStory({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<Pantry>(); }});
}

Campfire& SpawnCampfire(char checkpoint) {
    Campfire& campfire = TestEngine::SpawnComponent<Campfire>();
    // The checkpoint is set before the engine steps, so the behaviour already has it when its
    // first frames run.
    campfire.setCheckpoint(Named(checkpoint));
    TestEngine::Step(2);
    return campfire;
}

/// The names of the checkpoints in the running game's tree, once it has been saved.
std::string SavedPath() {
    // Saving comes first, because the entries are read from the save data and not from the
    // service. If there are none, the result is an empty string.
    EXPECT_TRUE(TestGame::SaveGame());
    Entries entries;
    TestGame::gameInstance().saveData()->TryGetArray(entries, kSavedPath);
    std::string names;
    for (const auto& entry : entries)
        names += entry->checkpoint()->name();
    return names;
}

TEST(CheckpointRestart, TheLastFiveSurviveWithTheirData) {
    RunInProcess([] {
        const TestEngine engine;
        BootWithCheckpoints();
        TestGame::BeginGame();
        EXPECT_EQ(SavedPath(), "First");
        SpawnCampfire('F');
        // The path starts with First. The second D in a row adds no entry, but the later C does,
        // which makes First, A, B, C, D, C, E, F. The last five of these are CDCEF.
        for (const char name : std::string_view("ABCDDCEF"))
            Named(name).SetCheckpoint();
        EXPECT_EQ(SavedPath(), "CDCEF");
    });

    // The engine inside the lambda is gone by now. This one starts afresh and knows the path from
    // the loaded save.
    const TestEngine engine;
    BootWithCheckpoints();
    TestGame::LoadGame();
    EXPECT_EQ(SavedPath(), "CDCEF");
    EXPECT_EQ(Checkpoints().GetCurrentCheckpoint(), &Named('F'));

    // Without its behaviour, a refresh keeps what that had gathered.
    Named('F').SetCheckpoint();
    // Starts at 0, so the 7 has to come from what the campfire gathered before the save.
    int logs = 0;
    Checkpoints().GetCurrentCheckpointAdditionalData()->TryGetData(logs, "logs");
    EXPECT_EQ(logs, 7);

    TestGame::EndGame();
    EXPECT_FALSE(Checkpoints().GetCurrentCheckpoint());
}

class CheckpointTest : public StoryTest {
protected:
    void SetUp() override {
        // The map is a chain: Start leads to A, A to B, and B ends it.
        AddContent({{"Tale.progress", Labelled(R"("states": { "Start": "A", "A": "B", "B": null })")},
                    {"Sky.variables", R"({ "variables": { "is_wet": false, "is_dark": false } })"}});
        BootWithCheckpoints();
        BeginGame();
    }

    static void AddScenario(const std::string& key, std::string_view members) {
        AddContent({{key, Format(R"({{ "type": "NotedScenario", {0} }})", members)}});
    }
};

TEST_F(CheckpointTest, AResumeWaitsForTheBehaviourIfThereIsOne) {
    // With no behaviour for A the callback still runs, and a warning is logged.
    Named('A').Resume([] { happened.emplace_back("without"); });
    ExpectWarning("No CheckpointBehaviour found for Checkpoint A");
    SpawnCampfire('A');
    Named('A').Resume([] { happened.emplace_back("with"); });
    // One second is well beyond the campfire's delay of 0.1 seconds, so the second callback has
    // had time to follow "lit".
    StepSeconds(1);
    EXPECT_EQ(happened, (Lines{"without", "lit", "with"}));
}

TEST_F(CheckpointTest, ARefusedDuplicateLeavesTheFirstBehaviourRegistered) {
    Campfire& first = SpawnCampfire('A');
    // The second campfire is refused with an error. Destroying it must not clear the entry of the
    // first, which still holds the checkpoint.
    DestroyNow(SpawnCampfire('A').sceneObject());
    ExpectError("another behaviour references the same checkpoint");
    EXPECT_EQ(Named('A').TryGetCheckpointBehaviour(), &first);

    // Once the registered behaviour is gone its place is free, and a new one for the same
    // checkpoint is accepted.
    DestroyNow(first.sceneObject());
    EXPECT_EQ(Named('A').TryGetCheckpointBehaviour(), nullptr);
    Campfire& next = SpawnCampfire('A');
    EXPECT_EQ(Named('A').TryGetCheckpointBehaviour(), &next);
}

TEST_F(CheckpointTest, AScenarioAppliesItsParentsFirstAndEachOnce) {
    AddScenario("P", R"("_checkpoint": "A.checkpoint", "_progressPaths": ["Tale.progress#A"],
                        "_variableStates": [{ "_variable": "Sky.is_wet", "_value": true }, {},
                                            { "_variable": "Sky.is_dark", "_value": true }])");
    AddScenario("L", R"("_parentScenarios": ["P"], "_scenarioSaveables": [{ "type": "Jar", "label": "jam" }],
                        "_legacySaveables": [{ "data": { "type": "Jar", "label": "pickles" } }])");
    AddScenario("R", R"("_parentScenarios": ["P"], "_checkpoint": "B.checkpoint",
                        "_variableStates": [{ "_variable": "Sky.is_dark", "_value": false }])");
    // L and R share the parent P, and S also lists a null and itself. The null is skipped, and
    // neither P nor S is applied twice.
    AddScenario("S", R"("_parentScenarios": ["L", null, "R", "S"], "_progressPaths": ["Tale.progress#B"])");

    Assets::Load<Scenario>("S")->SetScenarioData();

    // Each scenario notes its name before its saveables are injected, and the legacy ones come
    // first, so pickles precede jam.
    EXPECT_EQ(happened, (Lines{"P", "L", "pickles", "jam", "R", "S"}));
    EXPECT_EQ(SavedPath(), "FirstAB");
    EXPECT_TRUE(State("Tale.progress", "B").IsInState());
    EXPECT_TRUE(State("Tale.progress", "A").HasBeenToState());
    EXPECT_TRUE(SharedBoolReference("Sky.is_wet").value());
    // P sets both variables to true, passing over the empty entry between them. R is applied later
    // and turns is_dark off again.
    EXPECT_FALSE(SharedBoolReference("Sky.is_dark").value());
}

TEST_F(CheckpointTest, AScenarioGoesOnAfterAPathWithoutAMap) {
    // The first path names a map that does not exist. It costs two errors, one from the scenario
    // and one from the look-up, but the second path is still applied.
    AddScenario("S", R"("_progressPaths": [[{ "_progressMapId": "lost", "_progressState": "A" }], "Tale.progress#A"])");
    Assets::Load<Scenario>("S")->SetScenarioData();
    ExpectError("Scenario S contains an invalid progress map path for [Unknown map]. Reason: Progress map lost was");
    EXPECT_FALSE(TakeErrors("Could not locate progress map with id lost.").empty());
    EXPECT_TRUE(State("Tale.progress", "A").IsInState());
}

} // namespace
} // namespace Testing
