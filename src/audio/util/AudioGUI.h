#pragma once

#include "audio/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/DebugGui.h"

#include <array>

namespace Murmel {

class AudioSourceController;

/// A part of the audio overlay.
class IAudioGUI {
public:
    virtual ~IAudioGUI() = default;

    virtual std::string identifier() const = 0;
    virtual void DrawGUI() = 0;
};

/// The developers' overlay, which draws what is registered with it.
class AudioGUI final : public Component {
    REFLECTED(AudioGUI, Component);

public:
    static GuiStyle ColoredBackground(Color color) { return {.background = color}; }

    const std::vector<Ref<IAudioGUI>>& guiCallers() const { return _guiCallers; }
    /// A negative index appends.
    void RegisterGUI(IAudioGUI& obj, int index = -1);
    void DeregisterGUI(IAudioGUI& obj);

private:
    void OnEnable();
    void OnDisable();
    void Draw();

    std::vector<Ref<IAudioGUI>> _guiCallers;
};

/// Shows how many voices there are, and the volume and cue of each: at its place, if it has one.
class AudioGUI3DDebugText final : public Object, public IAudioGUI {
    REFLECTED(AudioGUI3DDebugText, Object, IAudioGUI);

public:
    AudioGUI3DDebugText();

    bool enabled() const;
    void setEnabled(bool enabled);

    std::string identifier() const override { return "Audio GUI 3D Debug Text"; }
    void DrawGUI() override;

private:
    static constexpr int kColorPoolSize = 64;

    void DrawVoice(const AudioSourceController& voice, int fontSize) const;

    std::array<Color, kColorPoolSize> _colorPool;
};

} // namespace Murmel
