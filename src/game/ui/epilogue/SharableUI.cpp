/*
 * Turns the player's personality scores into a filled-in result card and lets the player pass a
 * picture of it on. When the panel becomes visible it calls the card's SetupData, which looks up
 * the current profile and then fills colours, chart, texts, title button and flag list in turn.
 * Sharing fills a second, temporary card from the same scores, so the one thing it must copy from
 * the visible card is finalTitleName, which the title button may have changed. That share runs as
 * a routine over several frames, because the picture can be read back only after the copy has been
 * drawn.
 */
#include "game/ui/epilogue/SharableUI.h"

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "game/services/NativeShareManager.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/choices/PersonalityData.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/ui/epilogue/SpiderGraph.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"

#include <algorithm>

namespace Tarn {
namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text)
        text->setText(value);
}

void SetColor(const Ref<UIImage>& image, Color color) {
    if (image)
        image->setColor(color);
}

// The same set of scores serves both to rank the top qualities and to pick the profile, so the two
// steps cannot disagree. Both the visible card and the share routine come through here. The result
// may be null, and callers test for it.
Ref<PersonalityProfileData> CurrentProfile(PlayerChoiceManager& choices) {
    const QualityScores scores = choices.GatherPersonalityQualityScores();
    return choices.CalculatePersonalityProfile(choices.CalculateTopQualities(scores), scores);
}

} // namespace

DESCRIBE_ENUM(TitleGender, Default, NonBinary, Female, Male);

DESCRIBE(SharableUICard) {
    using Self = SharableUICard;
    type.Field("_personalityImage", &Self::_personalityImage)
        .Field("_personalityTitleLine1", &Self::_personalityTitleLine1)
        .Field("_personalityTitleLine2", &Self::_personalityTitleLine2)
        .Field("_personalitySubtitle", &Self::_personalitySubtitle)
        .Field("_personalityDescription", &Self::_personalityDescription)
        .Field("_emAugLineItems", &Self::_emAugLineItems)
        .Field("_emAugLineItemTexts", &Self::_emAugLineItemTexts)
        .Field("_spiderGraph", &Self::_spiderGraph)
        .Field("_spiderGraphWireframe", &Self::_spiderGraphWireframe)
        .Field("_frontHex", &Self::_frontHex)
        .Field("_backHex", &Self::_backHex)
        .Field("_handleTitleNameChange", &Self::_handleTitleNameChange)
        .Field("_buttonChangeNameGender", &Self::_buttonChangeNameGender)
        .Field("_banner", &Self::_banner)
        .Field("_gradient", &Self::_gradient)
        .Field("_halvedraLogo", &Self::_halvedraLogo)
        .PublicField("isHorizontal", &Self::isHorizontal)
        .PublicField("finalTitleName", &Self::finalTitleName);
    type.Method("SetupData", &Self::SetupData);
}

void SharableUICard::SetupData() {
    // Both lookups come before any widget is touched, so a failure leaves the card as it was. The
    // helpers called below rely on this check and dereference the manager without testing it
    // again.
    const Ref<PlayerChoiceManager> choices = RunningGame::FindManager<PlayerChoiceManager>();
    if (!choices)
        return Log::Error("Cannot set up shareable without managers active; try in play mode.", this);
    const Ref<PersonalityProfileData> profile = CurrentProfile(*choices);
    if (!profile)
        return Log::Error("no personality profile to show", this);
    if (_spiderGraph)
        _spiderGraph->setColor(profile->shareableSpiderGraphColor);
    if (_banner)
        _banner->setSprite((isHorizontal ? profile->horizontalShareableBanner : profile->shareableBanner).Get());
    SetColors(*profile);
    SetupSpiderGraph();
    SetupPersonalityData(*profile);
    SetupGenderedTitleButton(profile);
    SetupEmaugsList();
}

void SharableUICard::SetColors(const PersonalityProfileData& profile) {
    if (_spiderGraph) {
        _spiderGraph->SetIntervalColor(profile.shareableSpiderGraphColor);
        _spiderGraph->SetPolygonColor(profile.shareableSpiderGraphColor);
    }
    SetColor(_spiderGraphWireframe, profile.shareableSpiderGraphColor);
    SetColor(_halvedraLogo, profile.shareableHalvedraColor);
    if (_personalityDescription)
        _personalityDescription->setColor(profile.shareableDescriptionColor);
    if (_personalitySubtitle)
        _personalitySubtitle->setColor(profile.shareableSubtitleColor);
    SetColor(_gradient, profile.shareableGradientColor);
    SetColor(_backHex, profile.shareableBackHexColor);
    SetColor(_frontHex, profile.shareableFrontHexColor);
    if (_personalityTitleLine2)
        _personalityTitleLine2->setUnderlayColor(profile.shareableTitleShadowColor);
}

// Builds one chart point per scored quality, in the order in which the scores are iterated. Each
// point holds a value from 0 to 1, the quality's localized name and its icon.
void SharableUICard::SetupSpiderGraph() {
    PlayerChoiceManager& choices = *RunningGame::FindManager<PlayerChoiceManager>();
    const std::vector<Ref<PersonalityQualityData>>& qualities = choices.GetAllQualitiesData();
    OrderedMap<PersonalityQuality, Ref<PersonalityQualityData>> byQuality;
    // If two entries share a quality, the later one wins. The icon loop below has no break, so it
    // settles on the same entry.
    for (const Ref<PersonalityQualityData>& data : qualities)
        byQuality[data->quality] = data;
    std::vector<DataPoint> points;
    for (const auto& [quality, score] : choices.GatherPersonalityQualityScores()) {
        Ref<Sprite> icon = qualities.empty() ? nullptr : qualities.front()->sprite;
        for (const Ref<PersonalityQualityData>& data : qualities)
            if (data->quality == quality)
                icon = data->sprite;
        // A quality that has a score but no data is left out altogether, so the chart gets one
        // point fewer instead of an unnamed one.
        const auto found = byQuality.find(quality);
        if (found == byQuality.end())
            continue;
        const PersonalityQualityData& data = *found->second;
        float value = 0;
        // Guards the division below. The point is still added with value 0, so the quality keeps
        // its place on the chart.
        if (data.averageMaximum < 1)
            Log::Error("Personality data min threshold is {max}", this);
        else
            value = std::clamp(static_cast<float>(score) / static_cast<float>(data.averageMaximum), 0.0F, 1.0F);
        points.emplace_back(value, data.qualityName.GetValue(), icon);
    }
    if (_spiderGraph)
        _spiderGraph->Init(points);
}

void SharableUICard::SetupPersonalityData(const PersonalityProfileData& profile) {
    SetText(_personalityTitleLine1, profile.personalityNameLeadingText.GetValue());
    SetText(_personalityTitleLine2, profile.personalityName.GetValue());
    SetText(_personalitySubtitle, profile.personalityNameSubtitle.GetValue());
    SetText(_personalityDescription, profile.personalityDescription.GetValue());
    if (_personalityImage)
        _personalityImage->setSprite(profile.personalityImage.Get());
    // Starts finalTitleName from the default title, so every SetupData discards a title set
    // earlier. Without a text widget the name comes straight from the profile.
    finalTitleName = _personalityTitleLine2 ? _personalityTitleLine2->text() : profile.personalityName.GetValue();
}

void SharableUICard::SetupGenderedTitleButton(Ref<PersonalityProfileData> profile) {
    // With the flag off the button is left untouched, neither hidden nor wired.
    if (!_handleTitleNameChange)
        return;
    const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>();
    const Ref<LanguageSupportInfo> language = localization ? localization->GetCurrentTextLanguageSupport() : nullptr;
    // The choice is offered when the text language is known, is not English, and the profile's
    // gendered names really differ. A missing localization service counts as not offered.
    const bool offered = language && language->GetLanguageCode() != "en" && IsTitleGendered(*profile);
    if (!_buttonChangeNameGender)
        return;
    _buttonChangeNameGender->setEnabled(offered);
    // A button that cannot change anything is not shown either.
    _buttonChangeNameGender->sceneObject().SetActive(offered);
    if (!offered)
        return;
    // The click handler receives no profile, so it is kept here and replaced on each setup. The
    // exchange lets the handler be added the first time only; a second copy would advance the
    // title twice per click.
    _genderedProfile = profile;
    if (!std::exchange(_isTitleButtonWired, true))
        _buttonChangeNameGender->onClick.Add(this, &SharableUICard::OnChangeNameGender);
}

void SharableUICard::OnChangeNameGender() {
    if (_genderedProfile)
        CycleGenderedTitleOptions(*_genderedProfile);
}

// Slots and talking points are matched by index. With five slots and three points, slots 0 to 2
// are shown and 3 and 4 hidden; points beyond the last slot are not displayed. A null slot is
// skipped together with the point at its index.
void SharableUICard::SetupEmaugsList() {
    const Emaugs& talkingPoints = RunningGame::FindManager<PlayerChoiceManager>()->GetCachedTalkingPointsForEpilogue();
    for (std::size_t i = 0; i < _emAugLineItems.size(); ++i) {
        const Ref<SceneObject>& item = _emAugLineItems[i];
        if (!item)
            continue;
        const bool shown = i < talkingPoints.size();
        item->SetActive(shown);
        // The two slot lists are filled separately and may differ in length, so the text index has
        // its own bound.
        if (shown && i < _emAugLineItemTexts.size())
            SetText(_emAugLineItemTexts[i], talkingPoints[i]->GetSharableDisplayText());
    }
}

// Keeps the string and the visible text in step. The string is stored even without a text widget,
// because the share routine reads it from there.
void SharableUICard::SetFinalTitleName(const std::string& title) {
    finalTitleName = title;
    SetText(_personalityTitleLine2, title);
}

bool SharableUICard::IsTitleGendered(const PersonalityProfileData& profile) {
    const std::string female = profile.genderedNameFemale.GetValue();
    // Two comparisons against the female name are enough: if both find equality, all three names
    // are the same.
    return female != profile.genderedNameMale.GetValue() || female != profile.genderedNameNonbinary.GetValue();
}

// Steps NonBinary, Female, Male and round to NonBinary again. Default is only the starting point
// and leads to NonBinary like Male, so the cycle never comes back to it.
void SharableUICard::CycleGenderedTitleOptions(const PersonalityProfileData& profile) {
    switch (_currentDisplayedGender) {
    case TitleGender::Default:
    case TitleGender::Male:
        _currentDisplayedGender = TitleGender::NonBinary;
        return SetFinalTitleName(profile.genderedNameNonbinary.GetValue());
    case TitleGender::NonBinary:
        _currentDisplayedGender = TitleGender::Female;
        return SetFinalTitleName(profile.genderedNameFemale.GetValue());
    case TitleGender::Female:
        _currentDisplayedGender = TitleGender::Male;
        return SetFinalTitleName(profile.genderedNameMale.GetValue());
    }
}

DESCRIBE(SharableUIPanel) {
    using Self = SharableUIPanel;
    type.Field("_continueButton", &Self::_continueButton)
        .Field("_shareButton", &Self::_shareButton)
        .Field("_sharableUICard", &Self::_sharableUICard)
        .Field("_sharablePortraitOutputTemplate", &Self::_sharablePortraitOutputTemplate);
    type.Method("OnContinueButton", &Self::OnContinueButton).Method("OnShareButton", &Self::OnShareButton);
}

void SharableUIPanel::OnStart() {
    if (_continueButton)
        _continueButton->onClick.Add(this, &SharableUIPanel::OnContinueButton);
    if (_shareButton)
        _shareButton->onClick.Add(this, &SharableUIPanel::OnShareButton);
}

void SharableUIPanel::OnBecomeVisible() {
    // Refilled on each showing, so the card follows the scores as they are at that moment.
    if (_sharableUICard)
        _sharableUICard->SetupData();
}

void SharableUIPanel::OnContinueButton() {
    ActionHelper::FireAction(onContinue);
}

void SharableUIPanel::OnShareButton() {
    StartRoutine(IEShare());
}

Routine SharableUIPanel::IEShare() {
    const Ref<PlayerChoiceManager> choices = RunningGame::FindManager<PlayerChoiceManager>();
    const Ref<PersonalityProfileData> profile = choices ? CurrentProfile(*choices) : nullptr;
    Vantle::ProjectTarn::PersonalityResultShared event;
    if (profile)
        event.personalityName = profile->analyticsEventParamName;
    // Sent before the template check, so the press is logged even when no picture can be made.
    // Without a profile the event goes out with its name left unset.
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
    if (!_sharablePortraitOutputTemplate)
        co_return Log::Error("the card has no template for its shared picture", this);

    const Ref<SceneObject> output = &Instantiate(*_sharablePortraitOutputTemplate);
    output->SetActive(true);
    // The search includes inactive objects, so a card that is switched off inside the template is
    // still found.
    if (const Ref<SharableUICard> card = output->GetComponentInChildren<SharableUICard>(Inactive::Include)) {
        card->SetupData();
        // Must follow SetupData, which has just reset the copy to the default title. Otherwise the
        // picture would lose the title the player picked.
        if (_sharableUICard)
            card->SetFinalTitleName(_sharableUICard->finalTitleName);
    }
    // Gives the copy's camera the rest of this frame to draw the filled card; reading the target
    // earlier would miss it.
    co_yield EndOfFrame{};

    // Other code may have run during the wait, so the copy is tested again before it is used.
    const Ref<Camera> camera = output ? output->GetComponentInChildren<Camera>(Inactive::Include) : nullptr;
    Own<Texture> texture;
    if (const RenderTexture* target = camera ? camera->targetTexture() : nullptr)
        texture = Make<Texture>(target->ReadPixels());
    else
        Log::Error("the shared picture's camera renders into no texture", this);
    // A failed read skips the sharing but not the cleanup below. The routine owns the texture, so
    // it stays alive through the next wait, until the routine ends.
    if (texture)
        if (const Ref<NativeShareManager> share = NativeShareManager::instance())
            share->ShareTexture(texture.Get());
    // The copy is kept until the next frame and then removed, so that repeated shares do not pile
    // up cards and cameras in the scene.
    co_yield NextFrame{};
    if (output)
        Destroy(*output);
}

} // namespace Tarn
