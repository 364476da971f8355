/*
 * Answers what the game asks of one choice flag: whether it is achieved, whether to announce it,
 * which quality it favours and what its texts say. The achieved state lives in the shared bool
 * that the asset refers to, while the rest comes from the asset's own fields. Each text is fetched
 * in its localized form first and has its variables filled in afterwards.
 */
#include "game/story/choices/LocalizedEmaugBoolConfig.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "game/world/utility/TextUtility.h"

#include <fmt/format.h>

namespace Tarn {

DESCRIBE_ENUM(EmaugEpilogueGroup, NeverDisplay, Core, Normal, Amusing);
DESCRIBE_ENUM(EmaugEpilogueDisplayOrder, Early, Mid, Late);

DESCRIBE(LocalizedEmaugBoolConfig) {
    using Emaug = LocalizedEmaugBoolConfig;
    type.Attribute(FileEnding{".emaug"});
    type.Field("_sharedBoolReference", &Emaug::_sharedBoolReference)
        .Field("_onAchieveText", &Emaug::_onAchieveText)
        .Field("_showEmaugNotificationOnAchieved", &Emaug::_showEmaugNotificationOnAchieved)
        .Field("_skipWaitForAnimation", &Emaug::_skipWaitForAnimation)
        .Field("_stealthNotificationCondition", &Emaug::_stealthNotificationCondition)
        .Field("_chapterTransitionText", &Emaug::_chapterTransitionText)
        .Field("_epilogueReflectionText", &Emaug::_epilogueReflectionText)
        .PublicField("epilogueReflectionDisplayOrder", &Emaug::epilogueReflectionDisplayOrder)
        .PublicField("epilogueReflectionGroup", &Emaug::epilogueReflectionGroup)
        .PublicField("epilogueReflectionRandomizerWeight", &Emaug::epilogueReflectionRandomizerWeight)
        .PublicField("pointsEarned", &Emaug::pointsEarned)
        .Field("_sharableDisplayText", &Emaug::_sharableDisplayText)
        .PublicField("editorTestProbability", &Emaug::editorTestProbability)
        .PublicField("editorTestFalseProbability", &Emaug::editorTestFalseProbability);
}

bool LocalizedEmaugBoolConfig::HasPlayerAchieved() const {
    return _sharedBoolReference.isValid() && _sharedBoolReference.value();
}

// Const because the write goes to the shared variable and leaves the asset's fields alone.
void LocalizedEmaugBoolConfig::SetSharedBoolReference(bool value) const {
    if (_sharedBoolReference.isValid())
        _sharedBoolReference.setValue(value);
}

bool LocalizedEmaugBoolConfig::ShouldShowEmaug() const {
    // With the notification switched off, the condition is not evaluated. Whether the flag is
    // already achieved plays no part in the answer.
    return _showEmaugNotificationOnAchieved && !ConditionExtensions::Evaluate(_stealthNotificationCondition, false);
}

PersonalityQuality LocalizedEmaugBoolConfig::GetDominantQuality() const {
    PersonalityQuality dominant = PersonalityQuality::Caring;
    // Each quality with at least 1 point replaces the one before, so the dictionary's order
    // decides: Volatile 5 followed by Creative 1 gives Creative. Entries of 0 or less are passed
    // over.
    for (const auto& [quality, points] : pointsEarned) {
        if (points >= 1)
            dominant = quality;
    }
    return dominant;
}

int LocalizedEmaugBoolConfig::maxPoints() const {
    // Starting from 0 covers an empty dictionary and one with only negative points; 3, 1 and -2
    // give 3.
    int most = 0;
    for (const auto& [quality, points] : pointsEarned)
        most = std::max(most, points);
    return most;
}

std::string LocalizedEmaugBoolConfig::GetLocalizedStringForNotification() const {
    return TextUtility::EvaluateVariables(_onAchieveText.GetValue());
}

std::string LocalizedEmaugBoolConfig::GetChapterTransitionText() const {
    return TextUtility::EvaluateVariables(_chapterTransitionText.GetValue());
}

std::string LocalizedEmaugBoolConfig::GetSharableDisplayText() const {
    return TextUtility::EvaluateVariables(_sharableDisplayText.GetValue());
}

std::string LocalizedEmaugBoolConfig::GetEpilogueReflectionText(std::string_view percentageTag,
                                                                float percentage) const {
    // Seven digits hide the error of the product: 0.29 gives "29".
    const std::string number = fmt::format("{:.7g}", percentage * 100);
    // The number goes in before the variables are evaluated, so that step no longer meets the tag.
    // Fractions of a percent are kept: 0.125 is written as "12.5".
    return TextUtility::EvaluateVariables(Strings::Replace(_epilogueReflectionText.GetValue(), percentageTag, number));
}

} // namespace Tarn
