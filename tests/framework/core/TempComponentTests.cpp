/*
 * Checks that a temporary camera and audio listener give way once real ones exist.
 */
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "framework/core/TempComponents.h"
#include "support/TestEngine.h"

namespace BrindleTools {
namespace {

class TempComponentTest : public Testing::EngineTest {};

TEST_F(TempComponentTest, TheStandInsGoWhenTheRealOnesCome) {
    const Ref<TempCamera> camera = SpawnComponent<TempCamera>();
    SceneObject& ears = SpawnComponent<TempAudioListener>().sceneObject();
    Step(3);
    EXPECT_TRUE(camera);
    EXPECT_TRUE(ears.GetComponent<AudioListener>());

    Spawn(R"({ "tag": "MainCamera", "components": [ { "type": "Camera" }, { "type": "AudioListener" } ] })");
    Step();
    EXPECT_FALSE(camera);
    // The temporary component and the listener it had added are both gone, but their object stays.
    EXPECT_EQ(ears.components().size(), 1);
}

TEST_F(TempComponentTest, AListenerThatIsNotNeededWaitsOutItsFrames) {
    SpawnComponent<AudioListener>();
    const Ref<TempAudioListener> standIn = SpawnComponent<TempAudioListener>();
    // A real listener is present, so none is added. The component still exists after 90 frames and
    // is gone by 105.
    Step(90);
    EXPECT_FALSE(standIn->GetComponent<AudioListener>());
    Step(15);
    EXPECT_FALSE(standIn);
}

} // namespace
} // namespace BrindleTools
