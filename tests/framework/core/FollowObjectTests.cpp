/*
 * Runs a follower in a booted game and checks where it ends up after a known number of frames. The
 * fixture adds the character data, boots with the managers the companions need, sets the main
 * camera and places the target; each test then spawns a follower, lets it start and only then
 * gives it a target. Expected positions follow from the view, which is 10 units high and centred
 * on the origin. The last test boots without those managers.
 */
#include "framework/core/FollowObject.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/core/SafeRectManager.h"
#include "framework/instancing/CameraService.h"
#include "framework/scene/CharacterInstance.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class Pilot final : public PlayerControlManager {
    REFLECTED(Pilot, PlayerControlManager);

public:
    SceneObject* GetPlayableAvatarGameObject() const override { return _avatar.Get(); }
    // The exchange stores the new avatar before the base class is told, so whoever asks for the
    // avatar during the notice gets the new one, while the old one is passed along.
    void SetPlayerCharacterGameObject(SceneObject* avatar) override {
        OnPlayableAvatarObjectChanged(avatar, std::exchange(_avatar, avatar).Get());
    }

private:
    Ref<SceneObject> _avatar;
};
DESCRIBE(Pilot) {}

/// The camera sees 10 units of height, at 72 pixels each. The target stands at (4, 2, 0), turned to the right.
class FollowObjectTest : public GameTest {
protected:
    FollowObjectTest() {
        // Must come before Boot, so that the character database can be found once the game looks
        // for it.
        AddContent({
            {"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
                "characters": { "Fern": { "_avatarPrefab": "Fern.template" } } })"},
            {"Fern.template",
             R"({ "components": [ { "type": "CharacterInstance", "_characterReference": "Fern" } ] })"},
        });
        Boot({.registerManagers = [](TestGameInstance& game) {
            game.RegisterManager<SafeRectManager>();
            game.RegisterManager<CharacterInstanceManager>();
            game.RegisterManager<Pilot>();
        }});
        BeginGame();
        services().GetCameraService()->SetMainCamera(
            Spawn(R"({ "position": [0, 0, -10], "components": [ { "type": "Camera", "isOrthographic": true } ] })"));
        target = Spawn(R"({ "position": [4, 2, 0], "rotation": [0, 90, 0] })").transform();
    }

    /// One that has started, at the origin, and is 2 units wide and high.
    static FollowObject& SpawnFollower(const std::string& fields, const std::string& further = "") {
        // The further text goes in after the closing brace of the follower, so it has to begin
        // with a comma.
        const SceneObject& object = Spawn(R"({ "children": [ { "name": "Box", "rect": [2, 2] } ],
            "components": [ { "type": "FollowObject", )" +
                                          fields + "}" + further + "] }");
        // Lets the components start before a target is set, so a test's own steps count only the
        // movement.
        Step(4);
        return *object.GetComponent<FollowObject>();
    }

    static bool IsAt(const Component& follower, Vector3 position) {
        return Vector3::Distance(follower.transform().position(), position) < 0.01F;
    }

    Ref<Transform> target;
};

TEST_F(FollowObjectTest, MovesAsItsSettingsSay) {
    // Local offsets turn with the target, whose forward is +x, hence x = 5. A screen offset of 1
    // is half the view's height, 5 units. Lerp covers the multiplier times the frame's 0.02
    // seconds: 25 gives one half, 99 is capped at the whole way. A multiplier of 0 cannot move the
    // follower, so the last two rows show the snap alone: it happens for a first target, but not
    // for a distance of about 4.47.
    const std::pair<std::string, Vector3> afterOneFrame[] = {
        {R"("_followStyle": "Fixed", "_offset": [0, 0, 1])", {4, 2, 1}},
        {R"("_followStyle": "Fixed", "_offset": [0, 0, 1], "_offsetType": "Local")", {5, 2, 0}},
        {R"("_followStyle": "Fixed", "_screenSpaceOffset": [0, 1])", {4, 7, 0}},
        {R"("_followStyle": "Lerp", "_lerpMultiplier": 25)", {2, 1, 0}},
        {R"("_followStyle": "Lerp", "_independentAxis": true, "_independentAxisLerpMultiplier": [99, 0, 0])",
         {4, 0, 0}},
        {R"("_followStyle": "Lerp", "_lerpMultiplier": 0, "_changeTargetBehaviour": "SnapIfOriginalTargetWasNull")",
         {4, 2, 0}},
        {R"("_followStyle": "Lerp", "_lerpMultiplier": 0, "_changeTargetBehaviour": "SnapIfDistanceIsGreater")",
         {0, 0, 0}},
    };
    for (const auto& [fields, position] : afterOneFrame) {
        FollowObject& follower = SpawnFollower(fields);
        follower.setTargetObject(target.Get());
        Step();
        EXPECT_TRUE(IsAt(follower, position)) << fields << " " << follower.transform().position().ToString();
    }
}

TEST_F(FollowObjectTest, SettlesSmoothlyInUnscaledTimeAndOutlivesItsTarget) {
    FollowObject& follower = SpawnFollower(R"("_smoothDampTime": 0.2, "_doRotation": true, "_updateMode": "Unscaled")");
    // With scaled time stopped, the follower can only move because its update mode is Unscaled.
    Time::setTimeScale(0);
    follower.setTargetObject(target.Get());
    Step(5);
    // After a few frames it must be on its way, neither still at the start nor already there.
    EXPECT_FALSE(IsAt(follower, Vector3::zero) || IsAt(follower, target->position()));
    StepSeconds(2);
    EXPECT_NEAR(follower.transform().eulerAngles().y, 90, 0.5);
    Destroy(target->sceneObject());
    Step(3);
    // Losing the target leaves the follower where it had settled, without an error or a return to
    // the origin.
    EXPECT_TRUE(IsAt(follower, {4, 2, 0}));
}

TEST_F(FollowObjectTest, StaysInsideEverySafeArea) {
    SafeRectManager& safeRects = manager<SafeRectManager>();
    // The areas are fractions of the screen and only their overlap counts: x from 0 to 0.5 and y
    // from 0.1 to 0.6. In world units its right edge is at 0 and its top at 1.
    safeRects.AddSafeArea("notch", {0, 0}, {1, 0.6F});
    safeRects.AddSafeArea("toolbar", {0, 0.1F}, {0.5F, 1});
    FollowObject& follower =
        SpawnFollower(R"("_followStyle": "Fixed", "_keepOnScreen": true, "_transformsToKeepOnScreen": ["./Box"])");
    follower.setTargetObject(target.Get());
    Step();
    EXPECT_TRUE(follower.isOffscreen());
    // The box reaches 1 unit from its centre, so the follower stops at 0 - 1 = -1 in x and 1 - 1 =
    // 0 in y.
    EXPECT_TRUE(IsAt(follower, {-1, 0, 0}));

    safeRects.RemoveSafeArea("notch");
    safeRects.RemoveSafeArea("toolbar");
    Step();
    // Without the areas the whole screen counts again, and a box around (4, 2) fits inside its 10
    // units of height.
    EXPECT_FALSE(follower.isOffscreen());
    EXPECT_TRUE(IsAt(follower, {4, 2, 0}));
}

TEST_F(FollowObjectTest, CompanionsChooseTheTarget) {
    const FollowObject& ofPlayer = SpawnFollower(R"("_smoothDampTime": 1)", R"(, { "type": "FollowPlayer" })");
    manager<Pilot>().SetPlayerCharacterGameObject(&target->sceneObject());
    // The companion reacts to the notice itself, so no step is needed in between.
    EXPECT_EQ(target, ofPlayer.targetObject());

    const FollowObject& ofFern =
        SpawnFollower(R"("_smoothDampTime": 1)", R"(, { "type": "FollowCharacter", "_character": "Fern" })");
    CharacterInstanceManager& characters = manager<CharacterInstanceManager>();
    CharacterReference fern;
    fern.setCharacterReferenceName("Fern");
    // The character's prefab has to be loaded before it can be spawned, and the routine needs a
    // few steps to finish.
    target->StartRoutine(characters.IELoadCharacter(fern));
    Step(5);
    const Ref<CharacterInstance> instance = characters.SpawnCharacter(fern, Vector3::zero);
    EXPECT_EQ(ofFern.targetObject(), &instance->transform());
    characters.DespawnCharacter(fern);
    // Despawning clears the target at once, so the follower does not hold on to the character that
    // is gone.
    EXPECT_EQ(ofFern.targetObject(), nullptr);
}

class FollowCharacterTest : public GameTest {
protected:
    // Knows Fern by name but gives no prefab, so the reference is valid while no character can
    // appear.
    FollowCharacterTest() {
        AddContent({{"SingletonAssets/SingletonCharacterDatabase",
                     R"({ "type": "SingletonCharacterDatabase", "characters": { "Fern": {} } })"}});
    }
};

TEST_F(FollowCharacterTest, WaitsInAGameThatHasNoCharacters) {
    // Registers no character manager, so the companion finds nobody to ask. It must leave the
    // target empty over several steps and let the game end normally.
    Boot();
    BeginGame();
    const SceneObject& follower = Spawn(
        R"({ "components": [ { "type": "FollowObject" }, { "type": "FollowCharacter", "_character": "Fern" } ] })");
    Step(4);
    EXPECT_EQ(follower.GetComponent<FollowObject>()->targetObject(), nullptr);
    EndGame();
}

} // namespace
} // namespace BrindleTools
