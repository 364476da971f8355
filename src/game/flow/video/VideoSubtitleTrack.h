#pragma once

#include "engine/animation/Timeline.h"
#include "engine/scene/Component.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tarn {

/// The label under a video.
class VideoSubtitle final : public Component {
    REFLECTED(VideoSubtitle, Component);

public:
    void ShowSubtitle(std::string_view text);
    void HideSubtitle();

private:
    Ref<Text> _subtitleText;
};

/// Shows the subtitles of the director on its object, if the player wants them.
class VideoSubtitleController final : public Component {
    REFLECTED(VideoSubtitleController, Component);

public:
    Ref<VideoSubtitle> videoSubtitle;

    void ShowSubtitle(std::string_view subtitleText);
    void HideSubtitle();

private:
    void Awake() { HideSubtitle(); }
};

class VideoSubtitleBehaviour final : public PlayableBehaviour {
    REFLECTED(VideoSubtitleBehaviour, PlayableBehaviour);

public:
    Ref<VideoSubtitleController> subtitleController;
    std::string subtitleText;

    /// Takes the text in the present language, for as long as the graph lasts.
    void ConfigureSubtitleBehavior(const TextLocalizationReference& text) { subtitleText = text.GetValue(); }

private:
    void OnBehaviourPlay() override;
    void OnBehaviourPause() override;
    void OnGraphDestroy() override { OnBehaviourPause(); }
};

class VideoSubtitleAsset final : public PlayableAsset {
    REFLECTED(VideoSubtitleAsset, PlayableAsset);

public:
    TextLocalizationReference subtitleText;

    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

class VideoSubtitleTrack final : public TimelineTrack {
    REFLECTED(VideoSubtitleTrack, TimelineTrack);
};

} // namespace Tarn
