#pragma once

#include "framework/dialogue/Subtitle.h"
#include "framework/instancing/Manager.h"

namespace BrindleTools {

class LoadedDialogueLine;
class ObjectPool;

/// The canvas that captions are on.
class SubtitleCanvas final : public Component {
    REFLECTED(SubtitleCanvas, Component);

public:
    /// Its own rectangle, unless it names another.
    Ref<RectTransform> subtitleParent() const { return _subtitleParent ? _subtitleParent : _rectTransform; }

private:
    void Awake();

    Ref<RectTransform> _subtitleParent;
    Ref<RectTransform> _rectTransform;
};

/// Stacks pooled captions upwards from the bottom of the screen, the oldest lowest.
class SubtitleManager : public Manager {
    REFLECTED(SubtitleManager, Manager);

public:
    using Manager::Initialize;

    /// Before any caption is shown. Without `canvasPrefab` it makes a canvas itself.
    void Initialize(const Subtitle& subPrefab, const SubtitleCanvas* canvasPrefab, float startingHeight, float spacing,
                    int poolSize);

    /// Each answers the caption, which is the caller's until it is hidden through this manager; or nothing, when it is
    /// not initialized or the line has no subtitle.
    Ref<Subtitle> ShowSubtitle(const LoadedDialogueLine& loadedDialogueLine, bool showWhilePaused,
                               std::string tag = {});
    Ref<Subtitle> ShowSubtitle(std::string characterName, std::string_view dialogueText, Color color, float duration,
                               bool showWhilePaused, std::string tag = {});
    Ref<Subtitle> ShowSfxSubtitle(std::string text, std::string tag = {});

    void HideSubtitle(Ref<Subtitle> sub);
    /// All with that tag, unless it is empty.
    void HideSubtitle(std::string_view tag);
    void HideAll();

    void Update(float deltaTime) override;

protected:
    void TeardownInternal() override;

private:
    struct ActiveSubtitle {
        Ref<Subtitle> subtitle;
        Ref<RectTransform> rect;

        bool takesRoom() const { return subtitle && !subtitle->hasHiddenItself(); }
    };

    /// Claims a caption, and puts it on top of the stack.
    Ref<Subtitle> Place();

    Ref<SubtitleCanvas> _subtitleCanvas;
    std::vector<ActiveSubtitle> _activeSubtitles;
    Own<ObjectPool> _subtitlePool;
    float _startingHeight = 16;
    float _spacing = 4;
};

} // namespace BrindleTools
