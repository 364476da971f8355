#pragma once

#include "framework/dialogue/ChoiceUI.h"

namespace BrindleTools {

class ChoiceManager;

/// Presents choices to one participant, and tells the `ChoiceManager` what is picked. Only the choice of the highest
/// priority, of those the latest, is live; the others are paused. Ids that it does not know are ignored.
class Chooser : public BWBehaviour {
    REFLECTED(Chooser, BWBehaviour);

public:
    struct ActiveChoice {
        Shared<LoadedDialogueChoice> choice;
        Ref<ChoiceUIBase> choiceUI;
        int priority = 0;

        bool isValid() const { return static_cast<bool>(choice); }
    };

    Event<const Shared<LoadedDialogueChoice>&> onChoiceStarted;
    /// Also for a pick that is refused.
    Event<> onChoiceMade;
    Event<> onChoiceEnded;
    Event<> onChoiceInterrupted;

    virtual ActiveChoice BeginChoice(Shared<LoadedDialogueChoice> choice, Ref<ChoiceUIBase> customUI, int priority);
    /// The index counts hidden options too, and one of those is refused. One out of range throws `InvalidArgument`.
    virtual void MakeChoice(std::string choiceID, int optionIndex);
    virtual void MakeChoice(std::string choiceID, std::string optionID);
    virtual void EndChoice(std::string choiceID);
    virtual void InterruptChoice(std::string choiceID);

    /// The last is the live one.
    const std::vector<ActiveChoice>& currentChoices() const { return _currentChoices; }

protected:
    virtual void BWDelayedStart();
    virtual void OnOptionClicked(const std::string& choiceID, const std::string& optionID);
    virtual bool HasOptionWithID(std::string_view choiceID, std::string_view optionID) const;

    /// Empty until its delayed start.
    Ref<ChoiceManager> _choiceManager;

private:
    /// A copy, since listeners may end the choice.
    ActiveChoice Find(std::string_view choiceID) const;
    void Close(std::string_view choiceID, void (ChoiceUIBase::*close)(), const Event<>& onClosed);
    void Remove(std::string_view choiceID);

    std::vector<ActiveChoice> _currentChoices;
};

} // namespace BrindleTools
