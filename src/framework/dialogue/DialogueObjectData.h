#pragma once

#include "engine/assets/AssetReference.h"
#include "framework/core/BWScriptableObject.h"
#include "framework/dialogue/LocalizationReference.h"

namespace BrindleTools {

class ChoiceUIBase;
class Condition;
class DialogueLineReference;
class LoadedDialogueLine;

/// Changes how a line, a choice or an option is shown or played. The authored object shares it with its loaded forms.
class DialogueObjectData : public BWScriptableData {
    REFLECTED(DialogueObjectData, BWScriptableData);

public:
    /// With each load and unload of its package.
    virtual void Setup() {}
    virtual void Teardown() {}
};

/// Gives a choice a screen of its own.
class ChoiceUIData final : public DialogueObjectData {
    REFLECTED(ChoiceUIData, DialogueObjectData);

public:
    void Setup() override;
    void Teardown() override;

    /// Empty until it has loaded.
    Ref<ChoiceUIBase> choiceUIPrefab() const;

private:
    AssetReference _choiceUI;
    Shared<AssetLoad> _load;
};

/// Offers an option only while a condition holds.
class OptionConditionData final : public DialogueObjectData {
    REFLECTED(OptionConditionData, DialogueObjectData);

public:
    void Setup() override;
    void Teardown() override;

    /// True without a condition.
    bool conditionPassed() const;

private:
    friend class DialogueImporter;

    Shared<Condition> _condition;
};

/// Puts another name than its speaker's in a line's subtitle.
class CharacterNameSubtitleData final : public DialogueObjectData {
    REFLECTED(CharacterNameSubtitleData, DialogueObjectData);

public:
    void Setup() override;
    void Teardown() override;

    /// Empty until it has been fetched.
    std::string charName() const { return _name.cachedValue(); }

private:
    void OnLanguageChanged(const std::string&) { _name.Cache(); }

    TextLocalizationReference _name;
};

/// A line with this has no subtitle.
class HideSubtitleData final : public DialogueObjectData {
    REFLECTED(HideSubtitleData, DialogueObjectData);
};

/// A choice with this shows its options in a random order.
class ShuffleOptions final : public DialogueObjectData {
    REFLECTED(ShuffleOptions, DialogueObjectData);
};

/// Decides, in place of the dialogue service, when its line is over.
class WaitStrategyDialogueObjectData : public DialogueObjectData {
    REFLECTED(WaitStrategyDialogueObjectData, DialogueObjectData);

public:
    virtual bool NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                    const DialogueLineReference& line, bool isLineFinishedPlaying) = 0;
    virtual bool SoftInterruptWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                           const DialogueLineReference& line, bool isLineFinishedPlaying) = 0;
};

/// A line with this plays while the game is paused, and is timed in unscaled time.
class IgnorePauseWaitStrategy final : public WaitStrategyDialogueObjectData {
    REFLECTED(IgnorePauseWaitStrategy, WaitStrategyDialogueObjectData);

public:
    bool NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                            const DialogueLineReference& line, bool isLineFinishedPlaying) override;
    bool SoftInterruptWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                   const DialogueLineReference& line, bool isLineFinishedPlaying) override;
};

} // namespace BrindleTools
