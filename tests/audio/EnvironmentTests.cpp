/*
 * Checks how the surroundings shape the sound: walls that occlude it, reverb from geometry and
 * zones, ambience zones, and followers on a line. Each test authors its configs as JSON, puts
 * colliders or zones into the scene, lets time pass in steps, and then reads levels, mixer
 * parameters or positions. The fixture creates the material and the mixer first, because the
 * configs refer to them by key.
 */
#include "AudioTest.h"
#include "audio/environment/AudioAmbienceZone.h"
#include "audio/environment/AudioDynamicReverb.h"
#include "audio/environment/AudioOcclusion.h"
#include "audio/environment/PolyLine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"

namespace Murmel {
namespace {

class Environment : public AudioTest {
protected:
    // The 0.8 given to Felt is the occlusion that the tests below expect when it blocks the sound
    // fully.
    Environment() {
        Author<PhysicsMaterial>("Felt", R"("type": "PhysicsMaterial")");
        Author("Materials", R"("type": "AudioMaterialConfig",
                               "materials": [{"material": "Felt", "occlusionMultiplier": 0.8, "reverbAbsorption": 0.5}])");
        mixer = Author<AudioMixer>("Room.mixer", R"("groups": {"All": {"reverb": {}, "echo": {}}})");
    }

    static BoxCollider& Box(Vector3 position, Vector3 size, const char* material = nullptr) {
        auto& box = SpawnComponent<BoxCollider>();
        box.transform().setPosition(position);
        box.setSize(size);
        box.setSharedMaterial(material ? Assets::Load<PhysicsMaterial>(material) : nullptr);
        return box;
    }

    // The members follow a comma in the JSON, so they cannot be left empty without leaving that
    // comma at the end. The cue is always "A" and its config "Occlusion".
    static SoundCue* OccludedTone(const std::string& members) {
        Author("Occlusion", R"("type": "AudioOcclusionConfig", "layers": "Everything", "materialConfig": "Materials",
                               "useHighShelfFilter": true, )" +
                                members);
        return Cue("A", R"("_clip": "tone.ogg", "_loop": true, "_occlusionConfig": "Occlusion")");
    }

    /// With a player at the origin.
    static void StartReverb(const std::string& members) {
        Author("Reverb", R"("type": "DynamicReverbConfig", "mixer": "Room.mixer", )" + members);
        // The right side of an assignment is evaluated first, so the player's box is there before
        // the manager starts.
        StartManager(R"("dynamicReverbConfig": "Reverb")").playerTransform = Box({}, Vector3::one).transform();
    }

    static SceneObject& Zone(const std::string& members) {
        return Spawn(R"({"components": [{"type": "BoxCollider", "isTrigger": true}, {)" + members + "}]}");
    }

    float Parameter(std::string_view name) const { return mixer->GetFloat(name).value(); }

    Ref<AudioMixer> mixer;
};

TEST_F(Environment, AWallQuietensAHighTone) {
    StartManager();
    const Recording recording;
    // The level is taken once without the wall, as a baseline for the drop that the wall causes.
    const AudioSourceController& voice = *Play(OccludedTone(R"("detectionSize": 10)"), {0, 0, -20});
    StepSeconds(1.5);
    EXPECT_NEAR(recording.LevelAt(5000), 1, 0.02);

    // The wall stands halfway to the voice and is 100 units wide and high, far more than the
    // detection size of 10, so no way around it is within reach.
    Box({0, 0, -10}, {100, 100, 1}, "Felt");
    StepSeconds(1.5);
    EXPECT_NEAR(voice.occlusion()->occLvl(), 0.8, 0.01);
    EXPECT_NEAR(recording.LevelAt(5000), 0.16, 0.01);
}

TEST_F(Environment, APoleBarelyOccludesUnlessOnlyTheDirectRayCounts) {
    StartManager();
    Box({0, 0, -10}, {0.01F, 0.01F, 1}, "Felt");
    const AudioSourceController& voice = *Play(OccludedTone(R"("maxDistance": 30)"), {0, 0, -20});
    // This second occlusion belongs to no voice, so the loop has to update it by hand after each
    // step. It takes the same config and place as the voice, which makes the two results
    // comparable: 0.8 for the pole in full, and 0.32, or 0.4 of that, for the voice's own.
    auto& basic = SpawnComponent<AudioOcclusionBasic>();
    basic.transform().setPosition({0, 0, -20});
    basic.Initialize(*voice.currentCue()->occlusionConfig());
    for (int i = 0; i < 75; ++i) {
        Step();
        basic.UpdateOcclusion();
    }
    EXPECT_NEAR(voice.occlusion()->occLvl(), 0.32, 0.01);
    EXPECT_NEAR(basic.occLvl(), 0.8, 0.01);

    // The listener is now about 101 units from the voice, beyond the maxDistance of 30. The pole
    // is no longer in between, so a value that stays at 0.32 shows that occlusion is not worked
    // out anew out there.
    MoveListener({99, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(voice.occlusion()->occLvl(), 0.32, 0.01);
}

TEST_F(Environment, TheDynamicReverbHearsOpenAirACeilingAndZones) {
    StartReverb(
        R"("layers": "Everything", "materialConfig": "Materials", "enableEcho": true, "detectionAngleLow": 30)");
    StepSeconds(2);
    EXPECT_NEAR(Parameter("Room"), -750, 1);
    EXPECT_NEAR(Parameter("DecayTime"), 0.1, 0.001);

    // The ceiling is one unit thick, so its underside is 2.5 above the player. Both zones stand at
    // the origin too, and so around the player.
    Box({0, 3, 0}, {100, 1, 100}, "Felt");
    Zone(R"("type": "ReverbZone", "_roomSize": 20, "_echoEnabled": true, "_wet": 0.5)");
    SceneObject& second = Zone(R"("type": "ReverbZone", "_roomSize": 60)");
    StepSeconds(3);
    EXPECT_NEAR(Parameter("Reverb"), 0, 1);
    EXPECT_NEAR(Parameter("DecayTime"), 1.344, 0.01);
    EXPECT_NEAR(Parameter("Density"), 70, 0.1);
    EXPECT_NEAR(Parameter("EchoWet"), 0.5, 0.01);

    // With the second zone gone the density drops from 70 to 60, so a zone that is switched off
    // must stop counting without the player moving.
    second.SetActive(false);
    StepSeconds(2);
    EXPECT_NEAR(Parameter("Density"), 60, 0.1);
}

TEST_F(Environment, TheBasicReverbFoldsItsFirstZonesByHalving) {
    StartReverb(R"("basic": true)");
    // Halving step by step, 4 and 8 give 6, and 6 and 2 give the expected 4, with the 20 of
    // priority 1 left out. A plain mean of those three would be about 4.67, so the order in which
    // the zones are folded matters.
    for (const auto [decayTime, priority] : {std::pair(4, 0), {8, 0}, {20, 1}, {2, 0}}) {
        Author(Format("Preset{0}", decayTime),
               Format(R"("type": "BasicReverbConfig", "reverb": {{"decayTime": {0}}})", decayTime));
        Zone(Format(R"("type": "BasicReverbZone", "config": "Preset{0}", "priority": {1})", decayTime, priority));
        Step(2);
    }
    StepSeconds(2);
    EXPECT_NEAR(Parameter("DecayTime"), 4, 0.01);
    EXPECT_NEAR(Parameter("Room"), -225, 1);

    AudioManager::instance()->playerTransform->setPosition({9, 0, 0});
    StepSeconds(2);
    EXPECT_NEAR(Parameter("Room"), -10000, 1);

    Spawn(R"({"name": "Cave", "components": [{"type": "BoxCollider"}, {"type": "BasicReverbZone"}]})");
    Step();
    ExpectError("'s BasicReverbZone will not work becuase");
}

TEST_F(Environment, AnAmbienceZoneFollowsThePlayerOverItsMap) {
    // The map has 4 by 2 pixels over 40 by 20 units, so each covers 10 by 10. Its alpha is 51 of
    // 255, or 0.2, except for the full pixel in the last column of the second row.
    Image map({4, 2}, {0, 0, 0, 51});
    map.At(3, 1).a = 255;
    AddContent({{"map.png", map.EncodePng()}});
    Transform& player = SceneObject::Create("Player").transform();
    AudioManager& manager = StartManager();
    manager.playerTransform = player;
    Cue("A", R"("_loop": true, "_volumeRTPC": {"xAxis": "Intensity", "curve": "Linear"})");
    Spawn(R"({"children": [{"name": "Far", "position": [40, 0, 20]}], "components": [{"type": "AudioAmbienceZone",
              "sound": "A.cue", "falloffMap": "map.png", "bottomLeft": ".", "topRight": "./Far"}]})");
    // At 29 the player is still in the third column and hears 0.2, and at 31 in the fourth, which
    // gives 1. At 99 the map has ended, and its edge still counts.
    for (const auto [x, level] : {std::pair(29, 0.2F), {31, 1}, {99, 1}}) {
        player.setPosition({x, 0, 15});
        Step();
        EXPECT_FLOAT_EQ(manager.audioPool().playingControllers().at(0)->finalVolume(), level);
    }
}

TEST_F(Environment, FollowersStayOnTheNearestSegments) {
    StartManager();
    for (const bool fewestJumps : {true, false}) {
        const Transform& river = Spawn(R"({"children": [{"name": "A"}, {"name": "B"}], "components": [
            {"type": "PolyLine", "_points": [[0, 0, 0], [10, 0, 0], [20, 0, 0], [30, 0, 0]]},
            {"type": "PolyLineFollower", "_polyline": ".", "_followers": ["./A", "./B"], "_maxDistance": 50,
             "_lerpSpeed": 0, "_fewestJumps": )" +
                                       std::string(fewestJumps ? "true" : "false") + "}]}")
                                     .transform();
        // The places are 4 on the first segment and 10 on the second for a listener at 4, and 20
        // on the second and 25 on the third for one at 25.
        const auto placesAt = [&](float x) {
            MoveListener({x, 0, 3});
            Step(2);
            return std::pair(river.Find("A")->position().x, river.Find("B")->position().x);
        };
        EXPECT_EQ(placesAt(4), std::pair(4.0F, 10.0F));
        // With the fewest jumps, B stays on the second segment and moves to 20, while only A
        // changes its segment. Otherwise the followers keep to the order of the segments, and both
        // change.
        const auto downstream = fewestJumps ? std::pair(25.0F, 20.0F) : std::pair(20.0F, 25.0F);
        EXPECT_EQ(placesAt(25), downstream);
        // The end of the line at 30 is 69 units away, more than the maximum of 50, so both stay
        // where they were.
        EXPECT_EQ(placesAt(99), downstream);
        // The next river has to begin with the listener near its start again.
        MoveListener({4, 0, 3});
        Step();
    }
}

} // namespace
} // namespace Murmel
