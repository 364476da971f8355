#pragma once

#include "framework/dialogue/SubtitleText.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/runtime/BWCoroutine.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace BrindleTools {

/// One caption: a speaker's name beside a line, which is shown in timed parts of at most two rows.
class Subtitle : public BWBehaviour {
    REFLECTED(Subtitle, BWBehaviour);

public:
    /// The parts share `duration`, after which it hides itself; without one the last part stays until `Hide`.
    void Show(std::string characterName, std::string_view dialogueLine, bool showWhilePaused, float duration,
              std::string tag = {});
    /// Without a name, until `Hide`.
    void ShowSFX(std::string sfxText, std::string tag = {});
    void Hide(bool useUnscaledTime);

    const std::string& subtitleTag() const { return _tag; }
    float height() const { return _height; }
    /// May be null.
    Text* characterNameText() const { return _characterNameText.Get(); }
    /// From the end of its duration until it is shown again.
    bool hasHiddenItself() const { return _hasHiddenItself; }
    /// Counts every show, so that whoever showed a pooled caption can tell whether it still shows theirs.
    int showCount() const { return _showCount; }

private:
    static constexpr int LEFTMOST_TEXT_INDEX = 0;
    static constexpr int RIGHTMOST_TEXT_INDEX = 2;

    void BWAwake();
    void BWOnDestroy();
    void OnSizeChanged();
    void OnTextLanguageChanged(const std::string& language);
    void SetSubtitleTextLayout(bool isRightToLeft);

    /// Ends whatever it was doing.
    void BeginCaption(std::string tag);
    void StopRoutines();
    void SetName(const std::string& characterName);
    void FadeIn(bool useUnscaledTime);
    void Fade(float alpha, bool useUnscaledTime);
    Routine IEShowLines(std::string characterName, std::vector<Subline> sublines, bool showWhilePaused, bool hides);
    Routine IEFadeOut(bool useUnscaledTime);

    Ref<Text> _characterNameText;
    Ref<Text> _dialogueLineText;
    Ref<RectTransform> _rectTransform;
    std::string _tag;
    Ref<CanvasGroup> _canvasGroup;
    float _height = 0;
    bool _hasHiddenItself = false;
    int _showCount = 0;
    Ref<BWCoroutine> _showLinesCoroutine;
    Ref<BWCoroutine> _fadeOutCoroutine;
    Ref<BWCoroutine> _fadeCoroutine;
};

} // namespace BrindleTools
