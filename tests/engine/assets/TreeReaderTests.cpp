/*
 * Loads templates and scenes from JSON held in memory and checks the trees of objects that come
 * out. The fixture adds Cart.template before each test; a test then adds files that build on it
 * and loads them through Assets or Scenes. References between Probe components are compared by
 * address, which shows whether a path led to an asset, to a copy in a scene or to the object
 * itself.
 */
#include "engine/assets/Samples.h"
#include "engine/scene/Instantiate.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Samples {
namespace {

using namespace Testing;
using testing::ElementsAre;

class TreeReaderTest : public EngineTest {
protected:
    // The root's probe and Wheel's probe refer to each other, one by a path from the root and one
    // by two steps up. The tests follow this ring to see whose root a path was resolved against.
    TreeReaderTest() {
        AddContent({{"Cart.template", R"({"tag": "Vehicle", "scale": 2,
            "probe": {"stats": {"health": 5, "speed": 2}, "numbers": [1, 2], "other": "/Axle/Wheel", "target": "/",
                      "shape": {"type": "Circle", "radius": 3}},
            "children": [{"name": "Axle", "children": [{"name": "Wheel", "probe": {"other": "../.."}}]}]})"}});
    }

    // Neither Find nor GetComponent is checked here, so the path must lead to an object that has a
    // Probe.
    static Probe& ProbeAt(const SceneObject& root, std::string_view path) {
        return *root.transform().Find(path)->GetComponent<Probe>();
    }
};

TEST_F(TreeReaderTest, WhatExtendsATemplateIsReadOverIt) {
    // The first Probe listed is read over the one that Cart has, and the second becomes a new
    // component.
    AddContent({{"Wagon.template", R"({"extends": "Cart.template", "position": [1, 2, 3], "layer": "UI",
        "components": [{"type": "Probe", "stats": {"health": 7}, "numbers": [9], "shape": {"neighbour": "./Axle"}},
                       {"type": "Probe", "enabled": false, "target": ".:Probe[1]"}],
        "children": [{"name": "Axle", "active": false}, {"name": "Roof"}],
        "overrides": {"Axle/Wheel": {"probe": {"numbers": [4]}}}})"}});
    const Probe& probe = *Assets::Load<Probe>("Wagon.template");
    const SceneObject& wagon = probe.sceneObject();
    EXPECT_EQ(wagon.name(), "Wagon");
    EXPECT_EQ(wagon.tag(), "Vehicle");
    EXPECT_EQ(wagon.layer(), 5);
    EXPECT_FALSE(wagon.scene().IsValid());
    EXPECT_EQ(wagon.transform().localScale(), Vector3::one * 2);
    EXPECT_EQ(wagon.transform().childCount(), 2);
    EXPECT_FALSE(wagon.transform().Find("Axle")->sceneObject().activeSelf());

    EXPECT_EQ(probe.stats.health, 7);
    // Objects merge member by member, so speed stays 2 where just health was given, but an array
    // is replaced whole: [1, 2] becomes [9], not [9, 2].
    EXPECT_EQ(probe.stats.speed, 2);
    EXPECT_THAT(probe.numbers, ElementsAre(9));
    EXPECT_EQ(probe.shape.As<Circle>()->radius, 3);
    EXPECT_THAT(probe.other->numbers, ElementsAre(4));
    // Cart's "../.." leads to the root of the Wagon here, not to that of Cart.
    EXPECT_EQ(probe.other->other, &probe);

    const Probe& added = *wagon.components().at(2).As<Probe>();
    EXPECT_FALSE(added.enabled());
    // The index in ".:Probe[1]" counts from zero, so the second Probe refers to itself.
    EXPECT_EQ(added.target, &added);
    // Reading Wagon must leave the template that it extends as it was.
    EXPECT_EQ(Assets::Load<Probe>("Cart.template")->stats.health, 5);
}

TEST_F(TreeReaderTest, EachPathStartsFromTheFileThatItIsWrittenIn) {
    AddContent({{"Road.scene", R"({"objects": [
        {"name": "Train", "children": [{"extends": "Cart.template"},
                                       {"extends": "Cart.template", "name": "Last", "probe": {"target": "/Sign"}}]},
        {"name": "Sign", "probe": {"other": "../Train/Cart", "target": "Cart.template#Axle/Wheel:Probe"}}]})"}});
    const std::vector<Ref<SceneObject>> roots = Scenes::Load("Road").roots();
    ASSERT_EQ(roots.size(), 2U);
    const Probe& first = ProbeAt(*roots[0], "Cart");
    const Probe& last = ProbeAt(*roots[0], "Last");
    // "/" was written in Cart.template, so it means the cart itself, though the cart stands below
    // Train in the scene.
    EXPECT_EQ(first.target, &first.sceneObject());
    EXPECT_EQ(last.other, &ProbeAt(*roots[0], "Last/Axle/Wheel"));
    EXPECT_EQ(last.target, roots[1]);
    EXPECT_EQ(ProbeAt(*roots[1], ".").other, &first);
    // A path that names a file leads into the loaded asset, not to either of the copies in the
    // scene.
    EXPECT_EQ(ProbeAt(*roots[1], ".").target, Assets::Load<Probe>("Cart.template")->other);
    EXPECT_LT(first.instanceId(), 0);
}

TEST_F(TreeReaderTest, TemplatesMayReferToEachOther) {
    AddContent({{"Hen.template", R"({"probe": {"other": "Egg.template"}})"},
                {"Egg.template", R"({"probe": {"other": "Hen.template"}})"}});
    const Probe& hen = *Assets::Load<Probe>("Hen.template");
    // A copy of Hen keeps its reference to Egg, which lies outside what was copied, and Egg still
    // refers to the first Hen.
    EXPECT_EQ(Instantiate(hen).other->other, &hen);
}

TEST_F(TreeReaderTest, ABadSceneLeavesNothingBehind) {
    AddContent({{"Bad.scene", R"({"objects": [{"extends": "Cart.template"}, {"probe": {"other": "/Van"}}]})"}});
    EXPECT_FALSE(Scenes::Load("Bad").IsValid());
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(Bad.scene.json: $.objects[1].probe.other: "/Van" leads nowhere: )"
                                          R"(there is no root object "Van")"));
    Step();
    // The count is taken after one failed load, so it includes whatever a first load keeps; a
    // second failure must add nothing to it.
    const int objects = Lifetime::objectCount();
    EXPECT_FALSE(Scenes::Load("Bad").IsValid());
    TakeErrors();
    Step();
    EXPECT_EQ(Lifetime::objectCount(), objects);
}

} // namespace
} // namespace Samples
