/*
 * Checks how scene contexts bind slot ids to objects, and how contextual values are read. Contexts
 * are made from slot lists and then layered: a lookup takes the upper layer's entry only while its
 * object lives, and otherwise falls back to the lower one. The remaining tests change a context by
 * syncing, tag filling or loading and check which bindings survive.
 */
#include "engine/assets/Serialization.h"
#include "framework/state/ContextualComponent.h"
#include "framework/state/SceneContext.h"
#include "support/framework/TestFramework.h"

namespace Testing {
namespace {

using namespace BrindleTools;

constexpr BTID kDoor{1};
constexpr BTID kKey{2};
constexpr BTID kLamp{3};

// All slots share one name, so the tests can tell them apart by id alone.
SceneObjectSlot Slot(BTID id, std::string tag = {}) {
    return {id, "slot", TypeOf<SceneObject>(), std::move(tag)};
}

// The context has an entry for each slot, but none is bound to an object yet.
Shared<SceneContext> ContextWith(const std::vector<SceneObjectSlot>& slots) {
    const Shared<SceneContext> context = MakeShared<SceneContext>();
    context->SyncCallingPattern("test", nullptr, slots);
    return context;
}

using SceneContextTest = FrameworkTest;

TEST_F(SceneContextTest, AnOverlayWinsOnlyWhereItHasALivingObject) {
    const Shared<SceneContext> asset = ContextWith({Slot(kDoor), Slot(kKey), Slot(kLamp)});
    const Shared<SceneContext> caller = ContextWith({Slot(kDoor), Slot(kKey)});
    SceneObject& door = SceneObject::Create("Door");
    caller->GetContextFor(kDoor)->obj = door;

    const Shared<CompoundSceneContext> both = asset->Overlay(caller);
    EXPECT_EQ(both->GetContextFor(kDoor)->obj, &door);
    EXPECT_TRUE(both->IsStoredHigherInStack(kDoor));
    EXPECT_EQ(both->GetLowestLevelContextFor(kDoor), asset->GetContextFor(kDoor));

    DestroyNow(door);
    // Three reasons to fall back: the caller's Door is destroyed, its Key was never bound, and it
    // has no Lamp at all.
    for (const BTID id : {kDoor, kKey, kLamp}) {
        EXPECT_EQ(both->GetContextFor(id), asset->GetContextFor(id));
        EXPECT_FALSE(both->IsStoredHigherInStack(id));
    }
}

TEST_F(SceneContextTest, CompoundsAreUnpackedAndTakeNoContextTwice) {
    const Shared<SceneContext> top = ContextWith({});
    const Shared<CompoundSceneContext> lower = ContextWith({})->Overlay(ContextWith({}));
    // Two contexts from each side give a flat stack of 4, not a nested one. Overlay builds a new
    // compound, so lower keeps its 2.
    const Shared<CompoundSceneContext> all = lower->Overlay(ContextWith({})->Overlay(top));
    EXPECT_EQ(lower->stackSize(), 2);

    all->Push(top);
    ExpectError("Cannot add SceneContext to CompoundSceneContext!");
    EXPECT_EQ(all->stackSize(), 4);
    all->Pop(top);
    EXPECT_FALSE(all->ContainsSceneContext(top));
}

TEST_F(SceneContextTest, SyncingKeepsTheBindingsOfTheSlotsThatStay) {
    const Shared<SceneContext> context = ContextWith({Slot(kKey), Slot(kLamp)});
    context->GetContextFor(kKey)->obj = SceneObject::Create("Key");
    // Lamp drops out, Door arrives unbound, and Key keeps its object although its position
    // changes.
    context->SyncCallingPattern("test", nullptr, {Slot(kDoor), Slot(kKey)});
    EXPECT_FALSE(context->GetContextFor(kDoor)->obj);
    EXPECT_TRUE(context->GetContextFor(kKey)->obj);
    EXPECT_EQ(context->GetContextFor(kLamp), nullptr);
}

// Both spellings of the tag are filled, in the copy only. An empty tag fills nothing, although
// Lamp's own tag is empty.
TEST_F(SceneContextTest, FillsATagInACopyWhateverItsCase) {
    const Shared<SceneContext> context = ContextWith({Slot(kDoor, "HERO"), Slot(kKey, "hero"), Slot(kLamp)});
    Shared<SceneContext> filled;
    EXPECT_TRUE(context->TryFillTag("hero", SceneObject::Create("Hero"), filled));
    EXPECT_TRUE(filled->GetContextFor(kDoor)->obj && filled->GetContextFor(kKey)->obj);
    EXPECT_FALSE(filled->GetContextFor(kLamp)->obj || context->GetContextFor(kDoor)->obj);
    EXPECT_FALSE(context->TryFillTag("", SceneObject::Create("Nobody"), filled));
}

// Both entries hash to the same id, whether it is written as _id or _nid, so the second is
// dropped. The unknown type "Gone" falls back to Object.
TEST_F(SceneContextTest, HashesOlderIdsAndKeepsTheFirstOfEach) {
    const Shared<SceneContext> context = MakeShared<SceneContext>();
    Serialization::FromJson(Json::Parse(R"({ "_contextObjects": [
        { "_id": "door", "_name": "first", "_typeString": "Gone" }, { "_nid": "door", "_name": "second" } ] })"),
                            Instance(*context));
    const SceneContextObject& door = *context->GetContextFor(BTID::FromHashString("door"));
    EXPECT_EQ(door.name(), "first");
    EXPECT_EQ(door.objectType(), TypeOf<Object>());
    EXPECT_EQ(context->contextObjects().size(), 1);
}

// The link is called anew on each read, hence 1 and then 2. The refused 9 is not stored, so 7
// returns once the owner is gone.
TEST_F(SceneContextTest, AContextualValueFollowsItsLinkWhileTheOwnerLives) {
    ContextualInt& number =
        *Spawn(R"({ "components": [{ "type": "ContextualInt", "_value": 7 }] })").GetComponent<ContextualInt>();
    SceneObject& owner = SceneObject::Create("Owner");
    number.Link([reads = 0]() mutable { return ++reads; }, owner);
    number.setValue(9);
    ExpectWarning("Cannot set the value of a linked contextual component");
    EXPECT_EQ(number.value(), 1);
    EXPECT_EQ(number.GetValue(), Value(2));

    DestroyNow(owner);
    EXPECT_EQ(number.value(), 7);
}

} // namespace
} // namespace Testing
