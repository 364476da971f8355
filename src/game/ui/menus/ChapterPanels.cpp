/*
 * Runs the two screens around a chapter change. The title panel is set up and shown first, then
 * fades its text in, holds it, fades everything out, starts the music and calls back. The recap
 * screen rebuilds its list of story lines and its scores each time it becomes visible, and
 * CompleteTransition closes it and signals that the transition is over.
 */
#include "game/ui/menus/ChapterPanels.h"

#include "audio/content/AudioAsset.h"
#include "audio/mix/MusicManager.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/state/Checkpoint.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/TarnConfiguration.h"
#include "game/flow/TarnGameController.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/world/utility/ServiceLocator.h"
#include "uitools/util/ColorCard.h"

namespace Tarn {
namespace {

using BT::Packages::UITools::Util::ColorCard;

constexpr float kRecapFadeTime = 0.25F;

// Moves each channel to the nearest tenth, so 0.44 becomes 0.4 and 0.47 becomes 0.5. A fade passed
// through it advances in visible steps.
Color RoundToTenths(Color color) {
    const auto round = [](float channel) { return Math::Round(channel * 10) * 0.1F; };
    return {round(color.r), round(color.g), round(color.b), round(color.a)};
}

} // namespace

DESCRIBE(ChapterTitlePanel) {
    using Self = ChapterTitlePanel;
    type.Field("_backgroundImage", &Self::_backgroundImage)
        .Field("_chapterTitleText", &Self::_chapterTitleText)
        .Field("chapterTitleSFX", &Self::chapterTitleSFX)
        .Field("_textFadeInTime", &Self::_textFadeInTime)
        .Field("_holdTitleTime", &Self::_holdTitleTime)
        .Field("_fadeOutTime", &Self::_fadeOutTime)
        .Field("_bgStartColor", &Self::_bgStartColor)
        .Field("_bgEndColor", &Self::_bgEndColor)
        .Field("_textStartColor", &Self::_textStartColor)
        .Field("_textEndColor", &Self::_textEndColor);
}

void ChapterTitlePanel::SetChapterTitleAndShowPanel(std::string chapterTitle) {
    _chapterTitleText->setText(std::move(chapterTitle));
    // Both colours are reset before the panel shows, since an earlier fade leaves them at its end
    // values.
    _backgroundImage->setColor(_bgStartColor);
    _chapterTitleText->setColor(_textStartColor);
    SetVisible(true);
}

void ChapterTitlePanel::ShowChapterTitleAndFadeOut(Action<> onComplete) {
    StartRoutine(FadeInAndOut(std::move(onComplete)));
}

// Each stage is awaited before the next begins, so the callback runs after the fade-out and after
// the music has been asked for.
Routine ChapterTitlePanel::FadeInAndOut(Action<> onComplete) {
    co_yield TextFadeIn();
    co_yield Delay{_holdTitleTime};
    co_yield FadeOut();
    ActionHelper::FireAction(onComplete);
}

Routine ChapterTitlePanel::TextFadeIn() {
    if (chapterTitleSFX)
        Murmel::AudioPlayHelper::Play(chapterTitleSFX.Get(), {}, {.owner = this});
    // Time is added before the colour is set, so the last pass reaches the full fade time. A fade
    // time of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < _textFadeInTime;) {
        elapsed += Time::deltaTime();
        _chapterTitleText->setColor(Color::Lerp(_textStartColor, _textEndColor, elapsed / _textFadeInTime));
        co_yield NextFrame{};
    }
}

Routine ChapterTitlePanel::FadeOut() {
    for (float elapsed = 0; elapsed < _fadeOutTime;) {
        elapsed += Time::deltaTime();
        const float t = elapsed / _fadeOutTime;
        // The background changes in tenths while the text, fading back to its start colour,
        // changes smoothly.
        _backgroundImage->setColor(RoundToTenths(Color::Lerp(_bgStartColor, _bgEndColor, t)));
        _chapterTitleText->setColor(Color::Lerp(_textEndColor, _textStartColor, t));
        co_yield NextFrame{};
    }
    // The label still holds the title here although it has faded, and that text is what names the
    // song.
    if (Murmel::MusicManager* music = Murmel::MusicManager::instance())
        music->PlaySong(_chapterTitleText->text());
}

DESCRIBE(ChapterRecapScreen::PersonalityQualityData) {
    type.PublicField("quality", &PersonalityQualityData::quality)
        .PublicField("textElement", &PersonalityQualityData::textElement);
}

DESCRIBE(ChapterRecapScreen) {
    using Self = ChapterRecapScreen;
    type.Field("_currentCheckpoint", &Self::_currentCheckpoint)
        .Field("_parentCanvas", &Self::_parentCanvas)
        .Field("_transitionCompleteBool", &Self::_transitionCompleteBool)
        .Field("_contentParent", &Self::_contentParent)
        .Field("_emaugTextLineTemplate", &Self::_emaugTextLineTemplate)
        .Field("_personalityQualityScores", &Self::_personalityQualityScores)
        .Field("_uiCamera", &Self::_uiCamera)
        .Field("_videoUnlockString", &Self::_videoUnlockString);
    type.Method("CompleteTransition", &Self::CompleteTransition);
}

// The screen, its camera and its canvas are switched off first, and the shared variable is set
// last, so whoever waits for it finds the rest done.
void ChapterRecapScreen::CompleteTransition() {
    SetVisible(false);
    if (_uiCamera)
        _uiCamera->sceneObject().SetActive(false);
    if (_parentCanvas)
        _parentCanvas->sceneObject().SetActive(false);
    if (!_videoUnlockString.empty())
        TarnGameController::current()->UnlockVideoInLibrary(_videoUnlockString);
    // Black comes with a time of zero, then the picture fades back in, which covers the switch
    // from the recap to the game.
    ColorCard::FadeToBlack(0);
    ColorCard::FadeToPicture(kRecapFadeTime);
    if (_transitionCompleteBool.isValid())
        _transitionCompleteBool.setValue(true);
}

void ChapterRecapScreen::OnBecomeVisible() {
    SetupEmaugs();
    ShowScores();
}

void ChapterRecapScreen::SetupEmaugs() {
    // The list is emptied while its old lines are destroyed, so showing the screen again doesn't
    // repeat them.
    for (const Ref<Text>& line : std::exchange(_lines, {}))
        Destroy(line->sceneObject());

    const Ref<TarnChapterTransitionData> data = _currentCheckpoint->GetData<TarnChapterTransitionData>();
    // The cheat has no effect outside debug builds; there, a flag is listed only if the player has
    // achieved it.
    const bool listsAll = Platform::isDebugBuild() && TarnDebugCheats::SHOW_RANDOM_EMAUGS_IN_EPILOGUE;
    for (const Ref<LocalizedEmaugBoolConfig>& flag : data->previousChpEmaugDatas()) {
        if (!flag || !(listsAll || flag->HasPlayerAchieved()))
            continue;
        // A flag without a text for this transition gets no line, which avoids blank rows.
        if (std::string text = flag->GetChapterTransitionText(); !text.empty()) {
            _lines.emplace_back(Instantiate(*_emaugTextLineTemplate, &_contentParent->transform()));
            _lines.back()->setText(std::move(text));
        }
    }
}

void ChapterRecapScreen::ShowScores() {
    const auto& scores = ServiceLocator::Get<PlayerChoiceManager>()->GatherPersonalityQualityScores();
    for (const PersonalityQualityData& entry : _personalityQualityScores) {
        // A quality without a score leaves its text element as it was, so it keeps whatever it
        // showed before.
        if (const int* score = scores.TryGet(entry.quality))
            entry.textElement->setText(ToText(*score));
    }
}

} // namespace Tarn
