#pragma once

#include "framework/dialogue/LoadedDialogue.h"
#include "framework/runtime/BWBehaviour.h"

namespace Engine {
class Text;
}

namespace BrindleTools {

/// Shows one option.
class OptionUI : public BWBehaviour {
    REFLECTED(OptionUI, BWBehaviour);

public:
    /// An empty option leaves it as it is.
    virtual void SetOption(const Shared<LoadedDialogueOption>& option);
    virtual void ResetOption() {}
    virtual void ChooseOption() {}
    virtual void Show() {}

    const Shared<LoadedDialogueOption>& currentOption() const { return _currentOption; }

protected:
    Ref<Text> _textObject;

private:
    Shared<LoadedDialogueOption> _currentOption;
};

/// What a `Chooser` shows a choice on.
class ChoiceUIBase : public BWBehaviour {
    REFLECTED(ChoiceUIBase, BWBehaviour);

public:
    using Options = LoadedDialogueChoice::Options;

    /// With the ids of the choice and of the option.
    Event<const std::string&, const std::string&> onOptionClicked;

    virtual void BeginChoice(const Shared<LoadedDialogueChoice>& choice) = 0;
    /// These come after the manager has heard, so the choice may have ended. The index counts hidden options too.
    virtual void MakeChoice(const std::string& optionId) = 0;
    virtual void MakeChoice(int optionIndex) = 0;
    virtual void InterruptChoice() = 0;
    virtual void EndChoice() = 0;
    /// While it waits behind another choice; perhaps before `BeginChoice`.
    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    virtual void BeginChoice(const Options& options) = 0;
    /// Those to show, in their order.
    virtual Options FilterOptions(const LoadedDialogueChoice& choice) const = 0;
    virtual bool HasOptionWithID(std::string_view optionId) const = 0;
    virtual void ResetChoice() = 0;

    void OptionClicked(const std::string& choiceID, const std::string& optionID);
    /// Those whose conditions hold, shuffled if the choice asks for that.
    static Options AvailableOptions(const LoadedDialogueChoice& choice);
};

/// Shows the options on a row of `T`s.
template <std::derived_from<OptionUI> T>
class ChoiceUI : public ChoiceUIBase {
    REFLECTED_TEMPLATE(ChoiceUI, ChoiceUIBase) {
        type.Field("_options", &ChoiceUI::_options);
        type.Method("OnOptionClicked", &ChoiceUI::OnOptionClicked, "choiceID", "optionID");
    }

public:
    void BeginChoice(const Shared<LoadedDialogueChoice>& choice) override {
        _currentChoiceData = choice;
        BeginChoice(FilterOptions(*choice));
    }
    void MakeChoice(const std::string&) override {}
    void MakeChoice(int) override {}
    void InterruptChoice() override {}
    void EndChoice() override {}
    void Pause() override {}
    void Resume() override {}

    /// For its buttons to call.
    void OnOptionClicked(std::string choiceID, std::string optionID) { OptionClicked(choiceID, optionID); }

protected:
    void BeginChoice(const Options& options) override {
        for (std::size_t i = 0; i < _options.size(); ++i)
            _options[i]->SetOption(i < options.size() ? options[i] : nullptr);
    }
    Options FilterOptions(const LoadedDialogueChoice& choice) const override { return AvailableOptions(choice); }
    bool HasOptionWithID(std::string_view optionId) const override { return static_cast<bool>(OptionWithID(optionId)); }
    void ResetChoice() override {}

    /// Among all options of the current choice, shown or not.
    Shared<LoadedDialogueOption> OptionWithID(std::string_view optionId) const {
        return _currentChoiceData ? _currentChoiceData->FindOption(optionId) : nullptr;
    }

    T* OptionUIWithID(std::string_view optionId) const {
        for (const Ref<T>& widget : _options) {
            if (widget->currentOption() && widget->currentOption()->id() == optionId)
                return widget.Get();
        }
        return nullptr;
    }

    std::vector<Ref<T>> _options;
    Shared<LoadedDialogueChoice> _currentChoiceData;
};

} // namespace BrindleTools
