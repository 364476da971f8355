/*
 * Clips on a timeline run script nodes, and the tests check when a clip fires, how it gets its
 * inputs and what happens when it fails. A clip names its node and holds its parameters. A
 * parameter that takes an object gets a slot on the track, and the object is found through the
 * binding by the slot's id, while other values are stored with the clip. Play() joins these up
 * before it starts the director.
 */
#include "ScriptTest.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/Serialization.h"
#include "framework/script/library/TimelineNodes.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Parameter = BrindleScriptNodeBehaviourParameterData;

/// A director whose timeline has one node track, bound to a binding on the same object, beside a "Door".
class TimelineNodeTest : public ScriptTest {
protected:
    TimelineNodeTest()
        : root(Spawn(R"({"components": [{"type": "PlayableDirector"}, {"type": "BrindleScriptNodeBinding"}],
                         "children": [{"name": "Door"}]})")),
          director(*root.GetComponent<PlayableDirector>()),
          binding(*root.GetComponent<BrindleScriptNodeBinding>()),
          track(timeline->CreateTrack<BrindleScriptNodeTrack>("Nodes")) {}

    template <class Clip>
    Clip& AddClip(double start, std::string_view node, std::vector<Parameter> parameters) {
        Clip& clip = track.CreateClip<Clip>(start, 0.5);
        clip.behaviour().setInternalNodeTypeString(std::string(node));
        clip.serializedParameters() = std::move(parameters);
        return clip;
    }

    /// Binds each slot of the track that is named `name` to `object`, and plays from the start.
    void Play(std::string_view name = {}, SceneObject* object = nullptr) {
        track.UpdateObjectSlots();
        // The slots must be up to date before the contexts are made from them, and a slot needs
        // its context before an object can be put into it. The director gets the binding and the
        // timeline last, before it plays.
        binding.bindingContext()->SyncCallingPattern("Nodes", &binding, track.slots());
        for (const SceneObjectSlot& slot : track.slots()) {
            if (slot.name() == name)
                binding.bindingContext()->GetContextFor(slot.id())->obj = object;
        }
        director.SetBinding(track, &binding);
        director.setTimeline(timeline.Get());
        director.Play();
    }

    SceneObject& door() const { return root.transform().Find("Door")->sceneObject(); }

    // Members are initialised in the order of declaration, whatever the constructor lists. The
    // track is created on the timeline, and the director and the binding are found on the root, so
    // both sources have to stay above what uses them.
    Own<Timeline> timeline = Make<Timeline>();
    SceneObject& root;
    PlayableDirector& director;
    BrindleScriptNodeBinding& binding;
    BrindleScriptNodeTrack& track;
};

TEST_F(TimelineNodeTest, AClipHidesItsBoundObjectWhenTheTimelineReachesIt) {
    // "active" gets no stored value and so arrives as false, which is what hides the door. It
    // still shows at 0.4 seconds and is hidden at 0.6, on either side of the start at 0.5.
    AddClip<ExecutionActionClip>(0.5, "SetGameObjectActive",
                                 {{"gameObject", TypeOf<Ref<SceneObject>>()}, {"active", TypeOf<bool>()}});
    Play("gameObject", &door());
    StepSeconds(0.4);
    EXPECT_TRUE(door().activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(door().activeSelf());
    EXPECT_EQ(track.clips()[0].displayName, "SetGameObjectActive");
}

TEST_F(TimelineNodeTest, AnUnboundObjectArrivesEmptyAndAStoredValueAsStored) {
    ExecutionActionClip& clip = AddClip<ExecutionActionClip>(
        0, "SayName", {{"of_object", TypeOf<Ref<Transform>>()}, {"of_asset", TypeOf<Ref<Asset>>()}});
    AddClip<ExecutionActionClip>(0.2, "SayNumber", {{"number", TypeOf<int>()}});
    track.clips()[1].asset.As<ExecutionActionClip>()->serializedParameters()[0].setStoredObject(Value(3));
    Play();
    StepSeconds(0.3);
    EXPECT_EQ(Said(), "/ 3");
    EXPECT_EQ(clip.bindingContext(), binding.bindingContext());
}

TEST_F(TimelineNodeTest, AWaitingClipRunsItsRoutine) {
    AddClip<IEExecutionActionClip>(0, "Dawdle", {{"frames", TypeOf<int>()}});
    track.clips()[0].asset.As<IEExecutionActionClip>()->serializedParameters()[0].setStoredObject(Value(2));
    Play();
    Step(4);
    EXPECT_EQ(Said(), "dawdled");
}

TEST_F(TimelineNodeTest, AClipThatCannotRunSaysWhyAndTheTimelineGoesOn) {
    // A node name that yields no node and a number that makes the node throw are each logged, and
    // the second error, from the clip at 0.1, shows that the first did not halt the timeline. A
    // clip without a node goes by the name of its own type.
    AddClip<IEExecutionActionClip>(0, "Nothing", {});
    AddClip<ExecutionActionClip>(0.1, "SayNumber", {{"number", TypeOf<int>()}});
    track.clips()[1].asset.As<ExecutionActionClip>()->serializedParameters()[0].setStoredObject(Value(-1));
    AddClip<ExecutionActionClip>(0.2, "Say", {{"text", TypeOf<std::string>()}});
    Play();
    StepSeconds(0.3);
    EXPECT_EQ(Said(), "");
    ExpectError("Internal node is null???");
    ExpectError("Caught exception while trying to execute a Brindle Script Node Behaviour of type SayNumber");
    EXPECT_EQ(track.clips()[0].displayName, "IEExecutionActionClip");
}

TEST_F(TimelineNodeTest, ClipsThatShareAnIdGetOneSlotEachForEveryObjectInput) {
    const std::vector<Parameter> parameters = {
        {"of_object", TypeOf<Ref<Transform>>()}, {"of_asset", TypeOf<Ref<Asset>>()}, {"number", TypeOf<int>()}};
    ExecutionActionClip& first = AddClip<ExecutionActionClip>(0, "SayName", parameters);
    // The clone copies the id as well. The slot ids are derived from clip and parameter, so the
    // update has to part the two clips' ids. Each clip then gets slots for its two object inputs
    // and none for the number, which makes 2 x 2 = 4.
    track.clips().push_back({.start = 1, .asset = Serialization::CloneAs(first)});
    const auto& second = *track.clips()[1].asset.As<ExecutionActionClip>();
    ASSERT_EQ(first.id(), second.id());
    track.UpdateObjectSlots();
    const std::string firstId = first.id();
    ASSERT_EQ(track.slots().size(), 4);
    EXPECT_NE(first.id(), second.id());
    EXPECT_EQ(track.slots()[0].id(), BrindleScriptNodeTrack::GetId(first, parameters[0]));
    EXPECT_EQ(track.GetObjectSlot(track.slots()[3].id()), &track.slots()[3]);
    EXPECT_EQ(track.GetObjectSlot(4), nullptr);
    // A further update must leave the ids alone, or objects bound by slot id would lose their
    // slots.
    track.UpdateObjectSlots();
    EXPECT_EQ(first.id(), firstId);
}

TEST_F(TimelineNodeTest, ATimelineFileNeedsToNameOnlyTheNodeAndItsValues) {
    // The first clip lists no parameters at all, yet the track makes a slot for its object input.
    // The number of the second is stored as JSON within a JSON string, hence the escaped quotes.
    AddContent({{"Hide.timeline", R"({"tracks": [{"type": "BrindleScriptNodeTrack", "name": "Nodes", "clips": [
        {"start": 0.5, "duration": 0.5, "_behaviour": {"_internalNodeTypeString": "SetGameObjectActive"}},
        {"start": 0.5, "duration": 0.5, "_behaviour": {"_internalNodeTypeString": "SayNumber",
         "_serializedParameterData": [{"_parameterName": "number",
            "_storedObjectJson": "{\"sdata\": {\"data\": {\"stored_object_data\": 3}, \"children\": {}}}"}]}}]}]})"}});
    auto* loaded = Assets::Load<Timeline>("Hide.timeline");
    ASSERT_NE(loaded, nullptr);
    auto& nodes = dynamic_cast<BrindleScriptNodeTrack&>(*loaded->tracks()[0]);
    nodes.UpdateObjectSlots();
    ASSERT_EQ(nodes.slots().size(), 1);
    binding.bindingContext()->SyncCallingPattern("Nodes", &binding, nodes.slots());
    // Done by hand, because Play() works on the fixture's own track and timeline.
    binding.bindingContext()->GetContextFor(nodes.slots()[0].id())->obj = &door();
    director.SetBinding(nodes, &binding);
    director.setTimeline(loaded);
    director.Play();
    StepSeconds(0.6);
    EXPECT_FALSE(door().activeSelf());
    EXPECT_EQ(Said(), "3");
}

TEST_F(TimelineNodeTest, AStoredValueGoesThroughItsTextWithItsType) {
    using Strings = std::vector<std::string>;
    const std::string text =
        BrindleScriptTimelineHelper::ParameterDataToString(Value(Strings{"a", "b"}), TypeOf<Strings>());
    EXPECT_NE(text.find("stored_object_data"), std::string::npos);
    const Value back = BrindleScriptTimelineHelper::ParameterDataToObject(text, TypeOf<Strings>());
    ASSERT_TRUE(back.Is<Strings>());
    EXPECT_EQ(*back.As<Strings>(), (Strings{"a", "b"}));

    EXPECT_EQ(BrindleScriptTimelineHelper::ParameterDataToString(Value(), TypeOf<Strings>()), "");
    EXPECT_TRUE(BrindleScriptTimelineHelper::ParameterDataToObject("", TypeOf<Strings>()).IsNull());

    Parameter parameter("count", TypeOf<int>());
    parameter.setStoredObject(Value(7));
    // This writes the 7 to the parameter's stored text. The wrongly typed string set next reads
    // back as the default 0 and leaves that text alone, so deserialising brings the 7 back.
    parameter.OnBeforeSerialize();
    parameter.setStoredObject(Value(std::string("wrong")));
    EXPECT_EQ(*parameter.storedObject().As<int>(), 0);
    parameter.OnAfterDeserialize();
    EXPECT_EQ(*parameter.storedObject().As<int>(), 7);
}

} // namespace
} // namespace BrindleTools
