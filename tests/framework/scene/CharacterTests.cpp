/*
 * Exercises the character manager and the instances it keeps, from references read out of JSON to
 * avatars that are spawned, moved and destroyed. The fixture supplies a small character database,
 * registers the manager and begins a game, so each test starts with no instance placed. Instances
 * get into the manager in two ways: a placed template brings its own reference, while
 * SpawnCharacter needs the character to be loaded by a coroutine first. Expected warnings and
 * errors are named just after the calls that log them.
 */
#include "engine/assets/Serialization.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class CharacterTest : public GameTest {
protected:
    void SetUp() override {
        // Fern has an avatar template whose instance refers back to Fern. Moss is known to the
        // database but has no avatar, which gives the tests a character that exists and yet cannot
        // be spawned.
        AddContent({{"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
                        "characters": { "Fern": { "_avatarPrefab": "test/Fern.template" }, "Moss": {} } })"},
                    {"test/Fern.template",
                     R"({ "components": [ { "type": "CharacterInstance", "_characterReference": "Fern" } ] })"}});
        Boot({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<CharacterInstanceManager>(); }});
        BeginGame();
    }

    static CharacterInstanceManager& characters() { return manager<CharacterInstanceManager>(); }
    static CharacterInstance& PlaceFern() {
        return *Spawn(R"({ "extends": "test/Fern.template" })").GetComponent<CharacterInstance>();
    }
    static void Load(const CharacterReference& character) {
        // Loading runs as a coroutine, so the frames stepped here let it finish before the caller
        // tries to spawn.
        AsyncHelper::StartBWCoroutine(characters().IELoadCharacter(character), CoroutineType::Gameplay);
        Step(4);
    }

    const CharacterReference fern{BTID::FromHashString("Fern")};
    const CharacterReference moss{BTID::FromHashString("Moss")};
};

TEST_F(CharacterTest, AReferenceConvertsItsOlderIdAndResolvesItsName) {
    CharacterReference reference;
    EXPECT_EQ(reference.characterReferenceName(), "[UNKNOWN CHARACTER]");
    // The JSON holds the id under its older key. Reading converts it, so the reference equals
    // Fern, and writing it again leaves the old key empty.
    Serialization::FromJson(Json::Parse(R"({ "_characterId": "Fern" })"), Instance::Of(reference));
    EXPECT_EQ(reference, fern);
    EXPECT_EQ(Serialization::ToJson(Instance::Of(reference))["_characterId"], Json(""));

    // A name that the database does not know leaves the reference as it was, still at Fern. Only
    // the invalid id empties it.
    reference.setCharacterReferenceName("Nobody");
    EXPECT_EQ(reference.characterReferenceName(), "Fern");
    reference.setCharacterId(BTID::invalid);
    EXPECT_EQ(reference.characterReferenceName(), "[UNKNOWN CHARACTER]");
}

TEST_F(CharacterTest, TheEarliestInstanceIsThePrimaryOne) {
    CharacterInstance& first = PlaceFern();
    CharacterInstance& second = PlaceFern();
    EXPECT_EQ(characters().GetCharacterInstanceByName("FERN"), &first);
    EXPECT_FALSE(characters().ClearPrimaryActor(second));
    // Clearing the primary leaves both instances registered but neither active. A lookup must then
    // name a scene: with the right one it finds the first instance, with an empty one it finds
    // nothing and warns.
    EXPECT_TRUE(characters().ClearPrimaryActor(first));
    EXPECT_FALSE(characters().IsCharacterActive(fern.characterId()));

    EXPECT_EQ(characters().GetRegisteredCharacter(fern.characterId(), first.sceneObject().scene()), &first);
    ExpectWarning("Found multiple secondary actors");
    EXPECT_FALSE(characters().GetRegisteredCharacter(fern.characterId(), Scene()));
    ExpectError("but no scene was provided");
    EXPECT_FALSE(characters().GetActiveCharacterInstance(BTID::invalid));
    ExpectError("Actor Ids cannot be null or empty.");

    characters().SetPrimaryCharacterInstance(second);
    EXPECT_EQ(characters().GetRegisteredCharacter(fern.characterId(), first.sceneObject().scene()), &second);
    // With the chosen primary destroyed, the lookup falls back to the instance that is left.
    DestroyNow(second.sceneObject());
    EXPECT_EQ(characters().GetCharacterInstance(fern), &first);
}

TEST_F(CharacterTest, AnInstanceMovesBetweenCharacters) {
    CharacterInstance& instance = PlaceFern();
    std::string changes;
    instance.onCharacterChanged.Add([&](const CharacterReference& to) { changes += to.characterReferenceName(); });

    // The event stays silent when the character is already Fern, and also when Fern is taken up
    // from an empty reference at the end. Only the moves to Moss and to no character are heard.
    instance.SetCharacter(fern);
    instance.SetCharacter(moss);
    EXPECT_FALSE(characters().GetCharacterInstance(fern));
    EXPECT_EQ(characters().GetCharacterInstance(moss), &instance);
    instance.SetCharacter({});
    EXPECT_TRUE(characters().allCharacterInstances().empty());
    instance.SetCharacter(fern);
    EXPECT_EQ(characters().GetCharacterInstance(fern), &instance);
    EXPECT_EQ(changes, "Moss[UNKNOWN CHARACTER]");
}

TEST_F(CharacterTest, SpawnsALoadedAvatarOnceAndThenMovesIt) {
    int spawns = 0;
    characters().onCharacterSpawned.Add([&](CharacterInstance&) { ++spawns; });
    EXPECT_FALSE(characters().SpawnCharacter(fern, Vector3::one));
    ExpectError("Could not spawn Character Fern. Characters must be loaded first before spawning.");
    Load(moss);
    ExpectWarning("Character could not be found.");

    Load(fern);
    const Ref<CharacterInstance> spawned = characters().SpawnCharacter(fern, Vector3::one);
    // Unloading does not remove the avatar already in the scene. The second spawn therefore needs
    // no load: it moves that instance, returns it and raises no second spawn event.
    characters().UnloadCharacter(fern);
    EXPECT_EQ(characters().SpawnCharacter(fern, Vector3::up), spawned);
    EXPECT_EQ(spawned->transform().position(), Vector3::up);
    EXPECT_EQ(spawns, 1);
    EndGame();
    Step(3);
    EXPECT_FALSE(spawned);
}

TEST_F(CharacterTest, ASpawnInTheFrameOfADespawnLeavesACharacter) {
    Load(fern);
    const Ref<CharacterInstance> old = characters().SpawnCharacter(fern, Vector3::zero);
    // The old avatar is on its way out but is not gone until the step. Spawning in between must
    // make a new instance, not hand back the one about to vanish.
    characters().DespawnCharacter(fern);
    const Ref<CharacterInstance> spawned = characters().SpawnCharacter(fern, Vector3::zero);
    Step();

    EXPECT_FALSE(old);
    EXPECT_TRUE(spawned);
    EXPECT_EQ(characters().GetCharacterInstance(fern), spawned);
}

} // namespace
} // namespace BrindleTools
