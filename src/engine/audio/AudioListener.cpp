/*
 * Keeps the enabled listeners in the AudioSystem, in the order they were enabled. The front one is
 * current, so when it is disabled the next takes over. The pause is only a flag, which sources
 * read as they commit.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

DESCRIBE(AudioListener) {}

AudioListener* AudioListener::current() {
    const auto& listeners = GetSystem<AudioSystem>().listeners;
    return listeners.empty() ? nullptr : listeners.front().Get();
}

bool AudioListener::isPaused() {
    return GetSystem<AudioSystem>().isListenerPaused;
}

void AudioListener::setPaused(bool isPaused) {
    GetSystem<AudioSystem>().isListenerPaused = isPaused;
}

void AudioListener::OnEnable() {
    GetSystem<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(GetSystem<AudioSystem>().listeners, this);
}

} // namespace Engine
