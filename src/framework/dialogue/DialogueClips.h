#pragma once

// Timeline clips that play lines and show captions, and the track for them.

#include "engine/animation/Timeline.h"
#include "engine/math/Color.h"
#include "framework/dialogue/DialogueReferences.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/CharacterReference.h"

namespace BrindleTools {

class Subtitle;

/// Has a caption up for as long as its clip plays, unless it is switched off.
class BaseSubtitleClipBehaviour : public PlayableBehaviour {
    REFLECTED(BaseSubtitleClipBehaviour, PlayableBehaviour);

public:
    virtual void SetEnabled(bool enabled);

protected:
    void OnBehaviourPlay() override;
    void OnBehaviourPause() override { HideSubtitle(); }
    void OnFrame() override;

    /// Sets `_subtitle`; until it does, it is asked in every frame.
    virtual void ShowSubtitle() {}
    virtual void HideSubtitle();

    Ref<Subtitle> _subtitle;

private:
    bool _subtitlesEnabled = true;
};

/// Starts a line as its clip begins, and leaves it to its speaker.
class DialogueClipBehaviour final : public BaseSubtitleClipBehaviour {
    REFLECTED(DialogueClipBehaviour, BaseSubtitleClipBehaviour);

public:
    bool playAudio = false;
    DialogueLineReference line;

private:
    void OnBehaviourPlay() override;
};

class DialogueClipAsset final : public PlayableAsset {
    REFLECTED(DialogueClipAsset, PlayableAsset);

public:
    /// The dialogue service plays a line's voice whatever this says.
    bool playAudio = false;
    DialogueLineReference line;

    double duration() const override { return 1; }
    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

/// Captions what a character says, if the user wants subtitles. It keeps the language of its first caption.
class SubtitleClipBehaviour final : public BaseSubtitleClipBehaviour {
    REFLECTED(SubtitleClipBehaviour, BaseSubtitleClipBehaviour);

public:
    CharacterReference character;
    TextLocalizationReference dialogueText;

private:
    void OnGraphStart() override { dialogueText.Cache(); }
    void ShowSubtitle() override;
    void Resolve();

    bool _initialized = false;
    std::string _characterName;
    std::string _subtitleText;
    Color _color;
};

class SubtitleClipAsset final : public PlayableAsset {
    REFLECTED(SubtitleClipAsset, PlayableAsset);

public:
    CharacterReference character;
    TextLocalizationReference dialogueText;

    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

/// Captions a sound, whether or not the user wants subtitles.
class SfxSubtitleClipBehaviour final : public BaseSubtitleClipBehaviour {
    REFLECTED(SfxSubtitleClipBehaviour, BaseSubtitleClipBehaviour);

public:
    TextLocalizationReference sfxText;

private:
    void OnGraphStart() override { sfxText.Cache(); }
    void ShowSubtitle() override;

    bool _initialized = false;
    std::string _subtitleText;
};

class SfxSubtitleClipAsset final : public PlayableAsset {
    REFLECTED(SfxSubtitleClipAsset, PlayableAsset);

public:
    TextLocalizationReference sfxText;

    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

/// A track whose captions can be switched off together.
class SubtitleTrack final : public TimelineTrack {
    REFLECTED(SubtitleTrack, TimelineTrack);

public:
    /// For the playbacks that exist.
    void ShowSubtitles(bool show);

    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner, TimelineClip& clip) override;

private:
    std::vector<Ref<BaseSubtitleClipBehaviour>> _behaviours;
};

} // namespace BrindleTools
