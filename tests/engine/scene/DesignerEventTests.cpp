/*
 * Checks events whose calls are written in content: a target, a method by name and perhaps a fixed
 * argument. Bell's methods write what they received to the journal, so its text shows which calls
 * ran, in which order and with which values. Calls from content run before listeners added in
 * code, and both must cope with calls that destroy the target or the event itself.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/DesignerEvent.h"
#include "engine/scene/Probe.h"

namespace Engine {
namespace {

enum class Chime { Low, High };
DESCRIBE_ENUM(Chime, Low, High);

// The described methods can be called by name from an event. Break and CutRope pull the ground
// away under a running event.
class Bell final : public Component {
    REFLECTED(Bell, Component);

public:
    DesignerEvent<int> onRung;
    // The event is held by pointer so that a call can free it while it fires.
    std::unique_ptr<DesignerEvent<int>> rope;

private:
    void Count(int count) { Note(Format("count:{0}", count)); }
    void Swing(float angle) { Note(Format("swing:{0:F1}", angle)); }
    void Sound(Chime chime) { Note(Format("sound:{0}", chime)); }
    // Compares with the probe below this very bell, so a reference that still led to the template
    // would print False.
    void Greet(Ref<Probe> probe) { Note(Format("greet:{0}", probe == GetComponentInChildren<Probe>())); }
    void Break() { DestroyNow(sceneObject()); }
    void CutRope() { rope.reset(); }
};

DESCRIBE(Bell) {
    type.PublicField("onRung", &Bell::onRung).Method("Break", &Bell::Break).Method("CutRope", &Bell::CutRope);
    type.Method("Count", &Bell::Count, "count").Method("Swing", &Bell::Swing, "angle");
    type.Method("Sound", &Bell::Sound, "chime").Method("Greet", &Bell::Greet, "probe");
}

// Pastes the calls into the event of a bell that has a child Door with a probe.
std::string BellWith(std::string_view calls) {
    return Format(R"({{ "components": [{{ "type": "Bell", "onRung": [{0}] }}],
                        "children": [{{ "name": "Door", "components": [{{ "type": "Probe" }}] }}] }})",
                  calls);
}

using DesignerEventTest = Testing::EngineTest;

TEST_F(DesignerEventTest, CallsOfACopyReachTheCopyWithTypedArguments) {
    // Count has no argument and receives the fired value. The others have fixed ones, converted to
    // the parameter's type: 2 to a float, "High" to an enum value and "./Door" to the probe on
    // that object. The last call sets a property instead of calling a method.
    Bell& bell = *Spawn(BellWith(R"(
        { "target": ".:Bell", "method": "Count" },
        { "target": ".:Bell", "method": "Swing", "argument": 2 },
        { "target": ".:Bell", "method": "Sound", "argument": "High" },
        { "target": ".:Bell", "method": "Greet", "argument": "./Door" },
        { "target": "./Door:Probe", "method": "enabled", "argument": false })"))
                      .GetComponent<Bell>();
    bell.onRung.Add([](int) { Note("listener"); });
    // Drops what waking wrote, so that the journal holds just the effects of Fire.
    TakeJournal();

    bell.onRung.Fire(7);
    EXPECT_EQ(TakeJournal(), "count:7 swing:2.0 sound:High greet:True Door.OnDisable listener");
}

TEST_F(DesignerEventTest, SkipsTargetsThatAnEarlierCallDestroyed) {
    Spawn(BellWith(R"({ "target": ".:Bell", "method": "Break" }, { "target": ".:Bell", "method": "Count" })"))
        .GetComponent<Bell>()
        ->onRung.Fire(1);
    // Count comes after Break on the same bell; had it run, the journal would end with its entry.
    EXPECT_THAT(TakeJournal(), testing::EndsWith("Door.OnDestroy"));
}

TEST_F(DesignerEventTest, GoesOnWhenACallFreesTheEvent) {
    Bell& bell = SpawnComponent<Bell>();
    bell.rope = std::make_unique<DesignerEvent<int>>();
    // The first call frees the event while Fire is still running, yet the remaining call and the
    // listener must get their turn with the value 3.
    bell.rope->calls = {{bell, "CutRope"}, {bell, "Count"}};
    bell.rope->Add([](int) { Note("listener"); });
    bell.rope->Fire(3);
    EXPECT_EQ(TakeJournal(), "count:3 listener");
}

TEST_F(DesignerEventTest, BadCallsAreErrorsInContent) {
    Testing::AddContent({
        {"A.template", BellWith(R"({ "target": ".:Bell", "method": "Shatter" })")},
        {"B.template", BellWith(R"({ "target": ".:Bell", "method": "Swing", "argument": "far" })")},
    });
    // One bad call makes the whole template fail to load, and the error names the index of the
    // call and the part at fault.
    EXPECT_EQ(Assets::Load<SceneObject>("A.template"), nullptr);
    Testing::ExpectError("onRung[0].method");
    EXPECT_EQ(Assets::Load<SceneObject>("B.template"), nullptr);
    Testing::ExpectError("onRung[0].argument");
}

} // namespace
} // namespace Engine
