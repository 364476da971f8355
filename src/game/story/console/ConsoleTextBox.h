#pragma once

#include "engine/animation/Tween.h"
#include "game/story/console/ConsoleTextBoxLine.h"
#include "game/ui/BaseUIPanel.h"

#include <deque>

namespace Tarn {

/// The terminal in which the story talks to the player. It shows its lines one after another, and closes shortly after
/// the last unless a choice is open. Lines that still wait when it closes come first the next time.
class ConsoleTextBox final : public BaseUIPanel {
    REFLECTED(ConsoleTextBox, BaseUIPanel);

public:
    /// Of spoken lines, in characters a second.
    static constexpr float DEFAULT_SPEED = 40;

    /// Opens the console and queues the text, without its line ends. Answers the line's index, counted from 0.
    int LogText(std::string text, bool autoAdvance, float speed);
    /// Whether that line is being shown, or waits behind one that is.
    bool IsMessagePending(int index) const;
    /// Of the line that began last; -1 before the first.
    int currentMessageIndex() const { return _currentMessageIndex; }
    /// Empty once the lines have been cleared.
    Ref<ConsoleTextBoxLine> currentTextBox() const { return _currentTextBox; }
    void ClearTextLines();

    void SetSize(bool bigSize, bool animate);
    void SetSize(float height, bool animate);
    bool isPlayingResizeAnim() const { return _consoleHeightTween.isAlive(); }

    /// Showing it also calls off a close that is due.
    void SetVisible(bool visible) override;

private:
    struct TextQueueBlob {
        std::string text;
        bool autoAdvance = false;
        float textSpeed = 0;
    };

    static constexpr float ON_COMPLETE_HIDE_DELAY_TIME = 0.4F;

    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    void OnUpdate() override;
    void OnBecomeVisible() override;
    void OnCloseAnimationStarted() override;
    void OnBecomeHidden() override;
    void OnDestroy();

    bool hasActiveLine() const { return _currentTextBox && _currentTextBox->isActive(); }
    void ProcessTextQueue();
    void OnCurrentTextLineComplete();
    void OnTap(Vector2 screenPos);
    void Hide() { SetVisible(false); }
    Routine IEHideConsole(float delay);

    void ResetFlashTimer();
    void HideImages();
    Routine IEShowRandomConsole();

    Ref<RectTransform> _logParent;
    Ref<ConsoleTextBoxLine> _textEntryTemplate;
    /// Its bool "IsOn" is true while the console is open.
    Ref<Animator> _consoleEffectsAnimator;
    /// Decorations, of which one flashes up now and then.
    std::vector<Ref<UIImage>> _consoleImages;
    DesignerEvent<> _onConsoleTextAdded;
    float _consoleHeightDefault = 323;
    float _consoleHeightBig = 323;
    Ref<RectTransform> _consoleSizer;
    TweenSettings _consoleSizeTweenSettings;
    /// The bounds of the seconds between two flashes.
    float _windowShowTimerMax = 6;
    float _windowShowTimerMin = 3;

    Ref<ConsoleTextBoxLine> _currentTextBox;
    std::deque<TextQueueBlob> _textQueue;
    RoutineHandle _hideCoroutine;
    int _topMessageIndex = -1;
    int _currentMessageIndex = -1;
    float _windowShowTimer = 0;
    Tween _consoleHeightTween;
};

} // namespace Tarn
