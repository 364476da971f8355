/*
 * Draws the developers' overlay. While enabled, AudioGUI listens to the draw event of DebugGui and
 * passes it on to the registered parts in list order. The voice display has no flag of its own: to
 * be enabled is to be in that list, so setEnabled registers or deregisters it, and without an
 * AudioManager it counts as off. Its drawing reads the pool's playing voices afresh each time.
 */
#include "audio/util/AudioGUI.h"

#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPool.h"
#include "audio/util/AudioUtil.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Murmel {

DESCRIBE(AudioGUI) {}

DESCRIBE(AudioGUI3DDebugText) {
    type.Property("enabled", &AudioGUI3DDebugText::enabled, &AudioGUI3DDebugText::setEnabled);
}

void AudioGUI::RegisterGUI(IAudioGUI& obj, int index) {
    if (std::ranges::count(_guiCallers, Ref(obj)) > 0) {
        Log::Warning(Format("can't register IAudioGUI {0} because it's already registered", obj.identifier()));
        return;
    }
    const bool appends = index < 0 || index > std::ssize(_guiCallers);
    _guiCallers.emplace(appends ? _guiCallers.end() : _guiCallers.begin() + index, obj);
}

void AudioGUI::DeregisterGUI(IAudioGUI& obj) {
    std::erase(_guiCallers, &obj);
}

void AudioGUI::OnEnable() {
    DebugGui::onDraw().Add(this, &AudioGUI::Draw);
}

void AudioGUI::OnDisable() {
    DebugGui::onDraw().Remove(this, &AudioGUI::Draw);
}

void AudioGUI::Draw() {
    // Loops over a copy, since a part may register or deregister while it draws.
    for (const Ref<IAudioGUI>& caller : std::vector(_guiCallers)) {
        if (caller)
            caller->DrawGUI();
    }
}

AudioGUI3DDebugText::AudioGUI3DDebugText() {
    for (Color& color : _colorPool)
        color = AudioUtil::RNG().ColorHsv(0, 1, 0.3F, 0.5F, 0.8F, 1);
}

bool AudioGUI3DDebugText::enabled() const {
    const AudioManager* manager = AudioManager::instance();
    return manager && std::ranges::any_of(manager->audioGUI().guiCallers(),
                                          [this](const Ref<IAudioGUI>& caller) { return caller == this; });
}

void AudioGUI3DDebugText::setEnabled(bool enabled) {
    const AudioManager* manager = AudioManager::instance();
    if (manager && enabled)
        manager->audioGUI().RegisterGUI(*this);
    else if (manager)
        manager->audioGUI().DeregisterGUI(*this);
}

void AudioGUI3DDebugText::DrawGUI() {
    // Passing this also proves that the manager exists, which the lines below rely on.
    if (!enabled())
        return;
    const AudioConfig& config = AudioManager::instance()->audioConfig();
    const AudioPool& pool = AudioManager::instance()->audioPool();
    const auto real = std::ssize(pool.actuallyPlayingControllers());
    const int fontSize = Math::TruncateToInt(0.025 * Screen::height());

    DebugGui::BeginVertical(AudioGUI::ColoredBackground({0.4F, 0.2F, 0.3F, 0.7F}));
    // Virtual voices are the playing ones without a source. With 200 controllers and 32 sources in
    // the configuration, 168 is shown as their limit.
    DebugGui::Label(Format("[Audio GUI Debug] real: {0} / {1}, virtual: {2} / {3}", real, config.sourcePoolSize,
                           std::ssize(pool.playingControllers()) - real,
                           config.controllerPoolSize - config.sourcePoolSize),
                    {.fontSize = fontSize, .textColor = {0, 1, 1, 1}});
    for (const Ref<AudioSourceController>& voice : pool.playingControllers())
        DrawVoice(*voice, fontSize);
    DebugGui::EndGroup();
    DebugGui::Space(20);
}

void AudioGUI3DDebugText::DrawVoice(const AudioSourceController& voice, int fontSize) const {
    const Color color = _colorPool[Math::Abs(voice.instanceId()) % (kColorPoolSize - 1)];
    // Brackets mark a voice that has no source.
    const std::string text = Format(voice.audioSource() ? "{0:F2} | {1}" : "{0:F2} | ({1})", voice.finalVolume(),
                                    AudioUtil::NameOf(voice.currentCue()));
    if (voice.spatialBlend() <= 0) {
        DebugGui::Label(text, {.fontSize = fontSize, .textColor = color});
        return;
    }

    const Camera* camera = AudioManager::instance()->activeCamera();
    // Without a camera the point gets a z of -1 and so fails the test below, as does a voice
    // behind the camera.
    const Vector3 point = camera ? camera->WorldToScreenPoint(voice.transform().position()) : Vector3::back;
    if (point.z > 0) {
        const Vector2 screen(Screen::size());
        // The screen's y counts from the bottom and the GUI's from the top: on 1920 x 1080, a y of
        // 300 becomes 780, in a box of 96 x 54. The font grows from 20 to 60 as the attenuation
        // volume goes from 0 to 1.
        DebugGui::Label(Rect({point.x, screen.y - point.y}, screen / 20), text,
                        {.fontSize = Math::TruncateToInt(20 + 40 * voice.attenuationVol()), .textColor = color});
    }
}

} // namespace Murmel
