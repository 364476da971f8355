#pragma once

#include "engine/math/Color.h"
#include "framework/state/SharedVariableReference.h"
#include "game/story/choices/PersonalityQuality.h"
#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Camera;
class RectTransform;
class Text;
class UIImage;
} // namespace Engine

namespace BrindleTools {
class Checkpoint;
}

namespace Tarn {

/// Announces a chapter, and then starts the song whose name contains its title.
class ChapterTitlePanel final : public BaseUIPanel {
    REFLECTED(ChapterTitlePanel, BaseUIPanel);

public:
    /// Only the background can be seen so far.
    void SetChapterTitleAndShowPanel(std::string chapterTitle);
    /// Fades the title in, holds it and fades everything out. It is for the caller to hide the panel.
    void ShowChapterTitleAndFadeOut(Action<> onComplete);

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}

    Routine FadeInAndOut(Action<> onComplete);
    Routine TextFadeIn();
    Routine FadeOut();

    Ref<UIImage> _backgroundImage;
    Ref<Text> _chapterTitleText;
    Ref<Murmel::AudioAsset> chapterTitleSFX;
    float _textFadeInTime = 2;
    float _holdTitleTime = 2;
    float _fadeOutTime = 2;
    Color _bgStartColor = Color::black;
    Color _bgEndColor = Color::clear;
    Color _textStartColor = Color::clear;
    Color _textEndColor = Color::white;
};

/// Lists what the player chose in the chapter that has ended, and the scores of their personality.
class ChapterRecapScreen final : public BaseUIPanel {
    REFLECTED(ChapterRecapScreen, BaseUIPanel);

public:
    /// Where the score of one quality is written.
    struct PersonalityQualityData {
        REFLECTED(PersonalityQualityData);

        PersonalityQuality quality{};
        Ref<Text> textElement;
    };

    /// For its continue button.
    void CompleteTransition();

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}
    void OnBecomeVisible() override;

    void SetupEmaugs();
    void ShowScores();

    /// Of the chapter that is being entered; it has transition data.
    Ref<Checkpoint> _currentCheckpoint;
    Ref<Canvas> _parentCanvas;
    SharedBoolReference _transitionCompleteBool;
    Ref<RectTransform> _contentParent;
    Ref<Text> _emaugTextLineTemplate;
    std::vector<PersonalityQualityData> _personalityQualityScores;
    Ref<Camera> _uiCamera;
    /// The id of a video of the library; empty for none.
    std::string _videoUnlockString;

    std::vector<Ref<Text>> _lines;
};

} // namespace Tarn
