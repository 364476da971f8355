/*
 * Drives the story panels inside a running test game and checks what a player would see: texts,
 * visibility, colours, fired events and stored names. A shared fixture adds content, begins the
 * game in a test scene and steps one frame; derived fixtures pass extra content to it or spawn a
 * panel of their own. A test then opens a panel, lets game time pass with Step or StepSeconds,
 * taps or calls the panel's handlers, and reads the result. Many checks sit just before or just
 * after a moment when something is due, so the waits and their order are part of what is tested.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/flow/audio/AnimationTaggingHolders.h"
#include "game/ui/story/Act3Panels.h"
#include "game/ui/story/CaptchaMinigame.h"
#include "game/ui/story/StoryPrompts.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using testing::ElementsAre;

/// Counts the firings of an event of the game.
struct EventCounter {
    // The listener captures this, so the counter has to stay where it was built for as long as the
    // event can fire. Firings from before its construction are not counted, so tests create it
    // ahead of the action they measure.
    explicit EventCounter(std::string id) : event(std::move(id)) {
        event.StartListening([this](Object*, const GameEventArgs&) { ++count; });
    }
    GameEventReference event;
    int count = 0;
};

// Begins the game once for each test, so panels and shared variables are set up in the constructor
// and not in the test bodies. Derived fixtures hand over their content files because these must be
// in place before the game begins.
class StoryPanelTest : public TarnTest {
protected:
    // The order matters here: the content is added first, then the game begins, and the extra Step
    // gives the scene a frame before a test looks at a panel. The shared texts and the lantern
    // come after the files of the derived fixture.
    explicit StoryPanelTest(std::vector<ContentFile> content = {}) {
        // These are the texts that references such as TEST.PANELS#title point to. The body holds a
        // variable in braces, so the unlock test can see that the card fills it in and does not
        // merely copy the text.
        content.push_back({"test/TEST.PANELS.texts", R"({ "primary": "All is well.", "flicker": "NOTHING IS WELL",
            "other": "Still well.", "boom": "Not here.", "boom2": "Not now.", "line": "A line",
            "title": "New!", "header": "A lantern", "body": "It glows, {Player.name}.", "button": "Nice" })"});
        content.push_back({"test/Lantern", R"({ "type": "WorldToolItemData", "unlockTitleText": "TEST.PANELS#title",
            "unlockHeaderText": "TEST.PANELS#header", "unlockBodyText": "TEST.PANELS#body",
            "unlockButtonText": "TEST.PANELS#button", "uiSprite": "art/ui/captcha.sheet#apple" })"});
        AddContent(content);
        BeginGameIn({"scenes/TestIsland.scene"});
        Step();
    }

    static UIManager& ui() { return manager<UIManager>(); }
    // The path runs from the panel down through its children. It must lead to an object with a
    // Text, since both lookups are dereferenced without a check.
    static Text& TextAt(const Component& panel, std::string_view path) {
        return *panel.transform().Find(path)->GetComponent<Text>();
    }
    static SceneObject& ObjectAt(const Component& panel, std::string_view path) {
        return panel.transform().Find(path)->sceneObject();
    }
    // Writes the same shared variable that message texts name as {Player.name} and that the name
    // panel stores into.
    static void SetPlayerName(const std::string& name) { SharedStringReference("Player.name").setValue(name); }
};

TEST_F(StoryPanelTest, TheManagerKnowsEveryStoryPanel) {
    EXPECT_TRUE(ui().systemMessagePanel());
    EXPECT_FALSE(ui().systemMessagePanel().As<GlitchySystemMessagePanel>()) << "each goes by its exact class";
    EXPECT_TRUE(ui().itemUnlockPanel());
    EXPECT_TRUE(ui().glitchyItemUnlockPanel());
    EXPECT_TRUE(ui().nameInputPanel());
    EXPECT_TRUE(ui().fakeErrorPanel());
    EXPECT_TRUE(ui().imageFadePanel());
    EXPECT_TRUE(ui().howFarLoadingBar());
    // Checks the captchas listed in the game's own config: each grid must fit the answers of its
    // captcha, so a config edited out of shape fails here and not while playing.
    for (const Ref<CaptchaConfig>& config : Assets::Load<UIManagerConfig>("config/UIManagerConfig")->captchaConfigs)
        EXPECT_TRUE(config && config->ValidateSpriteGrid(config->spriteGrid) &&
                    config->ValidateTextGrid(config->textGrid));
    EXPECT_TRUE(ui().GetPanel<CaptchaMinigame>() && ui().GetPanel<AreYouSurePanel>() &&
                ui().GetPanel<FakeNewsPopup>() && ui().GetPanel<FlickerPanel>() &&
                ui().GetPanel<ManyLayeringQuestionsPanel>() && ui().GetPanel<VoidTextReadoutPanel>() &&
                ui().GetPanel<Act3FadeCanvas>() && ui().GetPanel<GlitchySystemMessagePanel>());
}

TEST_F(StoryPanelTest, ASystemMessageFillsInVariablesAndClosesOnOneTouch) {
    SetPlayerName("Ann");
    SystemMessagePanel& message = *ui().systemMessagePanel();
    // One variable exists and the other does not. The known one is replaced by its value, while
    // the unknown one stays in the text with its braces.
    message.Prep("Hello {Player.name}, {Nobody.here}.");
    message.SetVisible(true);
    StepSeconds(0.5);
    EXPECT_EQ(TextAt(message, "Window/Message").text(), "Hello Ann, {Nobody.here}.");
    DrawPicture("system-message");

    // The first tap starts the closing animation. The second lands while that is still playing and
    // must not disturb it, so the message is gone half a second later.
    TapAt({200, 200});
    Step();
    EXPECT_TRUE(message.isPlayingCloseAnimation());
    TapAt({300, 300});
    StepSeconds(0.5);
    EXPECT_FALSE(message.IsVisible());

    TapAt({200, 200});
    Step();
    EXPECT_FALSE(message.IsVisible()) << "a hidden message hears no touch";
}

TEST_F(StoryPanelTest, AGlitchyMessageFlickersThreeTimesForEachText) {
    auto& glitchy = panel<GlitchySystemMessagePanel>();
    Text& text = TextAt(glitchy, "Window/Message");
    SceneObject& window = ObjectAt(glitchy, "Window");
    // The resting place is taken before the panel opens, because a flicker may move the window and
    // the loop compares against this point afterwards.
    const Vector3 home = window.transform().position();
    glitchy.SetText({"TEST.PANELS", "primary"}, {"TEST.PANELS", "flicker"});
    glitchy.SetVisible(true);

    int flickers = 0;
    bool wasFlickering = false;
    // A flicker lasts for a number of frames, so the loop counts changes and not frames. With
    // isFlickering reading false, true, true, false, the second frame adds one to the count and
    // the fourth checks that text and window are restored.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        if (glitchy.isFlickering && !wasFlickering) {
            ++flickers;
            EXPECT_EQ(text.text(), "NOTHING IS WELL");
            if (flickers == 1)
                DrawPicture("glitchy-message");
        }
        if (!glitchy.isFlickering && wasFlickering) {
            EXPECT_EQ(text.text(), "All is well.");
            EXPECT_LT(Vector3::Distance(window.transform().position(), home), 0.001F) << "it comes back in place";
        }
        wasFlickering = glitchy.isFlickering;
    }
    EXPECT_EQ(flickers, 3);

    // A new pair of texts shows its calm text at once, without a Step, and starts the count of
    // flickers again. That is why the count reads 1 below and not 4.
    glitchy.SetText({"TEST.PANELS", "other"}, {"TEST.PANELS", "flicker"});
    EXPECT_EQ(text.text(), "Still well.");
    Step();
    EXPECT_TRUE(glitchy.isFlickering) << "the calm time had already run out";
    EXPECT_EQ(glitchy.flickerCount(), 1);
}

TEST_F(StoryPanelTest, UnlockCardsHideThemselvesAndComeBackForTheNextItem) {
    // Both cards go through the same steps by way of their common base type, so the glitchy one
    // must keep everything the plain one promises.
    for (const Ref<ItemUnlockPanel> card :
         {ui().itemUnlockPanel(), Ref<ItemUnlockPanel>(ui().glitchyItemUnlockPanel())}) {
        EXPECT_FALSE(card->sceneObject().activeSelf()) << "it hid itself as it started";
        SetPlayerName("Bo");
        // The second round shows that a card which has closed and switched itself off can be
        // prepared and opened again.
        for (int round = 0; round < 2; ++round) {
            card->Prep(*Assets::Load<BaseWorldItemData>("test/Lantern"));
            card->SetVisible(true);
            StepSeconds(0.6);
            EXPECT_TRUE(card->sceneObject().activeSelf());
            const auto* sounds = card->GetComponent<AudioAssetAnimationTaggingHolder>();
            ASSERT_TRUE(sounds && sounds->audioEvent) << "the card's animation plays its tagged sound";
            // The sound that was played must be the first in the holder's list, so changing the
            // order of audioAssets on a card changes what this expects.
            EXPECT_EQ(sounds->audioEvent->asset(), sounds->audioAssets.front().Get());
            EXPECT_EQ(TextAt(*card, "Card/Ribbon/Title").text(), "New!");
            EXPECT_EQ(TextAt(*card, "Card/Message").text(), "It glows, Bo.");
            EXPECT_EQ(TextAt(*card, "Card/Button/Label").text(), "Nice");
            if (round == 0)
                DrawPicture(card.As<GlitchyItemUnlockPanel>() ? "glitchy-unlock" : "unlock");
            TapOn(ObjectAt(*card, "Card/Button").transform());
            StepSeconds(0.5);
            EXPECT_FALSE(card->sceneObject().activeSelf());
        }
    }
}

// Follows the choice of lines through four cases: a limit, two override lines, an override with a
// blank second line, and an override followed by a limit.
TEST_F(StoryPanelTest, TheErrorBoxTypesItsLinesAndLeavesAfterThreeSeconds) {
    FakeErrorPanel& box = *ui().fakeErrorPanel();
    Text& error = TextAt(box, "Box/Error");
    Text& limit = TextAt(box, "Box/Limit");
    EventCounter glitches("UI.glitch");

    box.SetLimitValue(12);
    box.SetVisible(true);
    StepSeconds(2);
    EXPECT_EQ(error.text(), "ERR_ITEM_LIMIT: no more of these can be placed");
    EXPECT_EQ(limit.text(), "Maximum allowed: 12");
    EXPECT_EQ(glitches.count, 1);
    DrawPicture("fake-error");
    // Together with the two seconds above this makes 3.3 seconds, just past the three after which
    // the box leaves by itself.
    StepSeconds(1.3);
    EXPECT_FALSE(box.IsVisible());

    // The lines are read before the box is hidden. The two waits add up to 3.5 seconds, longer
    // than the box stays by itself, so one show is over before the next begins.
    const auto show = [&](const std::string& line1, const std::string& line2) {
        box.SetOverrideText(line1, line2);
        box.SetVisible(true);
        StepSeconds(2);
        std::vector<std::string> lines{error.text(), limit.text()};
        box.SetVisible(false);
        StepSeconds(1.5);
        return lines;
    };
    EXPECT_THAT(show("Not here.", "Not now."), ElementsAre("Not here.", "Not now."));
    // A second line of nothing but spaces makes the whole override count as missing: the first
    // line falls back too, and the limit of 12 set earlier is shown again.
    EXPECT_THAT(show("Not here.", "   "),
                ElementsAre("ERR_ITEM_LIMIT: no more of these can be placed", "Maximum allowed: 12"));

    // The override is set first and the limit after it, and the later call wins. In the other
    // order the override lines would show, as they did above after the limit of 12.
    box.SetOverrideText("Not here.", "Not now.");
    box.SetLimitValue(3);
    box.SetVisible(true);
    StepSeconds(2);
    EXPECT_EQ(limit.text(), "Maximum allowed: 3") << "a limit puts the explosive's lines away";
}

TEST_F(StoryPanelTest, AShowAfterTheLimitRestartsTheBoxAtOnce) {
    FakeErrorPanel& box = *ui().fakeErrorPanel();
    box.SetLimitValue(4);
    box.SetVisible(true);
    // The first show would end at 3 seconds and the second begins at 2.5. At 5 seconds the box
    // must still be there, which fails if the first hide is left running; at 6 seconds the second
    // show's own end, due at 5.5, has passed.
    StepSeconds(2.5);
    box.SetLimitValue(5);
    box.SetVisible(true);
    StepSeconds(2.5);
    EXPECT_TRUE(box.IsVisible()) << "the hide of the first show was called off";
    EXPECT_EQ(TextAt(box, "Box/Limit").text(), "Maximum allowed: 5");
    StepSeconds(1);
    EXPECT_FALSE(box.IsVisible());
}

// Adds an explosive built on the game's own template whose ignition condition is false, along with
// the two error lines it should put in the box.
class IslandErrorTest : public StoryPanelTest {
protected:
    IslandErrorTest()
        : StoryPanelTest({{"test/Dud.template", R"({ "extends": "world/items/tnt.template", "components": [
            { "type": "WorldObjectTNT", "_ignitionCondition": false, "_ignitionErrorText": "TEST.PANELS#boom",
              "_ignitionErrorTextLine2": "TEST.PANELS#boom2" } ] })"}}) {}
};

TEST_F(IslandErrorTest, TheIslandShowsTheBoxForALimitAndForADud) {
    FakeErrorPanel& box = *ui().fakeErrorPanel();
    WorldManager& world = manager<WorldManager>();
    const Ref<WorldInteractable> dud = world.SpawnItem(*Assets::Load<SceneObject>("test/Dud.template"), {2, 0, 2});
    Step();
    // No tap is made here. Asking the dud whether it can be tapped is all the test does before it
    // finds the box open with the dud's two lines.
    EXPECT_FALSE(dud->CanTap());
    StepSeconds(2);
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(TextAt(box, "Box/Error").text(), "Not here.");
    EXPECT_EQ(TextAt(box, "Box/Limit").text(), "Not now.");

    // One egg already stands on the island and the maximum is 1, so placing another at the middle
    // of the screen is refused.
    world.SpawnItem("egg", {-2, 0, 2});
    Step();
    auto& egg = *Assets::Load<BaseWorldItemData>("world/toolbar/egg");
    EXPECT_FALSE(egg.OnExecuteAction(Vector2(Screen::size()) / 2));
    ExpectWarning(">= max: 1", 2);
    // By now more than four seconds have passed since the dud was asked, beyond the three the box
    // stays. That it is visible therefore shows that the egg opened it anew.
    StepSeconds(2);
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(TextAt(box, "Box/Limit").text(), "Maximum allowed: 1") << "the dud's lines are gone";
}

TEST_F(StoryPanelTest, AreYouSureNeedsFivePressesOfNo) {
    auto& sure = panel<AreYouSurePanel>();
    EventCounter glitches("UI.glitch");
    EventCounter answered("UI.sure_answered");
    sure.SetVisible(true);
    StepSeconds(0.5);
    DrawPicture("are-you-sure");

    SceneObject& no = ObjectAt(sure, "Window/No");
    // The button visits these places in this order, one for each press. The last is its starting
    // place, so after four presses it stands where it began, now labelled Yes.
    const char* const targets[] = {"Jumps/First", "Jumps/Second", "Jumps/Third", "Window/NoStart"};
    for (const char* target : targets) {
        TapOn(no.transform());
        Step();
        EXPECT_LT(Vector3::Distance(no.transform().position(), ObjectAt(sure, target).transform().position()), 0.001F)
            << target;
        EXPECT_TRUE(sure.IsVisible());
        // Compares pointers, which works because target is copied from this same array. The
        // picture is taken after the first jump alone.
        if (target == targets[0])
            DrawPicture("are-you-sure-jumped");
    }
    EXPECT_EQ(TextAt(sure, "Window/No/Label").text(), "Yes");
    EXPECT_EQ(glitches.count, 4);
    EXPECT_EQ(answered.count, 0);

    // The fifth press finds the button in its starting place and gives the answer. The four before
    // it fired a glitch each but left the answer event alone.
    TapOn(no.transform());
    StepSeconds(0.5);
    EXPECT_EQ(answered.count, 1);
    EXPECT_FALSE(sure.IsVisible());
}

TEST_F(StoryPanelTest, TheNamePanelStoresATrimmedNameAndRefusesTheRest) {
    NameInputPanel& names = *ui().nameInputPanel();
    EXPECT_FALSE(names.sceneObject().activeSelf()) << "inactive until it is asked";
    // [NAME] occurs twice in the confirm text on purpose: every occurrence has to be replaced, as
    // the check on "So you are Ann? Hello, Ann." shows.
    names.Init("What is your name?", "OK", "So you are [NAME]? Hello, [NAME].", "Yes", "No");
    names.SetVisible(true);
    StepSeconds(0.5);
    InputField& input = *names.transform().Find("Window/Prompt/Input")->GetComponent<InputField>();
    SceneObject& prompt = ObjectAt(names, "Window/Prompt");
    SceneObject& confirm = ObjectAt(names, "Window/Confirm");
    SceneObject& invalid = ObjectAt(names, "Window/Invalid");

    // The spaces around the name must be gone in the log line, the shared variable, the panel's
    // playerName and the confirm text alike.
    input.setText(" Ann ");
    DrawPicture("name-prompt");
    TapOn(ObjectAt(names, "Window/Prompt/Submit").transform());
    Step();
    ExpectInfo("Saved player name: Ann");
    EXPECT_EQ(SharedStringReference("Player.name").text(), "Ann");
    EXPECT_EQ(names.playerName(), "Ann");
    EXPECT_EQ(TextAt(names, "Window/Confirm/Message").text(), "So you are Ann? Hello, Ann.");
    EXPECT_TRUE(confirm.activeSelf());
    EXPECT_FALSE(prompt.activeSelf());
    DrawPicture("name-confirm");

    // The name was stored when it was submitted, before any confirmation. No merely leads back to
    // the prompt, and the stored name stays until another valid one is submitted.
    TapOn(ObjectAt(names, "Window/Confirm/No").transform());
    Step();
    EXPECT_TRUE(prompt.activeSelf());

    struct Refusal {
        const char* name;
        const char* message;
    };
    // The first four are refused for their form: an empty name, a character outside the list, and
    // two with markup. The last is refused by the word filter and gets another message; it is in
    // capitals to show that the case of the typed name does not matter.
    for (const Refusal& refusal :
         {Refusal{"", "cannot be used"}, Refusal{"Ann!", "cannot be used"}, Refusal{"<b>Ann</b>", "cannot be used"},
          Refusal{"Ann<#ff0000>", "cannot be used"}, Refusal{"FUCK", "not allowed"}}) {
        input.setText(refusal.name);
        names.OnSubmitButtonClicked();
        EXPECT_TRUE(invalid.activeSelf()) << refusal.name;
        EXPECT_THAT(TextAt(names, "Window/Invalid/Message").text(), testing::HasSubstr(refusal.message))
            << refusal.name;
        EXPECT_EQ(input.text(), "");
        // The string_view makes this a comparison of contents. Comparing the two char pointers
        // would depend on where the literals are stored.
        if (refusal.name == std::string_view("Ann!"))
            DrawPicture("name-invalid");
        names.transform().Find("Window/Invalid/Back")->GetComponent<Button>()->onClick.Fire();
        EXPECT_TRUE(prompt.activeSelf());
        EXPECT_FALSE(invalid.activeSelf());
    }
    EXPECT_EQ(SharedStringReference("Player.name").text(), "Ann") << "refusals write nothing";

    input.setText("Bo");
    names.OnSubmitButtonClicked();
    names.OnYesButtonClicked();
    StepSeconds(0.5);
    EXPECT_FALSE(names.IsVisible());
    EXPECT_EQ(SharedStringReference("Player.name").text(), "Bo");
}

// Supplies short lists of its own for refused words and allowed characters, so the outcome of a
// name can be worked out from the two strings below.
class NameListTest : public StoryPanelTest {
protected:
    NameListTest()
        : StoryPanelTest(
              {{"ui/story/NameFilter.txt", "rude\nLOUD\n"}, {"ui/story/NameCharacters.txt", "abcdeuRUDLOE"}}) {}
};

TEST_F(NameListTest, TheListsComeFromTheirAssetsAsTheyStand) {
    NameInputPanel& names = *ui().nameInputPanel();
    names.Init("Name?", "OK", "Plain text", "Yes", "No");
    // All four letters of this name are in the character list, so its refusal can come from the
    // word filter alone. It matches the line "rude" although it is typed with a capital.
    EXPECT_FALSE(names.CheckNameValidity("Rude"));
    EXPECT_EQ(TextAt(names, "Window/Invalid/Message").text(), "That name is not allowed. Please choose another one.");
    // The typed name is compared in lower case but the lines of the list are taken as written:
    // "loud" is not "LOUD". Words added to the filter must therefore be in lower case.
    EXPECT_TRUE(names.CheckNameValidity("LOUD")) << "an upper-case line never matches";
    EXPECT_FALSE(names.CheckNameValidity("bag")) << "g is not in the list";
    EXPECT_TRUE(names.CheckNameValidity("cab"));

    auto& input = *names.transform().Find("Window/Prompt/Input")->GetComponent<InputField>();
    input.setText("dab");
    names.OnSubmitButtonClicked();
    // A confirm text without [NAME] is shown unchanged.
    EXPECT_EQ(TextAt(names, "Window/Confirm/Message").text(), "Plain text");
}

/// A captcha of three by three whose diagonal is right. Selecting a cell tints it and fires "UI.glitch".
class CaptchaTest : public StoryPanelTest {
protected:
    // Cells are numbered row by row from 0, so the right ones of the three by three grid are 0, 4
    // and 8. The strict captcha is two by two with cell 0 right, and the wide one is four by four
    // with no right cell.
    CaptchaTest()
        : StoryPanelTest({Captcha("test/Diagonal", false, R"("correctAnswers": [[true, false, false],
            [false, true, false], [false, false, true]])"),
                          Captcha("test/Strict", true, R"("allowUnselecting": false,
            "correctAnswers": [[true, false], [false, false]])"),
                          Captcha("test/Wide", false, R"("correctAnswers": [[false, false, false, false],
            [false, false, false, false], [false, false, false, false], [false, false, false, false]])")}) {}

    // The given members are pasted in as the last part of the object, so they must be valid JSON
    // without a trailing comma. Right and wrong cells tint differently but fire the same event on
    // an attempt to deselect, so a test can count attempts without caring which kind of cell it
    // was.
    static ContentFile Captcha(const std::string& key, bool strict, const std::string& members) {
        return {key, R"({ "type": "CaptchaConfig", "headerText": "TEST.PANELS#line",
            "onlyAllowCompleteOnSuccess": )" +
                         std::string(strict ? "true" : "false") + R"(,
            "onVerifySuccessActions": [ { "fire": "UI.captcha_success" } ],
            "onVerifyOppositeActions": [ { "fire": "UI.captcha_opposite" } ],
            "onVerifyMixedActions": [ { "fire": "UI.captcha_mixed" } ],
            "onVerifyNothingSelectedActions": [ { "fire": "UI.captcha_nothing" } ],
            "spriteGrid": [["art/ui/captcha.sheet#apple", null, "art/ui/captcha.sheet#egg"]],
            "correctAnswerClickReaction": { "tintBackground": true, "backgroundColorTint": "#FF0000",
                                            "onAttemptDeselect": [ { "fire": "UI.glitch" } ] },
            "incorrectAnswerClickReaction": { "tintBackground": true, "backgroundColorTint": "#00FF00",
                                              "onAttemptDeselect": [ { "fire": "UI.glitch" } ] },
            )" + members +
                         "}"};
    }

    static CaptchaMinigame& captcha() { return panel<CaptchaMinigame>(); }
    // Every call loads its config into the same panel, so what an earlier captcha left in the
    // cells is still there to be cleared. CopiesOfASelectedFirstCellKeepTheirOwnColours relies on
    // this.
    static void Open(const std::string& key) {
        captcha().SetCaptchaData(Assets::Load<CaptchaConfig>(key));
        captcha().SetVisible(true);
        StepSeconds(0.4);
    }
    // Toggles and does not set: naming a cell that is already selected is an attempt to unselect
    // it.
    static void Select(std::initializer_list<int> cells) {
        for (const int cell : cells)
            captcha().captchaButtons()[static_cast<std::size_t>(cell)]->ToggleSelected();
    }
    static Color Background(int cell) {
        return captcha().captchaButtons()[static_cast<std::size_t>(cell)]->GetComponent<UIImage>()->color();
    }
};

TEST_F(CaptchaTest, EachSelectionGivesItsResult) {
    std::vector<std::string> sent;
    library.onCall.Add([&](const std::string&, const Vantle::ForeignArguments& values) {
        sent.push_back(Strings::Join(values, " "));
    });
    struct Case {
        std::vector<int> selected;
        const char* event;
        const char* telemetry;
    };
    // On the diagonal grid these are all the right cells, none at all, all the wrong cells, and
    // one right with one wrong. The other mixtures, such as a part of the right cells, are not
    // covered here.
    const Case cases[] = {{{0, 4, 8}, "UI.captcha_success", "success"},
                          {{}, "UI.captcha_nothing", "nothingselected"},
                          {{1, 2, 3, 5, 6, 7}, "UI.captcha_opposite", "opposite"},
                          {{0, 1}, "UI.captcha_mixed", "mixed"}};
    for (const Case& test : cases) {
        EventCounter event(test.event);
        Open("test/Diagonal");
        // Select takes an initializer list, which cannot be made from a vector, so the cells go in
        // one at a time.
        for (const int cell : test.selected)
            Select({cell});
        if (test.selected.size() == 3)
            DrawPicture("captcha");
        captcha().VerifyCaptcha();
        StepSeconds(0.4);
        EXPECT_EQ(event.count, 1) << test.event;
        EXPECT_FALSE(captcha().IsVisible()) << "any result closes it unless only success may";
        // The list of calls grows over all cases. The check still tells them apart because the
        // result is matched with its quotes and each case expects a different word.
        EXPECT_THAT(sent, testing::Contains(testing::HasSubstr(Format(R"("captchaResult":"{0}")", test.telemetry))));
    }
}

TEST_F(CaptchaTest, AStrictCaptchaStaysOpenAndKeepsItsSelections) {
    EventCounter deselects("UI.glitch");
    EventCounter mixed("UI.captcha_mixed");
    EventCounter success("UI.captcha_success");
    Open("test/Strict");
    EXPECT_EQ(captcha().CalculateResults(), CaptchaVerifyResults::NothingSelected);
    Select({0, 1});
    // Cell 1 is already selected, so this is an attempt to unselect it. The reaction fires, yet
    // the selection stays.
    Select({1});
    EXPECT_EQ(deselects.count, 1);
    EXPECT_TRUE(captcha().captchaButtons()[1]->IsSelected()) << "unselecting is not allowed";

    captcha().VerifyCaptcha();
    StepSeconds(0.4);
    EXPECT_EQ(mixed.count, 1);
    EXPECT_TRUE(captcha().IsVisible());
    EXPECT_TRUE(ObjectAt(captcha(), "Window/Failed").activeSelf());
    // The clearing after a failure has to work even though the player may not unselect. Without
    // it, the next Select would be an attempt to deselect cell 0 and the correct answer could not
    // be given.
    EXPECT_FALSE(captcha().captchaButtons()[0]->IsSelected()) << "a failure unselects every cell";
    DrawPicture("captcha-failed");

    Select({0});
    captcha().VerifyCaptcha();
    StepSeconds(0.4);
    EXPECT_EQ(success.count, 1);
    EXPECT_FALSE(captcha().IsVisible());
}

TEST_F(CaptchaTest, CopiesOfASelectedFirstCellKeepTheirOwnColours) {
    Open("test/Diagonal");
    const Color plain = Background(1);
    Select({0});
    EXPECT_NE(Background(0), plain);
    // The grid grows from nine cells to sixteen while cell 0 was left tinted. A cell copied from
    // it in that state could take the tint for its normal colour.
    Open("test/Wide");
    ASSERT_EQ(captcha().captchaButtons().size(), 16U);
    // Selecting and unselecting makes cell 15 go back to the colour it remembers as its own, which
    // must be the plain one and not the tint of cell 0.
    Select({15});
    Select({15});
    EXPECT_EQ(Background(15), plain);
    EXPECT_EQ(Background(0), plain);

    // Two by two needs cells 0 to 3. The list keeps the rest, so cell 4 can still be reached, but
    // it has to be inactive and must not count in the result.
    Open("test/Strict");
    EXPECT_EQ(captcha().CalculateResults(), CaptchaVerifyResults::NothingSelected);
    EXPECT_FALSE(ObjectAt(*captcha().captchaButtons()[4], ".").activeSelf()) << "cells beyond the grid are put away";
}

TEST_F(CaptchaTest, AllFalseAnswersWithNothingSelectedAreASuccess) {
    Open("test/Wide");
    // An empty selection that equals the answers counts as a success before it counts as nothing
    // selected. The strict captcha, where cell 0 is right, gives NothingSelected for the same
    // empty selection.
    EXPECT_EQ(captcha().CalculateResults(), CaptchaVerifyResults::Success);
}

TEST_F(CaptchaTest, AGridMustFitTheAnswersUnlessItIsLeftOut) {
    const Ref<CaptchaConfig> wide = Assets::Load<CaptchaConfig>("test/Wide");
    EXPECT_TRUE(wide->ValidateTextGrid(wide->textGrid)) << "it has no words";
    EXPECT_FALSE(wide->ValidateSpriteGrid(wide->spriteGrid)) << "one row of three pictures for four by four";
    EXPECT_TRUE(wide->ValidateSpriteGrid(Array2D<Ref<Sprite>>()));
}

TEST_F(StoryPanelTest, TheGameCaptchasLookRight) {
    // These are the game's own captchas, shown for their pictures and without checks on the
    // result. Each is hidden immediately, so the next one does not open during a closing
    // animation.
    for (const char* name : {"Island", "Moods", "Weather", "Danger"}) {
        auto& captcha = panel<CaptchaMinigame>();
        captcha.SetCaptchaData(Assets::Load<CaptchaConfig>(std::string("ui/story/captcha/") + name));
        captcha.SetVisible(true);
        StepSeconds(0.4);
        captcha.captchaButtons()[1]->ToggleSelected();
        captcha.captchaButtons()[4]->ToggleSelected();
        DrawPicture(std::string("captcha-") + name);
        captcha.SetVisibleImmediate(false);
    }
}

TEST_F(StoryPanelTest, ACaptchaWithATimerTakesBackOneChoiceAtATime) {
    auto& captcha = panel<CaptchaMinigame>();
    captcha.SetCaptchaData(Assets::Load<CaptchaConfig>("ui/story/captcha/Danger"));
    captcha.SetVisible(true);
    // Counts afresh at each call, so the same lambda can be asked before and after the timer runs
    // out.
    const auto selected = [&] {
        return std::ranges::count_if(captcha.captchaButtons(),
                                     [](const Ref<CaptchaButton>& cell) { return cell->IsSelected(); });
    };
    captcha.captchaButtons()[1]->ToggleSelected();
    captcha.captchaButtons()[4]->ToggleSelected();
    // Both cells are selected at the same moment, yet they are taken back three seconds apart: two
    // are left at 2.9 seconds, one at 3.1 and none at 6.1.
    StepSeconds(2.9);
    EXPECT_EQ(selected(), 2);
    StepSeconds(0.2);
    EXPECT_EQ(selected(), 1);
    StepSeconds(3);
    EXPECT_EQ(selected(), 0);
}

TEST_F(StoryPanelTest, TheLoadingBarStepsAndStartsAgainWhenHidden) {
    LoadingBarAct3& bar = *ui().howFarLoadingBar();
    UIImage& fill = *bar.transform().Find("Box/Track/Fill")->GetComponent<UIImage>();
    // The flag chooses between two sets of lines. False gives the one about what was built, true
    // the one about what was broken.
    bar.ConfigureText(false);
    bar.SetVisible(true);
    bar.Step();
    bar.Step();
    StepSeconds(2);
    EXPECT_EQ(TextAt(bar, "Box/Line").text(), "Weighing what they have built...");
    EXPECT_NEAR(fill.fillAmount(), 2.0F / 6, 0.01F);
    DrawPicture("loading-bar");

    // Eight steps have now been taken on a bar of six. The line stays at the last one and the fill
    // stops at 1 instead of reaching 8/6.
    for (int i = 0; i < 6; ++i)
        bar.Step();
    StepSeconds(2);
    EXPECT_EQ(TextAt(bar, "Box/Line").text(), "Done.") << "a step past the last keeps the last";
    EXPECT_NEAR(fill.fillAmount(), 1, 0.01F);

    // Hiding sets the step and the fill back at once, without a frame in between, and also forgets
    // the chosen lines. ConfigureText is therefore needed again before the bar can fill.
    bar.SetVisible(false);
    EXPECT_EQ(bar.step, 0);
    EXPECT_EQ(fill.fillAmount(), 0);
    bar.SetVisible(true);
    bar.Step();
    StepSeconds(1);
    EXPECT_EQ(fill.fillAmount(), 0) << "no lines until they are chosen";
    bar.ConfigureText(true);
    bar.Step();
    EXPECT_EQ(TextAt(bar, "Box/Line").text(), "Weighing what you broke...");
}

// Provides the smallest controller the test needs: an integer named Stage and one resting state.
// Nothing in it moves the bar, so any change of the fill comes from the panel itself.
class StagedBarTest : public StoryPanelTest {
protected:
    StagedBarTest()
        : StoryPanelTest(
              {{"test/Stages.animator", R"({ "parameters": { "Stage": "Int" }, "states": { "Rest": {} } })"}}) {}
};

TEST_F(StagedBarTest, WithAnAnimatorAStepOnlySetsTheStageAndTheBarStillFills) {
    // The reference "." points the bar at the Animator on its own object, which the template is
    // given here.
    auto& bar = *Spawn(R"({ "extends": "ui/story/LoadingBar.template", "components": [
        { "type": "Animator", "controller": "test/Stages.animator" }, { "type": "LoadingBarAct3", "_animator": "." } ] })")
                     .GetComponent<LoadingBarAct3>();
    ui().RegisterPanel(bar);
    Step();
    bar.ConfigureText(true);
    bar.SetVisible(true);
    bar.Step();
    bar.Step();
    // The stage equals the number of steps taken, while the line and the fill, 2 of 6, come out as
    // they do without an animator.
    EXPECT_EQ(bar.GetComponent<Animator>()->GetInt("Stage"), 2);
    EXPECT_EQ(TextAt(bar, "Box/Line").text(), "Weighing what you broke...");
    StepSeconds(2);
    EXPECT_NEAR(bar.transform().Find("Box/Track/Fill")->GetComponent<UIImage>()->fillAmount(), 2.0F / 6, 0.01F);
}

class LayeringTest : public StoryPanelTest {
protected:
    // The base constructor has already begun the game, so a panel can be spawned here. The curve
    // value of 2 puts two seconds between questions, and the first question gets an action on its
    // first choice so that presses can be counted.
    LayeringTest() {
        sequence = Spawn(R"({ "extends": "ui/story/LayeringQuestions.template", "components": [
            { "type": "ManyLayeringQuestionsPanel", "_panels": ["./Q1", "./Q2", "./Q3", "./Q4"], "_timingCurve": 2,
              "_onEndAction": [ { "fire": "UI.layering_done" } ] },
            { "type": "Animator", "updateMode": "Scaled" } ],
            "overrides": { "Q1": { "components": [ { "type": "LayeringQuestionPanel",
                "_choice1PressedAction": [ { "fire": "UI.glitch" } ] } ] } } })")
                       .GetComponent<ManyLayeringQuestionsPanel>();
        ui().RegisterPanel(*sequence);
        Step();
    }

    // Indices start at 0 while the children are named from Q1, so question(1) is Q2.
    LayeringQuestionPanel& question(int index) const {
        return *sequence->transform().Find(Format("Q{0}", index + 1))->GetComponent<LayeringQuestionPanel>();
    }
    // Looks at the Box inside the question, since that is the part which is switched on and off as
    // the question comes and goes.
    bool IsShown(int index) const { return ObjectAt(question(index), "Box").activeSelf(); }
    int CountShown() const {
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            shown += IsShown(i) ? 1 : 0;
        return shown;
    }

    Ref<ManyLayeringQuestionsPanel> sequence;
};

TEST_F(LayeringTest, QuestionsComeOnTheCurveAndAnAnswerHurriesTheNext) {
    EventCounter done("UI.layering_done");
    sequence->BeginLayeringQuestions();
    Step();
    EXPECT_EQ(CountShown(), 1);
    StepSeconds(1.9);
    EXPECT_EQ(CountShown(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(CountShown(), 2);

    // Answering the second question cuts the wait for the third from two seconds to a tenth.
    // Counted from the answer, the third comes at 0.1 seconds, the fourth at 2.1 and the end at
    // 4.1. The checks below fall at 0.15, 2.15, 4.05 and 4.25.
    question(1).MakeChoice(1);
    StepSeconds(0.15);
    EXPECT_EQ(CountShown(), 3) << "an answer leaves a tenth of a second";
    StepSeconds(2);
    EXPECT_EQ(CountShown(), 4);
    EXPECT_TRUE(sequence->hasRun());
    StepSeconds(1.9);
    EXPECT_EQ(done.count, 0);
    StepSeconds(0.2);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(CountShown(), 0);
    StepSeconds(1);
    EXPECT_FALSE(sequence->IsVisible());
    EXPECT_EQ(done.count, 1) << "the end comes once, though the panel updates while it closes";

    // A new run starts from the first question and clears the answer that was given to the second.
    sequence->BeginLayeringQuestions();
    Step();
    EXPECT_EQ(CountShown(), 1) << "it can run again";
    EXPECT_FALSE(question(1).madeChoice());
}

TEST_F(LayeringTest, AnAnswerRunsItsActionsEachTimeButCountsOnce) {
    EventCounter pressed("UI.glitch");
    int choices = 0;
    question(0).onMakeChoice.Add([&] { ++choices; });
    sequence->BeginLayeringQuestions();
    Step();
    // The first choice is made twice and fires its action both times. The other choice has no
    // glitch action, so the count stays at 2, and onMakeChoice reports the first answer alone.
    question(0).MakeChoice(0);
    question(0).MakeChoice(0);
    question(0).MakeChoice(1);
    EXPECT_EQ(pressed.count, 2);
    EXPECT_EQ(choices, 1);
}

TEST_F(StoryPanelTest, TheGameSequenceLooksRight) {
    auto& sequence = panel<ManyLayeringQuestionsPanel>();
    sequence.BeginLayeringQuestions();
    StepSeconds(5);
    DrawPicture("layering-questions");
}

TEST_F(StoryPanelTest, TheReadoutDimsEveryEarlierLine) {
    auto& readout = panel<VoidTextReadoutPanel>();
    Transform& lines = *readout.transform().Find("Lines");
    std::vector<RoutineHandle> runs;
    // All three routines start in the same frame, and the panel has to put them in a row by
    // itself. After three frames one line has joined the child that was there before.
    for (int i = 0; i < 3; ++i)
        runs.push_back(readout.StartRoutine(readout.ShowTextPanel({"TEST.PANELS", "line"})));
    Step(3);
    EXPECT_EQ(lines.childCount(), 2) << "the second waits for the first";
    // The routines finish in the order they were started, so waiting for the last one covers them
    // all.
    ASSERT_TRUE(StepUntil([&] { return !runs.back()->keepWaiting(); }));
    ASSERT_EQ(lines.childCount(), 4);
    // Three lines were added to the one child already there, which makes four. The last keeps its
    // full alpha, and the others, the original child included, are dimmed to a half.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(lines.GetChild(i).GetComponent<Text>()->color().a, i < 3 ? 0.5F : 1) << i;
    EXPECT_EQ(lines.GetChild(3).GetComponent<Text>()->text(), "A line");
    DrawPicture("void-readout");

    // Hiding takes time: the panel is still visible after half a second and gone after two.
    readout.HideTextPanel();
    StepSeconds(0.5);
    EXPECT_TRUE(readout.IsVisible());
    StepSeconds(1.5);
    EXPECT_FALSE(readout.IsVisible());
}

TEST_F(StoryPanelTest, TheImageFadesOnItsOwnCanvas) {
    ImageFadePanel& fade = *ui().imageFadePanel();
    Canvas& canvas = *fade.GetComponent<Canvas>();
    UIImage& image = *fade.transform().Find("Picture")->GetComponent<UIImage>();
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(image.tintAlpha(), 0);
    // Fades to an alpha of 0.5 over one second. Halfway the alpha is about 0.25, with some
    // tolerance for the length of a frame, and past the end it must have settled on 0.5.
    fade.Fade(0.5F, 1);
    StepSeconds(0.5);
    EXPECT_TRUE(canvas.enabled());
    EXPECT_NEAR(image.tintAlpha(), 0.25F, 0.03F);
    StepSeconds(0.6);
    EXPECT_NEAR(image.tintAlpha(), 0.5F, 0.001F);
    // Takes effect at once: the canvas is off without another frame.
    fade.TurnOff();
    EXPECT_FALSE(canvas.enabled());
}

TEST_F(StoryPanelTest, TheToastFlickerAndFadeLookRight) {
    panel<FakeNewsPopup>().ShowPopup("Island News", "Colony thrives", "The Quimbles grow in number every day.",
                                     Assets::Load<Sprite>("art/ui/captcha.sheet#quimble_happy"));
    StepSeconds(1);
    EXPECT_EQ(TextAt(panel<FakeNewsPopup>(), "Android/Header").text(), "Colony thrives");
    DrawPicture("fake-news");
    StepSeconds(5);

    auto& flicker = panel<FlickerPanel>();
    // The flicker ends by itself. It is still visible after 0.2 seconds and gone by 1.2, though
    // the test never hides it.
    flicker.DoFlicker(Assets::Load<Sprite>("art/ui/captcha.sheet#quimble_staring"));
    StepSeconds(0.2);
    EXPECT_TRUE(flicker.IsVisible());
    DrawPicture("flicker");
    StepSeconds(1);
    EXPECT_FALSE(flicker.IsVisible());

    panel<Act3FadeCanvas>().SetVisible(true);
    StepSeconds(2);
    DrawPicture("act3-fade");
}

} // namespace
} // namespace Testing
