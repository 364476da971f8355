/*
 * Checks UI elements that depend on something outside themselves: localization, the input device,
 * the build data, a user or the game session. Each test shows a small JSON layout, changes that
 * outside state and reads the result from the text, sprite, material or active objects. How much
 * has to be running differs, from a bare `ShowUI` to a booted game, and that setup comes before
 * the layout because the elements react to the state they find.
 */
#include "UIToolsTest.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/social/GameLocalUser.h"
#include "support/TestUI.h"
#include "uitools/elements/DynamicGraphic.h"
#include "uitools/elements/UserDisplay.h"

namespace BT::Packages::UITools {
namespace {

using namespace Testing;

TEST_F(UIToolsTest, ALocalizedElementWaitsForTheServices) {
    OpenGameScene();
    ASSERT_TRUE(StepUntil(&Game::doesInstanceExist));
    ShowUI(
        R"([ { "name": "Label", "text": {}, "components": [
            { "type": "LocalizedUIText", "_localizationReference": "TEST.UI#play" } ] },
        { "name": "Blank", "text": {}, "components": [ { "type": "LocalizedUIText" } ] },
        { "name": "Doomed", "text": {}, "components": [ { "type": "LocalizedUIText" } ] },
        { "name": "Flag", "image": {}, "components": [
            { "type": "LocalizedUIImage", "_defaultSprite": "art/ui/icons.sheet#gem" } ] } ])");
    // The game instance exists, but the label is still empty right after it is shown: the text
    // arrives during the second that follows.
    EXPECT_EQ(TextAt("Label"), "");
    // Destroyed while it is still waiting, so whatever it waits for has to cope with the element
    // being gone.
    Destroy(At("Doomed"));
    StepSeconds(1);
    EXPECT_EQ(TextAt("Label"), "Play");
    // An element without a reference shows this placeholder once the wait is over. The image
    // likewise falls back to its `_defaultSprite`.
    EXPECT_EQ(TextAt("Blank"), "[no text]");
    EXPECT_EQ(Get<UIImage>("Flag").sprite()->name(), "gem");
}

TEST_F(UIToolsTest, ADynamicImageHasAMaterialOfItsOwn) {
    ShowUI(R"([ { "name": "Image", "components": [ { "type": "DynamicImage" } ] } ])");
    // Held as a plain `UIImage`, so the copying has to work for callers that know only the base
    // type.
    UIImage& image = Get<DynamicImage>("Image");
    EXPECT_EQ(image.material(), nullptr);

    image.setMaterial(&Material::tinted());
    // This has to be checked before `material()` is read. Until then the shared material is drawn
    // as it is; the first read makes the copy, and later reads and rendering use that same copy.
    EXPECT_EQ(image.materialForRendering(), &Material::tinted());
    const Ref<Material> copy = image.material();
    EXPECT_NE(copy, &Material::tinted());
    EXPECT_EQ(copy, image.material());
    EXPECT_EQ(copy, image.materialForRendering());

    image.setMaterial(&Material::plain());
    // Setting another material destroys the old copy, so a reference kept from before turns false.
    // The next read copies the new material, which is recognized by its shader.
    EXPECT_FALSE(copy);
    EXPECT_EQ(image.material()->shader, Material::plain().shader);
}

TEST_F(UIToolsTest, SwitchesFollowWhatThePlayerPlaysWith) {
    AddContent({{"test/Prompt", R"({ "type": "ControllerSpriteSwitchConfig", "_platformConfigs": [
        { "platforms": ["LinuxPlayer"], "defaultSprite": "art/ui/icons.sheet#gem",
          "controllerOverrides": [ { "controllers": ["DualShock"],
              "sprite": "art/ui/icons.sheet#gem_small" } ] } ] })"}});
    Platform::setCurrent(RuntimePlatform::LinuxPlayer);
    Play();
    ShowUI(
        R"([ { "name": "Prompt", "image": {}, "components": [
            { "type": "ControllerSpriteSwitch", "_config": "test/Prompt" } ] },
        { "name": "Tap" }, { "name": "Press" }, { "name": "Other" },
        { "components": [ { "type": "ControllerObjectSwitch", "_defaultGameObject": "../Other", "configs": [
            { "controllerObject": "../Tap", "inputType": "Touch" },
            { "controllerObject": "../Press", "deviceStyles": ["DualShock4"] } ] } ] } ])");
    const UIImage& prompt = Get<UIImage>("Prompt");
    // Sets style and type together, then joins the names of the active objects. Comparing with a
    // single name therefore also proves that the other two are off. No frame passes in between, so
    // the switches must react at once.
    const auto playWith = [&](InputStyle style, InputType type) {
        input().setInputStyle(style);
        input().setInputType(type);
        std::string active;
        for (const char* name : {"Tap", "Press", "Other"})
            active += At(name).activeSelf() ? name : "";
        return active;
    };

    EXPECT_EQ(playWith(InputStyle::Touch, InputType::AndroidTouchscreen), "Tap");
    EXPECT_FALSE(prompt.enabled());
    // No entry names this pad, so both switches use their defaults: the object Other and the
    // sprite "gem".
    EXPECT_EQ(playWith(InputStyle::Controller, InputType::XboxOne), "Other");
    EXPECT_EQ(prompt.sprite()->name(), "gem");
    Input::AddGamepad("Pad", GamepadKind::DualShock4);
    // The two configs name the pad differently, "DualShock" for the sprite and "DualShock4" for
    // the object, and this one device has to match both.
    EXPECT_EQ(playWith(InputStyle::Controller, InputType::DualShock4), "Press");
    EXPECT_EQ(prompt.sprite()->name(), "gem_small");
}

TEST_F(UIToolsTest, ShowsTheVersionAndTheUser) {
    AddContent({{"SingletonAssets/BuildManager",
                 R"({ "type": "BuildManager", "_buildData": { "_major": 1, "_minor": 4, "_build": 2 } })"}});
    Boot();
    ShowUI(
        R"([ { "name": "Version", "text": {}, "components": [
            { "type": "BuildVersionText", "_debugBehavior": "ShowSimplified" } ] },
        { "name": "User", "components": [ { "type": "UserDisplay", "_userImage": "./Face", "_userName": "./Name" } ],
          "children": [ { "name": "Face", "rawImage": {} }, { "name": "Name", "text": {} } ] } ])");
    // Major 1, minor 4 and build 2 are joined with dots in the simplified form.
    EXPECT_EQ(TextAt("Version"), "1.4.2");

    EXPECT_FALSE(Get<Canvas>("User").enabled());
    const Shared<GameLocalUser> user = MakeShared<GameLocalUser>();
    Get<UserDisplay>("User").UpdateForUser(user.Get());
    EXPECT_EQ(TextAt("User/Name"), user->userName());
    // The canvas, off until a user is given, comes on just when the user has a picture. The test
    // compares the two instead of expecting a fixed value, so it holds with or without one.
    EXPECT_EQ(Get<Canvas>("User").enabled(), Get<RawImage>("User/Face").texture() != nullptr);
}

TEST_F(UIToolsTest, TheLeastMainMenuBeginsANewGameAndNothingElse) {
    Boot();
    ShowUI(R"([ { "name": "Menu", "components": [ { "type": "StandardMainMenuUI", "_newGameButton": "./New",
            "_loadGameButton": "./Load", "_scenarioButton": "./Scenario" } ], "children": [
        { "name": "New", "rect": [200, 60], "image": {}, "button": {} },
        { "name": "Load", "rect": [200, 60], "position": [0, 100, 0], "image": {}, "button": {} },
        { "name": "Scenario", "rect": [200, 60], "position": [0, 200, 0], "image": {}, "button": {} } ] } ])");
    Step();
    // These two go first, while there is no game: after New has been tapped, an instance would
    // exist and the check for none would mean nothing. The buttons are 60 high and 100 apart, so a
    // tap on one can't land on another.
    for (const char* button : {"Menu/Load", "Menu/Scenario"})
        TapOn(At(button).transform());
    Step(3);
    EXPECT_FALSE(session().currentInstance());
    TapOn(At("Menu/New").transform());
    AwaitGame();
    EXPECT_EQ(gameInstance().saveFileName(), "default_profile");
}

} // namespace
} // namespace BT::Packages::UITools
