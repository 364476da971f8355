/*
 * Checks what the player sees of sprites and effects: animation frames, outlines, shadows, ghost
 * tints, screen effects and effect clips on a timeline. The tests need only the engine and the
 * framework, not the whole game: they spawn small objects from JSON, drive them by ticks or steps,
 * and read sprites, colours, material values or drawn pixels. The colour blind mode is a global
 * that one test changes, so the fixture resets it after each.
 */
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/effects/PostEffects.h"
#include "game/flow/effects/RenderPipelineUtils.h"
#include "game/flow/sprites/GhostRendererHelper.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/framework/TestFramework.h"

namespace Tarn {
namespace {

using namespace Testing;

class PresentationTest : public EngineTest {
protected:
    PresentationTest() { MountContent("content"); }
    // The cheats are global, and would tint every later picture of the program.
    ~PresentationTest() override { TarnDebugCheats::COLOR_BLIND_MODE = TarnDebugCheats::ColorBlindMode::Normal; }

    // Both animations are defined for the tests. The Loop has four frames at one per second and
    // returns to index 2, the ball, so the egg and the apple are shown only on the first pass.
    static SpriteAnimator& SpawnAnimator() {
        AddContent({{"Test.sprites", R"({ "animations": {
            "Loop": { "FPS": 1, "LoopStart": 2, "Frames": [
                "art/world/items.sheet#egg", "art/world/items.sheet#apple", "art/world/items.sheet#ball",
                "art/world/items.sheet#gem"] },
            "Once": { "sequence": "art/world/items.sheet#ball_roll", "SpriteAnimationType": "PlayOnce" } },
            "sheet": "art/creature/quimble.sheet" })"}});
        return *Spawn(R"({ "components": [{ "type": "SpriteRenderer" },
            { "type": "SpriteAnimator", "_spriteAnimationObject": "Test.sprites", "_playAutomatically": true }] })")
                    .GetComponent<SpriteAnimator>();
    }

    // As a member it is built before the constructor's body mounts the content, and it goes only
    // after the destructor's body has reset the mode.
    TestFramework _framework;
};

TEST_F(PresentationTest, ALoopGoesOnFromItsLoopStart) {
    SpriteAnimator& animator = SpawnAnimator();
    std::vector<std::string> shown;
    // After the gem at index 3 the loop goes back to the ball. The tick of 100 s also moves from
    // gem to ball, though 100 frames round a loop of two would end on the gem again: a long tick
    // does not make up the frames it missed.
    for (const float dt : {0.0F, 1.0F, 1.0F, 1.0F, 1.0F, 1.0F, 100.0F}) {
        animator.TickUpdate(dt);
        shown.push_back(animator.spriteRenderer()->sprite()->name());
    }
    EXPECT_THAT(shown, testing::ElementsAre("egg", "apple", "ball", "gem", "ball", "gem", "ball"));
    // Null says that nothing was started, as the Loop is already playing.
    EXPECT_EQ(animator.PlayIfNotPlaying("Loop"), nullptr);
}

TEST_F(PresentationTest, ACompletionRunsOnceAndMayStartAnotherAnimation) {
    SpriteAnimator& animator = SpawnAnimator();
    int completions = 0;
    // The callback replaces the very animation that is completing. It must run just once all the
    // same, and Sleep must stay the current one.
    animator.Play("Once")->OnComplete([&] {
        animator.Play("Sleep");
        ++completions;
    });
    StepSeconds(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(animator.currentAnimation()->Name, "Sleep");

    // An unknown name logs an error and returns null, so a call such as OnComplete can be chained
    // only to a name that exists.
    EXPECT_EQ(animator.Play("Nothing"), nullptr);
    ExpectError("Animation with name 'Nothing' not found");
}

TEST_F(PresentationTest, TheOutlineOfAHoverWinsOverThatOfASelection) {
    SceneObject& sprite = Spawn(R"({ "components": [{ "type": "SpriteRenderer" },
        { "type": "SpriteMaterialHelper", "_settings": "world/SpriteLook" }] })");
    const auto& look = *Assets::Load<SpriteMaterialHelperSettings>("world/SpriteLook");
    // A reference to the renderer's own values, so the reads below see each change without
    // fetching them again.
    const Properties& values = sprite.GetComponent<SpriteRenderer>()->properties();
    SpriteMaterialHelper& helper = *sprite.GetComponent<SpriteMaterialHelper>();
    // Hover is switched on first, so if the later call simply won, the selection's colour would
    // show. Once the hover ends, the selection's outline appears without being enabled again.
    helper.EnableHovered(true);
    helper.EnableSelected(true);
    EXPECT_EQ(values.GetColor("_OutlineColor"), look.outlineHoverSuccess);
    helper.EnableHovered(false);
    EXPECT_EQ(values.GetColor("_OutlineColor"), look.outlineSelected);
}

TEST_F(PresentationTest, AShadowStaysOnTheFloorAndShrinks) {
    // The shadow is set to face the camera, so the scene needs one with the main camera's tag.
    Spawn(R"({ "tag": "MainCamera", "components": [{ "type": "Camera" }] })");
    const Transform& shadow = Spawn(R"({ "position": [1, 2.75, 0], "children": [
        { "components": [{ "type": "SpriteShadow", "_faceCamera": true }] }] })")
                                  .transform()
                                  .GetChild(0);
    Step(2);
    // The parent is 2.75 up, yet the shadow lies at 0.25, straight below it, at half its size.
    EXPECT_EQ(shadow.position(), Vector3(1, 0.25F, 0));
    EXPECT_EQ(shadow.localScale(), Vector3::one / 2);
}

TEST_F(PresentationTest, ScreenEffectsChangeThePixelsOnlyWhileTheyAreOn) {
    const Color32 red{200, 40, 40, 255};
    StartDrawing({64, 64});
    Spawn(R"({ "components": [{ "type": "Camera", "backgroundColor": "#C82828", "hasPostProcessing": true }] })");
    SceneObject& volumes = Spawn(R"({ "components": [{ "type": "Volume", "profile": "shaders/CRT.profile" }] })");
    Step();
    // The two checks belong together: the effect must change the pixel, but by no more than 30, so
    // the red stays recognisable.
    EXPECT_THAT(ScreenPixel(32, 32), testing::Not(IsColor(red)));
    EXPECT_THAT(ScreenPixel(32, 32), IsColor(red, 30));

    Volume& off = volumes.AddComponent<Volume>();
    // The first volume stays in the scene; the higher priority lets this one win, and the pixel
    // must then be exactly the background again.
    off.priority = 1;
    off.profile = Assets::Load<VolumeProfile>("shaders/NoCRT.profile");
    Step();
    EXPECT_THAT(ScreenPixel(32, 32), IsColor(red, 0));

    TarnDebugCheats::COLOR_BLIND_MODE = TarnDebugCheats::ColorBlindMode::Protanopia;
    Step();
    const Color32 seen = ScreenPixel(32, 32);
    // The background has 200 red against 40 green. In this mode the two must come out nearly
    // equal, and the check for more than 60 shows that green has risen and the pixel has not just
    // gone dark.
    EXPECT_NEAR(seen.r, seen.g, 4);
    EXPECT_GT(seen.g, 60);
}

TEST_F(PresentationTest, OverlappingEffectClipsBlendIntoTheFeaturesMaterial) {
    AddContent({{"Fade.timeline", R"({ "tracks": [{ "type": "FullScreenEffectPlayableTrack", "clips": [
        { "duration": 2, "renderFeatureName": "Glit", "isOn": true, "materialFloatParameters": { "_Strength": 0 } },
        { "start": 1, "duration": 2, "renderFeatureName": "Glit", "isOn": true,
          "materialFloatParameters": { "_Strength": 1 } }] }] })"}});
    Spawn(R"({ "components": [{ "type": "PlayableDirector", "timeline": "Fade.timeline", "playsOnEnable": true }] })");
    // The first clip runs from 0 to 2 s and the second from 1 to 3 s, so 1.5 s is halfway through
    // their overlap, and strengths 0 and 1 blend to 0.5. The tolerance leaves room for steps that
    // do not land exactly there.
    StepSeconds(1.5);
    const auto& feature = *RenderPipelineUtils::GetRendererFeature<FullScreenPassFeature>();
    EXPECT_TRUE(feature.isActive);
    EXPECT_NEAR(feature.passMaterial->GetFloat("_Strength"), 0.5, 0.05);
}

TEST_F(PresentationTest, AGhostTintsEachOfItsSpritesAndGivesThemBackTheirOwnColours) {
    // The body has a colour of its own and the child has none, so it is white. This tells giving
    // back each sprite's colour from giving both the same one.
    SceneObject& ghost = Spawn(R"({ "components": [ { "type": "SpriteRenderer", "color": [1, 0.5, 0.5, 1] },
        { "type": "GhostRendererHelper", "_ghostValidColor": [0, 1, 0, 0.5], "_ghostInvalidColor": [1, 0, 0, 0.5] } ],
        "children": [ { "name": "Shade", "components": [ { "type": "SpriteRenderer" } ] } ] })");
    const SpriteRenderer& body = *ghost.GetComponent<SpriteRenderer>();
    const SpriteRenderer& shade = *ghost.transform().Find("Shade")->sceneObject().GetComponent<SpriteRenderer>();
    GhostRendererHelper& helper = *ghost.GetComponent<GhostRendererHelper>();
    // Invalid follows valid with no default in between, so the colours given back at the end must
    // be those from before the first tint, not the last ones seen.
    const std::pair<std::function<void()>, std::pair<Color, Color>> steps[] = {
        {[&] { helper.SetGhostValid(); }, {Color(0, 1, 0, 0.5F), Color(0, 1, 0, 0.5F)}},
        {[&] { helper.SetGhostInvalid(); }, {Color(1, 0, 0, 0.5F), Color(1, 0, 0, 0.5F)}},
        {[&] { helper.SetDefault(); }, {Color(1, 0.5F, 0.5F, 1), Color::white}},
    };
    for (const auto& [step, colours] : steps) {
        step();
        EXPECT_EQ(body.color(), colours.first);
        EXPECT_EQ(shade.color(), colours.second);
    }
}

} // namespace

} // namespace Tarn
