#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/Condition.h"
#include "game/story/choices/PersonalityQuality.h"
#include "game/world/utility/Dictionaries.h"
#include "game/world/utility/MathUtility.h"

namespace Tarn {

/// How the epilogue picks a flag: never, always, or as one of a few of its group.
enum class EmaugEpilogueGroup { NeverDisplay, Core, Normal, Amusing };

enum class EmaugEpilogueDisplayOrder { Early, Mid, Late };

/// A player-choice flag, or "emaug": a deed that counts as achieved while its shared bool is true. It goes by its name.
class LocalizedEmaugBoolConfig final : public Asset, public IWeightedListEntry {
    REFLECTED(LocalizedEmaugBoolConfig, Asset);

public:
    /// Stands in the reflection for the share of players who did the same.
    static constexpr std::string_view PERCENTAGE_TAG = "{PercentagePlayer}";

    EmaugEpilogueDisplayOrder epilogueReflectionDisplayOrder = EmaugEpilogueDisplayOrder::Early;
    EmaugEpilogueGroup epilogueReflectionGroup = EmaugEpilogueGroup::NeverDisplay;
    int epilogueReflectionRandomizerWeight = 1;
    PersonalityQualityIntDictionary pointsEarned;
    /// For designers' tools. The game reads neither.
    float editorTestProbability = 1;
    float editorTestFalseProbability = 0.5F;

    const SharedBoolReference& sharedBoolReference() const { return _sharedBoolReference; }
    int weight() const override { return epilogueReflectionRandomizerWeight; }
    /// Whether a script that sets it goes on without waiting for the pop-up.
    bool GetSkipWaitForAnimation() const { return _skipWaitForAnimation; }

    /// Without a variable it is never achieved, and cannot be set.
    bool HasPlayerAchieved() const;
    void SetSharedBoolReference(bool value) const;
    /// Whether achieving it now would be announced.
    bool ShouldShowEmaug() const;

    /// The last quality that it earns points in, which need not be the one with the most; otherwise `Caring`.
    PersonalityQuality GetDominantQuality() const;
    /// At least 0.
    int maxPoints() const;

    /// Its texts, with the variables in them filled in. The share, from 0 to 1, is written as a percentage.
    std::string GetLocalizedStringForNotification() const;
    std::string GetChapterTransitionText() const;
    std::string GetSharableDisplayText() const;
    std::string GetEpilogueReflectionText(std::string_view percentageTag, float percentage) const;

private:
    SharedBoolReference _sharedBoolReference;
    TextLocalizationReference _onAchieveText;
    bool _showEmaugNotificationOnAchieved = false;
    bool _skipWaitForAnimation = false;
    /// While it holds there is no pop-up.
    Shared<Condition> _stealthNotificationCondition;
    TextLocalizationReference _chapterTransitionText;
    TextLocalizationReference _epilogueReflectionText;
    TextLocalizationReference _sharableDisplayText;
};

using Emaugs = std::vector<Ref<LocalizedEmaugBoolConfig>>;

} // namespace Tarn
