#include "engine/audio/AudioDevice.h"

#include "engine/audio/Mixdown.h"
#include "engine/core/Exception.h"

#include <SDL.h>

namespace Engine {

AudioDevice::AudioDevice(Mixdown& mixdown) {
    // The program has signal handlers of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw InvalidOperation(SDL_GetError());

    // As no change is allowed, SDL converts to whatever the hardware wants, and always asks for one whole buffer.
    SDL_AudioSpec wanted{};
    wanted.freq = Audio::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Audio::kChannels;
    wanted.samples = Audio::kBufferFrames;
    wanted.userdata = &mixdown;
    wanted.callback = [](void* mixdown, Uint8* bytes, int /*byteCount*/) {
        static_cast<Mixdown*>(mixdown)->Render({reinterpret_cast<float*>(bytes), Audio::kBufferSamples});
    };
    _id = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (_id == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw InvalidOperation(reason);
    }
    SDL_PauseAudioDevice(_id, SDL_FALSE);
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isLost() const {
    return SDL_GetAudioDeviceStatus(_id) == SDL_AUDIO_STOPPED;
}

} // namespace Engine
