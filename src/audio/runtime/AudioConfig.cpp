/*
 * Describes the audio settings to the engine's reflection and checks the two pool sizes against
 * each other when the asset is enabled.
 */
#include "audio/runtime/AudioConfig.h"

#include "audio/content/SoundBank.h"
#include "audio/environment/AudioDynamicReverb.h"

namespace Murmel {

DESCRIBE_ENUM(OnApplicationFocusBehaviorType, Nothing, Mute, Pause);

// A field is tied to its name by a string, so renaming the member alone leaves the described name
// as it was. A new setting needs its own entry here to be described.
DESCRIBE(AudioConfig) {
    using C = AudioConfig;
    type.PublicField("audioSourceTemplate", &C::audioSourceTemplate);
    type.PublicField("audioListenerTemplate", &C::audioListenerTemplate);
    type.PublicField("sourcePoolSize", &C::sourcePoolSize).PublicField("controllerPoolSize", &C::controllerPoolSize);
    type.PublicField("autoFollowMainCamera", &C::autoFollowMainCamera);
    type.PublicField("defaultRTPCXProvider", &C::defaultRTPCXProvider);
    type.PublicField("dynamicReverbConfig", &C::dynamicReverbConfig);
    type.PublicField("globalSoundBank", &C::globalSoundBank).PublicField("audioLoggerSize", &C::audioLoggerSize);
    type.PublicField("speakerMode", &C::speakerMode);
    type.PublicField("onApplicationFocusBehavior", &C::onApplicationFocusBehavior);
    type.PublicField("floorNormal", &C::floorNormal);
    type.PublicField("audioPlayerCullingDistance", &C::audioPlayerCullingDistance);
    type.PublicField("audioPlayerCullingSize", &C::audioPlayerCullingSize);
}

// The check only reports: neither size is changed, and loading goes on. Equal sizes pass, as do
// the defaults of 128 controllers and 32 sources; 16 controllers with 32 sources would be logged.
void AudioConfig::OnEnable() {
    if (controllerPoolSize < sourcePoolSize) {
        Log::Error(Format("AudioConfig: ControllerPoolSize {0} is less than SourcePoolSize {1}!", controllerPoolSize,
                          sourcePoolSize),
                   this);
    }
}

} // namespace Murmel
