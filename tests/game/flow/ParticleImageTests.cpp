/*
 * Checks three uses of particle systems: pictures formed by gathering and scattering particles,
 * systems that advance on the fixed step, and layers whose emission grows with a count of
 * creatures. The tests read the fields that the components write to their ParticleSystem, such as
 * scatter, speedModifier and emissionRate, after stepping a known time. The image test is one long
 * sequence in which each part starts from the state that the part before it left behind, so its
 * order matters.
 */
#include "engine/assets/Assets.h"
#include "engine/math/Math.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/scene/GameEventReference.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/particles/FixedUpdateParticleSystem.h"
#include "game/flow/particles/ParticleImage.h"
#include "support/TestEngine.h"
#include "support/game/TestCreatures.h"

namespace Testing {
namespace {

using namespace Tarn;

class ParticleImageTest : public EngineTest {
protected:
    void SetUp() override {
        // Both keys hold the same white picture. The test compares texture references, so only
        // their identity has to differ.
        const std::string png = Image({4, 4}, Color::white).EncodePng();
        AddContent({{"a.png", png}, {"b.png", png}});
        // The camera starts 10 units in front of the image and looks along z, so a drift towards
        // the picture shows as a z above -10.
        SceneObject& show = Spawn(R"({ "name": "Show", "children": [
            { "name": "Eye", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
            { "name": "Image", "components": [
                { "type": "ParticleSystem", "loops": true, "shape": { "kind": "Texture" } },
                { "type": "ParticleImage", "_particles": ".", "_camera": "../Eye" } ] } ] })");
        eye = &show.transform().Find("Eye")->sceneObject();
        image = show.transform().Find("Image")->sceneObject().GetComponent<ParticleImage>();
        particles = image->GetComponent<ParticleSystem>();
    }

    float CameraZ() const { return eye->transform().position().z; }

    SceneObject* eye = nullptr;
    ParticleImage* image = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticleImageTest, AnImageGathersInScattersAwayAndGivesWayToTheNext) {
    const Ref<Texture> first = Assets::Load<Texture>("a.png");
    image->ShowNewImage(first, 1, 0.5F);
    EXPECT_EQ(particles->shape.texture, first);

    // Halfway through the fade-in the particles are half gathered and the camera drifts towards them, looking ahead.
    StepSeconds(0.5);
    EXPECT_FALSE(image->IsVisible());
    // A scatter of 0 is fully gathered and the fade-out below ends at 2, so 1 is the middle. The
    // wide bounds leave room for the curve of the fade.
    EXPECT_GT(particles->shape.scatter, 0.5F);
    EXPECT_LT(particles->shape.scatter, 1.5F);
    EXPECT_GT(CameraZ(), -10);
    EXPECT_NEAR(eye->transform().forward().z, 1, 1e-4);
    // This brings the total to 1.1 seconds, just past the fade-in of 1. The picture is then
    // complete and its particles are held still by a speed of 0.
    StepSeconds(0.6);
    EXPECT_TRUE(image->IsVisible());
    EXPECT_FLOAT_EQ(particles->shape.scatter, 0);
    EXPECT_FLOAT_EQ(particles->speedModifier, 0);
    EXPECT_NEAR(image->transform().localPosition().x, 0, 1e-4);

    // A fade-out ends at the widest scatter that its length allows, and at full speed.
    image->HideImage(1);
    StepSeconds(1.1);
    EXPECT_FALSE(image->IsVisible());
    EXPECT_FLOAT_EQ(particles->shape.scatter, 2);
    EXPECT_FLOAT_EQ(particles->speedModifier, 1);

    // A short step of a sequence changes the picture and its place, and leaves the camera where it is.
    const Own<CymaticsImageData> data = Make<CymaticsImageData>();
    data->image = Assets::Load<Texture>("b.png");
    data->horizontalAnchor = 1;
    const Vector3 before = eye->transform().position();
    image->ShowNewImageTimeline(Ref<CymaticsImageData>(*data));
    StepSeconds(0.3);
    EXPECT_TRUE(image->IsVisible());
    EXPECT_EQ(particles->shape.texture, data->image);
    EXPECT_EQ(eye->transform().position(), before);
    const float distance = Vector3::Distance(eye->transform().position(), image->transform().position());
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // Half the width of the view is the distance times the aspect times the tangent of 30 degrees,
    // half of a 60 degree field of view. With a distance of 10 and an aspect of 2 that is about
    // 11.55, and an anchor of 1 puts the image 5.5 short of it, at 6.05.
    const float halfView = distance * aspect * Math::Tan(30 * Math::DegToRad);
    EXPECT_NEAR(image->transform().localPosition().x, halfView - 5.5F, 1e-3);

    image->SetParticleEmissionAmount(10);
    image->AddParticleEmissionAmount(5);
    EXPECT_FLOAT_EQ(image->GetNumEmission(), 15);
    StepSeconds(1);
    EXPECT_GT(image->GetNumActiveParticles(), 0);
}

TEST_F(ParticleImageTest, ASystemOnTheFixedStepCarriesOutItsOwnStopAction) {
    for (const char* action : {"Disable", "Destroy"}) {
        SCOPED_TRACE(action);
        // The doubled braces are how Format writes a single one; {0} takes the action. The object
        // is held by a Ref so that its destruction can be seen afterwards, when the Ref tests
        // false.
        const Ref<SceneObject> burst = Spawn(Format(R"({{ "components": [
            {{ "type": "ParticleSystem", "duration": 0.1, "stopAction": "{0}", "emissionRate": 100 }},
            {{ "type": "FixedUpdateParticleSystem" }} ] }})",
                                                    action));
        const Ref<ParticleSystem> system = burst->GetComponent<ParticleSystem>();
        Step(3);
        ASSERT_TRUE(burst);
        EXPECT_TRUE(burst->activeSelf());
        // Three steps of 0.02 seconds give 0.06, still within the duration of 0.1. Three more give
        // 0.12, which is past it, so the stop action must have run by the last check.
        EXPECT_FLOAT_EQ(system->time(), 0.06F);
        EXPECT_GT(system->particleCount(), 0);
        Step(3);
        if (std::string_view(action) == "Disable")
            EXPECT_FALSE(burst->activeSelf());
        else
            EXPECT_FALSE(burst);
    }
}

class SpacedParticlesTest : public CreatureTest {
protected:
    void SetUp() override {
        BeginCreatures();
        Spawn(R"({ "components": [ { "type": "LocalEventRegistry",
            "_eventRegistry": { "name": "Space", "events": ["first", "stop"] } } ] })");
        const SceneObject& sky = Spawn(R"({ "children": [
            { "name": "Far", "components": [ { "type": "ParticleSystem" } ] },
            { "name": "Bottom", "components": [ { "type": "ParticleSystem" } ] },
            { "name": "Top", "components": [ { "type": "ParticleSystem" } ] } ],
            "components": [ { "type": "SpacedQuimbleParticlesHandler", "_spacedFirstQuimbleEvent": "Space.first",
                "_stopEmissionEvent": "Space.stop", "_farParticles": "./Far", "_bottomParticles": "./Bottom",
                "_topParticles": "./Top", "_maxCounterValueToTrack": 10 } ] })");
        // The order of this list fixes the order of the values in Rates: far, bottom, top.
        for (const char* name : {"Far", "Bottom", "Top"})
            layers.push_back(sky.transform().Find(name)->GetComponent<ParticleSystem>());
    }

    std::vector<float> Rates() const {
        std::vector<float> rates;
        for (const ParticleSystem* layer : layers)
            rates.push_back(layer->emissionRate);
        return rates;
    }

    std::vector<ParticleSystem*> layers;
};

TEST_F(SpacedParticlesTest, TheLayersThickenWithTheHighestCountFromTheFirstShotUntilTheyAreStopped) {
    SpawnQuimble();
    Step(2);
    // A creature exists already, but nothing may be emitted before the first event.
    EXPECT_EQ(Rates(), std::vector<float>({0, 0, 0}));

    GameEventReference("Space.first").FireEvent();
    Step(2);
    ASSERT_EQ(quimbles().GetSpacedQuimbleCount(), 1);
    EXPECT_EQ(Rates(), std::vector<float>({100, 1, 0.5F}));

    SpawnQuimble();
    SpawnQuimble();
    Step(2);
    ASSERT_EQ(quimbles().GetSpacedQuimbleCount(), 3);
    const std::vector<float> three = Rates();
    EXPECT_FLOAT_EQ(three[0], 300);
    // A count of 3 lies (3 - 1) / (10 - 1) = 2/9 of the way from 1 to the tracked maximum of 10.
    // The bottom layer climbs from 1 to 50 over that range, so it reaches about 11.89.
    EXPECT_FLOAT_EQ(three[1], 1 + 2.0F / 9 * 49);
    EXPECT_FLOAT_EQ(three[2], 1.5F);

    // Stopping freezes the rates and does not clear them: a fourth creature leaves them as they
    // were at three.
    GameEventReference("Space.stop").FireEvent();
    SpawnQuimble();
    Step(2);
    EXPECT_EQ(Rates(), three);
}

} // namespace
} // namespace Testing
