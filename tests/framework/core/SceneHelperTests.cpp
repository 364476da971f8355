/*
 * Covers the helpers for scene objects: growing and walking hierarchies, hide flags and layers,
 * category bounds, debug gizmos and fades. Both fixture names are aliases of one framework
 * fixture, so they only group the tests. The gizmo test renders to a small screen and reads pixels
 * back at world points through the camera. The fade tests advance the clock by set times and read
 * the value on the way, counting on a start at 1 and on being halfway after half the duration.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/HideFlags.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/BrindleToolsGizmos.h"
#include "framework/core/FadeExtensions.h"
#include "framework/core/GameObjectExtensions.h"
#include "framework/core/Hierarchy.h"
#include "framework/core/TransformExtensions.h"
#include "framework/runtime/AsyncHelper.h"
#include "support/TestDrawing.h"
#include "support/framework/TestFramework.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Transforms = FrameworkTest;
using Fades = FrameworkTest;

TEST_F(Transforms, WalkAndGrowAHierarchy) {
    using namespace TransformExtensions;
    Transform& a = SceneObject::Create("A").transform();
    Transform& b = CreateChild(a, "B");
    Transform& c = CreateChild(a, "C");
    Transform& d = FindOrCreateChild(b, "D", {&TypeOf<BoxCollider>()});
    EXPECT_EQ(&FindOrCreateChild(a, "B", {&TypeOf<BoxCollider>()}), &b);
    b.sceneObject().AddComponent<BoxCollider>();

    // The walk goes depth first and leaves out the start: B, then its child D, then C.
    EXPECT_EQ(GetAllChildren(a), (TransformList{b, d, c}));
    // Counts the steps up to the root, D to B to A.
    EXPECT_EQ(ChildDepth(d), 2);
    std::vector<Ref<BoxCollider>> firsts;
    EXPECT_EQ(GetComponentsInDirectChildren<BoxCollider>(a).size(), 2U);
    // The two overloads count differently over the same children, 2 entries returned against 1
    // filled in, so one cannot simply replace the other.
    EXPECT_EQ(GetComponentsInDirectChildren(a, firsts).size(), 1U);

    // D lies below A by way of B, so taking it as the parent would close a loop. The call is
    // refused with a warning.
    SetParent(a, &d);
    TakeErrors();
    ExpectWarning("The transform A could not have it's parent set");
}

TEST_F(Transforms, HideFlagsLayerMasksAndTemplatesOfAnObject) {
    using namespace GameObjectExtensions;
    SceneObject& object = SceneObject::Create("Thing");
    EXPECT_FALSE(IsHideInHierarchy(object));
    EnableHideFlag(object, HideFlags::kHideInHierarchy);
    EXPECT_TRUE(IsHideInHierarchy(object));
    DisableHideFlag(object, HideFlags::kHideInHierarchy);
    EXPECT_FALSE(IsHideInHierarchy(object));

    // 31 is the highest bit of a 32-bit mask, where a shift or sign mistake would show.
    object.setLayer(31);
    EXPECT_TRUE(IsInLayerMask(object, LayerMask::Of(31)));
    EXPECT_FALSE(IsInLayerMask(object, ~LayerMask::Of(31)));

    AddContent({{"Thing.template", R"({ "name": "Thing" })"}});
    // The loaded template counts as a prefab and the object made in the scene does not, though
    // both are named Thing.
    EXPECT_TRUE(GameObjectHelper::IsPrefab(*Assets::Load<SceneObject>("Thing.template")));
    EXPECT_FALSE(GameObjectHelper::IsPrefab(object));
}

TEST_F(Transforms, ACategoryKnowsItsSubcategoriesAndTheBoxAroundThem) {
    SceneObject& root = Spawn(R"({ "name": "Props", "components": [ { "type": "Category" } ], "children": [
        { "name": "Rocks", "position": [2, 0, 0],
          "components": [ { "type": "Category" }, { "type": "BoxCollider", "size": [2, 2, 2] } ] },
        { "name": "Small", "components": [ { "type": "Subcategory" } ] } ] })");
    auto& category = *root.GetComponent<Hierarchy::Category>();
    category.Refresh();
    // Rocks is a category in its own right, so Small is the only subcategory. The collider on
    // Rocks still widens the bounds.
    ASSERT_EQ(category.subcategories().size(), 1U);
    EXPECT_EQ(category.subcategories()[0]->hierarchyParent(), &category);
    // The collider on Rocks is 2 wide around x = 2 and spans 1 to 3. The lower x of 0 comes from
    // the origin, where Props itself stands.
    EXPECT_EQ(category.bounds(), Bounds::FromMinMax({0, -1, -1}, {3, 1, 1}));
}

TEST_F(Transforms, GizmosFillFaintlyOutlineFullyAndLeaveTheDrawingStateAsItWas) {
    StartDrawing({64, 64});
    const Camera& camera = *Spawn(R"({ "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{ "type": "Camera", "isOrthographic": true, "orthographicSize": 4 }] })")
                                .GetComponent<Camera>();
    const auto colorAt = [&](Vector3 point) {
        const Vector2Int pixel = Vector2Int::FloorToInt(camera.WorldToScreenPoint(point).xy());
        return ScreenPixel(pixel.x, pixel.y);
    };
    DebugShapes::setIsEnabled(true);
    // Colour and matrix are shared drawing state. The red gizmos below set their own and have to
    // put both back for whoever draws next.
    DebugShapes::setColor(Color::green);
    const Matrix4 before = DebugShapes::matrix();

    BrindleToolsGizmos::DrawSolidWireCube(Matrix4::Translate({-2, 0, 0}), {}, Vector3::one * 2, Color::red);
    BrindleToolsGizmos::DrawWireCube(Matrix4::Translate({2, 2, 0}), {}, Vector3::one * 2, Color::red);
    BrindleToolsGizmos::DrawSolidWireSphere(Matrix4::identity, {2, -2, 0}, 1, Color::red);
    EXPECT_EQ(DebugShapes::color(), Color::green);
    EXPECT_EQ(DebugShapes::matrix(), before);
    Step();
    // A fifth of the colour, once or twice over as the far side shows through.
    const auto isFaint = [](Color32 color) { return color.r > 40 && color.r < 100 && color.g == 0 && color.b == 0; };
    // One layer of a fifth over black gives 255 / 5 = 51, and a second gives 51 + 204 / 5, about
    // 92. Both lie between 40 and 100, while an outline in full red would not.
    EXPECT_TRUE(isFaint(colorAt({-2.5F, 0.5F, 0}))) << colorAt({-2.5F, 0.5F, 0}).ToString();
    EXPECT_TRUE(isFaint(colorAt({2, -2, 0}))) << colorAt({2, -2, 0}).ToString();
    // The outlined cube spans 1 to 3 in x and y, so this point is inside its face and clear of its
    // edges.
    EXPECT_THAT(colorAt({2.5F, 2.5F, 0}), IsColor(Color32(0, 0, 0))) << "an outline only";
}

TEST_F(Fades, OfSpritesReachTheirTargetUnlessTheyTakeNoTime) {
    SpriteRenderer& sprite = SpawnComponent<SpriteRenderer>();
    // A duration of 0 leaves the alpha as it was and does not jump to the target.
    SpriteExtensions::Fade(sprite, 0.0F, 0, false);
    EXPECT_EQ(sprite.color().a, 1);

    // Scaled time stands still from here, so the fade below can only advance on unscaled time.
    Time::setTimeScale(0);
    const auto fade = SpriteExtensions::Fade(sprite, 0.0F, 1, true);
    StepSeconds(0.5);
    EXPECT_NEAR(sprite.color().a, 0.5, 0.01);
    // This passes the end by a tenth of a second, and the alpha has to stop at exactly 0.
    StepSeconds(0.6);
    EXPECT_EQ(sprite.color().a, 0);
    EXPECT_FALSE(fade->isRunning());
}

TEST_F(Fades, OfVolumeWaitForTheirDelay) {
    AudioSource& source = SpawnComponent<AudioSource>();
    AudioSourceExtensions::FadeVolume(source, 0.2F, 1, 1);
    StepSeconds(1);
    // The first second is all delay. Half a second later the volume is midway between 1 and 0.2,
    // at 0.6.
    EXPECT_EQ(source.volume(), 1);
    StepSeconds(0.5);
    EXPECT_NEAR(source.volume(), 0.6, 0.03);
    StepSeconds(0.6);
    EXPECT_EQ(source.volume(), 0.2F);
}

TEST_F(Fades, OfAGroupEndWithIt) {
    CanvasGroup& group = SpawnComponent<CanvasGroup>();
    const auto fade = AsyncHelper::StartBWCoroutine(UIExtensions::Fade(group, 0, Seconds::S1_0), CoroutineType::Core);
    StepSeconds(0.5);
    EXPECT_NEAR(group.alpha(), 0.5, 0.03);
    // The group goes away in the middle of its fade, and the coroutine has to end with it and not
    // run on against a destroyed component.
    Destroy(group);
    Step(2);
    EXPECT_FALSE(fade->isRunning());
}

} // namespace
} // namespace BrindleTools
