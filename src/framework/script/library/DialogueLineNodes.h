#pragma once

// The bases of the nodes that play dialogue lines and show choices. Each gives designers an output for each line or
// option, so that logic can hang off the moment it begins or ends. Their fields are the node's, which every execution
// of the script shares.

#include "framework/dialogue/DialogueReferences.h"
#include "framework/script/families/IEExecutionAction.h"

#include <algorithm>

namespace BrindleTools {

class LoadedDialogueChoice;
class LoadedDialogueLine;
class LoadedDialogueOption;
class WaitStrategyDialogueObjectData;

/// What the line nodes share.
namespace DialogueLineNodes {

/// One output for each entry of a stored list, named from `nameFormat` with the entry's number, counted from 1.
std::vector<Ref<ExecutionOutputPort>> AddNumberedOutputs(IBrindleScriptNode& node, std::string_view nameFormat,
                                                         std::size_t count);
/// Both "Begin {0}" and "Complete {0}" for each entry, in pairs.
void AddNumberedOutputPairs(IBrindleScriptNode& node, std::size_t count, std::vector<Ref<ExecutionOutputPort>>& begins,
                            std::vector<Ref<ExecutionOutputPort>>& completes);
/// Whether the game is loading, during which no further line begins.
bool IsGameLoading();
void StopSpeakerOf(const LoadedDialogueLine& line);
/// Loads the line to find its speaker; nothing when it does not load.
void StopSpeakerOf(const DialogueLineReference& line);
/// A uniform draw from 0 to `count` - 1.
int RandomIndex(int count);
/// Plays the line, and answers when it has ended.
Pending<> PlayLine(const DialogueLineReference& line);
/// Logs that a list has nothing to choose from, with the node's script.
void WarnOfEmptyList(const InternalNode& node);

/// One line of a `PlayDialogueLinesBase` run, from its request until the next begins.
class LineRun final : public Object {
    REFLECTED(LineRun, Object);

public:
    /// Asks the service for the line, and plays it when it arrives. `onComplete` comes once it has been played.
    void Request(const DialogueLineReference& line, Action<> onComplete);
    /// Whether the next line may begin, by the line's own wait strategy or else the service's.
    bool IsOver(const DialogueLineReference& line, bool softlyInterrupted) const;

    /// Empty until it has loaded, and for a line that did not load.
    Shared<LoadedDialogueLine> loadedLine;
    float startTime = -1;
    bool started = false;
    bool finished = false;
    bool failed = false;

private:
    void OnLineLoaded(const DialogueLineReference& line, const Shared<LoadedDialogueLine>& loaded, Action<> onComplete);

    WaitStrategyDialogueObjectData* _waitStrategy = nullptr;
    bool _ignorePause = false;
};

/// Waits until the line has begun, and warns every 10 seconds that it has not.
Routine IEWaitForStart(Shared<LineRun> run);

} // namespace DialogueLineNodes

/// Plays a list of lines in order, each once the one before is over by its wait strategy, and fires "Begin {0}" as
/// each is asked for. A soft interruption lets the line that plays finish by its soft strategy; an immediate one stops
/// the speakers at once. Either way no further line begins.
template <std::derived_from<DialogueLineReference> T>
class PlayDialogueLinesBase : public IEExecutionAction<std::vector<T>> {
    REFLECTED_TEMPLATE(PlayDialogueLinesBase, IEExecutionAction<std::vector<T>>) {}

public:
    Routine IEExecuteInternal(Shared<Execution> execution, std::vector<T> lines) {
        _isSoftInterrupted = false;
        _isHardInterrupted = false;
        for (std::size_t i = 0; i < lines.size() && !_isSoftInterrupted && !_isHardInterrupted; ++i) {
            while (DialogueLineNodes::IsGameLoading())
                co_yield NextFrame{};
            if (i < _beginOutputPorts.size() && execution)
                _beginOutputPorts[i]->ExecuteNext(*execution);

            const Shared<DialogueLineNodes::LineRun> run = MakeShared<DialogueLineNodes::LineRun>();
            _playingLines.push_back(run);
            run->Request(lines[i], Bind(this, [this, run] { std::erase(_playingLines, run); }));
            co_yield DialogueLineNodes::IEWaitForStart(run);
            if (run->failed)
                std::erase(_playingLines, run);
            while (!run->failed && !_isHardInterrupted && !run->IsOver(lines[i], _isSoftInterrupted))
                co_yield NextFrame{};
            co_yield NextFrame{};
        }
    }

    void InterruptExecution(Execution& execution, bool immediate) override {
        IEExecutionAction<std::vector<T>>::InterruptExecution(execution, immediate);
        if (!immediate) {
            _isSoftInterrupted = true;
            return;
        }
        _isHardInterrupted = true;
        // The lines that this very run plays; one that has not loaded has no speaker yet.
        for (const Shared<DialogueLineNodes::LineRun>& run : std::vector(_playingLines)) {
            if (run->loadedLine)
                DialogueLineNodes::StopSpeakerOf(*run->loadedLine);
        }
    }

    void OnAfterDeserialize(GameData& data) override {
        IEExecutionAction<std::vector<T>>::OnAfterDeserialize(data);
        const std::size_t count = this->template input<0>()->typedStoredValue().size();
        _beginOutputPorts = DialogueLineNodes::AddNumberedOutputs(*this->_node, "Begin {0}", count);
    }

    std::string_view nodeDescription() const override {
        return "Plays a series of dialogue lines in order. The next dialogue line will not play until the previous one "
               "has completed. Use the multiple \"Begin\" output ports to apply custom logic to each of the dialogue "
               "lines.";
    }
    bool drawDataPortNames() const override { return false; }
    bool showRefreshIcon() const override { return true; }

protected:
    explicit PlayDialogueLinesBase(PortName<std::vector<T>> linesName) : IEExecutionAction<std::vector<T>>(linesName) {}

private:
    std::vector<Ref<ExecutionOutputPort>> _beginOutputPorts;
    /// Those asked for whose playing has not ended.
    std::vector<Shared<DialogueLineNodes::LineRun>> _playingLines;
    bool _isSoftInterrupted = false;
    bool _isHardInterrupted = false;
};

/// Plays one line of the list at random, none twice until all have played, between its "Begin {0}" and
/// "Complete {0}".
template <std::derived_from<DialogueLineReference> T>
class PlayRandomLineBase : public IEExecutionAction<std::vector<T>> {
    REFLECTED_TEMPLATE(PlayRandomLineBase, IEExecutionAction<std::vector<T>>) {}

public:
    Routine IEExecuteInternal(Shared<Execution> execution, std::vector<T> lines) {
        const int index = SelectDialogueLineIndex(lines);
        if (index < 0) {
            DialogueLineNodes::WarnOfEmptyList(*this);
            co_return;
        }
        _playedDialogueLines.push_back(index);
        _currentDialogueLines.push_back(index);
        _currentLines.push_back(lines[index]);
        if (execution)
            _beginOutputPorts.at(index)->ExecuteNext(*execution);
        co_yield DialogueLineNodes::PlayLine(lines[index]);
        co_yield NextFrame{};
        if (execution)
            _completeOutputPorts.at(index)->ExecuteNext(*execution);
        RemoveCurrent(index);
    }

    /// -1 for an empty list. A list whose every line has played starts a new round.
    int SelectDialogueLineIndex(const std::vector<T>& lines) {
        if (_playedDialogueLines.size() >= lines.size())
            _playedDialogueLines.clear();
        if (lines.empty())
            return -1;
        for (;;) {
            const int index = DialogueLineNodes::RandomIndex(static_cast<int>(lines.size()));
            if (std::ranges::find(_playedDialogueLines, index) == _playedDialogueLines.end())
                return index;
        }
    }

    void InterruptExecution(Execution& execution, bool immediate) override {
        IEExecutionAction<std::vector<T>>::InterruptExecution(execution, immediate);
        // The lines that the runs play, which may have come through a connection.
        if (immediate) {
            for (const T& line : std::vector(_currentLines))
                DialogueLineNodes::StopSpeakerOf(line);
        }
    }

    void OnAfterDeserialize(GameData& data) override {
        IEExecutionAction<std::vector<T>>::OnAfterDeserialize(data);
        DialogueLineNodes::AddNumberedOutputPairs(*this->_node, this->template input<0>()->typedStoredValue().size(),
                                                  _beginOutputPorts, _completeOutputPorts);
    }

    std::string_view nodeDescription() const override { return "Plays a single line from the list at random."; }
    bool drawDataPortNames() const override { return false; }
    bool showRefreshIcon() const override { return true; }

protected:
    explicit PlayRandomLineBase(PortName<std::vector<T>> linesName) : IEExecutionAction<std::vector<T>>(linesName) {}

private:
    void RemoveCurrent(int index) {
        const auto found = std::ranges::find(_currentDialogueLines, index);
        if (found == _currentDialogueLines.end())
            return;
        _currentLines.erase(_currentLines.begin() + (found - _currentDialogueLines.begin()));
        _currentDialogueLines.erase(found);
    }

    std::vector<Ref<ExecutionOutputPort>> _beginOutputPorts;
    std::vector<Ref<ExecutionOutputPort>> _completeOutputPorts;
    /// In this round.
    std::vector<int> _playedDialogueLines;
    /// Those playing now, with their lines.
    std::vector<int> _currentDialogueLines;
    std::vector<T> _currentLines;
};

/// How `PlayLineFromSelectionBase` chooses.
struct DialogueLineSelection {
    enum class SelectionType { Sequential, Random };
};

/// Plays one line of the list each time: the next in order, or one at random that has not played in this round.
template <std::derived_from<DialogueLineReference> T>
class PlayLineFromSelectionBase : public IEExecutionAction<DialogueLineSelection::SelectionType, std::vector<T>> {
    using Family = IEExecutionAction<DialogueLineSelection::SelectionType, std::vector<T>>;
    REFLECTED_TEMPLATE(PlayLineFromSelectionBase, Family) {}

public:
    using SelectionType = DialogueLineSelection::SelectionType;

    Routine IEExecuteInternal(Shared<Execution> execution, SelectionType selectionType, std::vector<T> lines) {
        _currentDialogueLine = SelectDialogueLine(selectionType, lines);
        const int index = _currentDialogueLine;
        _currentLine = lines.at(index);
        if (execution)
            _beginOutputPorts.at(index)->ExecuteNext(*execution);
        co_yield DialogueLineNodes::PlayLine(lines.at(index));
        co_yield NextFrame{};
        if (execution)
            _completeOutputPorts.at(index)->ExecuteNext(*execution);
        _currentDialogueLine = -1;
    }

    /// -1 for a type that is neither.
    int SelectDialogueLine(SelectionType selectionType, const std::vector<T>& lines) {
        if (_playedLines.size() >= lines.size())
            _playedLines.clear();
        int index = -1;
        if (selectionType == SelectionType::Random) {
            std::vector<int> unplayed;
            for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
                if (std::ranges::find(_playedLines, i) == _playedLines.end())
                    unplayed.push_back(i);
            }
            index = unplayed.empty() ? 0 : unplayed[DialogueLineNodes::RandomIndex(static_cast<int>(unplayed.size()))];
        } else if (selectionType == SelectionType::Sequential) {
            index = static_cast<int>(_playedLines.size());
        } else {
            return -1;
        }
        _playedLines.push_back(index);
        return index;
    }

    void InterruptExecution(Execution& execution, bool immediate) override {
        Family::InterruptExecution(execution, immediate);
        if (immediate && _currentDialogueLine != -1)
            DialogueLineNodes::StopSpeakerOf(_currentLine);
    }

    void OnAfterDeserialize(GameData& data) override {
        Family::OnAfterDeserialize(data);
        DialogueLineNodes::AddNumberedOutputPairs(*this->_node, this->template input<1>()->typedStoredValue().size(),
                                                  _beginOutputPorts, _completeOutputPorts);
    }

    std::string_view nodeDescription() const override {
        return "Plays a single line from the selection of lines with the given strategy. Each time execution passes "
               "through the node the next line will be chosen according to the strategy";
    }
    bool drawDataPortNames() const override { return false; }
    bool showRefreshIcon() const override { return true; }

protected:
    PlayLineFromSelectionBase(PortName<SelectionType> selectionTypeName, PortName<std::vector<T>> linesName)
        : Family(selectionTypeName, linesName) {}

private:
    std::vector<Ref<ExecutionOutputPort>> _beginOutputPorts;
    std::vector<Ref<ExecutionOutputPort>> _completeOutputPorts;
    std::vector<int> _playedLines;
    int _currentDialogueLine = -1;
    /// The line of that index in the list that the run plays.
    T _currentLine;
};

/// What the choice nodes share.
namespace DialogueChoiceNodes {

/// Of the running game; empty without one.
void ShowChoice(const BaseDialogueChoiceReference& choice, Action<const Shared<LoadedDialogueOption>&> onMadeSelection);
void EndChoice(const std::string& choiceId);
void InterruptChoice(const std::string& choiceId);
void GetChoice(const BaseDialogueChoiceReference& choice, Action<const Shared<LoadedDialogueChoice>&> callback);
bool InterruptsImmediately(const LoadedDialogueChoice& choice);
const std::string& IdOf(const LoadedDialogueOption& option);
/// Logs that the choice did not load, with the node's script.
void ReportMissingChoice(const InternalNode& node, const BaseDialogueChoiceReference& choice);

} // namespace DialogueChoiceNodes

/// Puts a choice before the player. "Idle" runs while the player decides; once an option is chosen, what runs from it
/// is interrupted, softly or at once as the choice says, and then "On Select Option" and "Option {0}" fire, or
/// "Silent" when the choice ends without an answer.
template <std::derived_from<BaseDialogueChoiceReference> T>
class ShowDialogueChoiceBase : public IEExecutionAction<T> {
    REFLECTED_TEMPLATE(ShowDialogueChoiceBase, IEExecutionAction<T>) {}

public:
    Routine IEExecuteInternal(Shared<Execution> execution, T dialogueChoice) {
        const Pending<> selectionMade;
        _cachedChoiceID = dialogueChoice.choiceId();
        DialogueChoiceNodes::GetChoice(dialogueChoice, Bind(this, [this, execution, dialogueChoice, selectionMade](
                                                                      const Shared<LoadedDialogueChoice>& choice) {
                                           OnChoiceLoaded(execution, dialogueChoice, choice, selectionMade);
                                       }));
        co_yield selectionMade;
    }

    void InterruptExecution(Execution& execution, bool immediate) override {
        IEExecutionAction<T>::InterruptExecution(execution, immediate);
        DialogueChoiceNodes::InterruptChoice(_cachedChoiceID);
    }

    void OnAfterDeserialize(GameData& data) override {
        IEExecutionAction<T>::OnAfterDeserialize(data);
        const T& stored = this->template input<0>()->typedStoredValue();
        if constexpr (requires { stored.optionReferences(); })
            _optionOutputPorts =
                DialogueLineNodes::AddNumberedOutputs(*this->_node, "Option {0}", stored.optionReferences().size());
    }

    std::string_view nodeDescription() const override {
        return "Shows a DialogueChoice for the player. The \"Idle\" port is executed immediately and can contain any "
               "logic that should execute while the player is making a selection. Once a selection is made, any nodes "
               "connected to the \"Idle\" port will be interrupted, and then execution will continue through the port "
               "based on the selection. If the choice times out, the \"Silent\" port is executed instead of any of the "
               "options.";
    }
    bool drawDataPortNames() const override { return false; }
    bool showRefreshIcon() const override { return true; }

protected:
    explicit ShowDialogueChoiceBase(PortName<T> choiceName) : IEExecutionAction<T>(choiceName) {}

    void RegisterPortsInternal(IBrindleScriptNode& node) override {
        IEExecutionAction<T>::RegisterPortsInternal(node);
        _cachedChoiceID.clear();
        _idleOutputPort = node.AddExecutionOutput("Idle", false);
        _silentOutputPort = node.AddExecutionOutput("Silent", false);
        _onSelectOptionOutputPort = node.AddExecutionOutput("On Select Option", false);
    }

private:
    void OnChoiceLoaded(const Shared<Execution>& execution, const T& dialogueChoice,
                        const Shared<LoadedDialogueChoice>& choice, const Pending<>& selectionMade) {
        if (!execution || execution->IsNodeInterrupted(this->_node))
            return selectionMade.Complete();
        if (!choice) {
            DialogueChoiceNodes::ReportMissingChoice(*this, dialogueChoice);
            _silentOutputPort->ExecuteNext(*execution);
            return selectionMade.Complete();
        }
        _idleOutputPort->ExecuteNext(*execution);
        const bool immediate = DialogueChoiceNodes::InterruptsImmediately(*choice);
        DialogueChoiceNodes::ShowChoice(
            dialogueChoice, Bind(this, [this, execution, dialogueChoice, immediate,
                                        selectionMade](const Shared<LoadedDialogueOption>& selection) {
                OnMadeSelection(execution, dialogueChoice, immediate, selection, selectionMade);
            }));
    }

    void OnMadeSelection(const Shared<Execution>& execution, const T& dialogueChoice, bool immediate,
                         const Shared<LoadedDialogueOption>& selection, const Pending<>& selectionMade) {
        execution->InterruptExecutionFromPoint(_idleOutputPort->children(), immediate, true,
                                               Bind(this, [this, execution, dialogueChoice, selection, selectionMade] {
                                                   DialogueChoiceNodes::EndChoice(dialogueChoice.choiceId());
                                                   if (selection) {
                                                       _onSelectOptionOutputPort->ExecuteNext(*execution);
                                                       FireOption(*execution, dialogueChoice,
                                                                  DialogueChoiceNodes::IdOf(*selection));
                                                   } else {
                                                       _silentOutputPort->ExecuteNext(*execution);
                                                   }
                                                   selectionMade.Complete();
                                               }));
    }

    void FireOption(Execution& execution, const T& dialogueChoice, const std::string& optionId) {
        if constexpr (requires { dialogueChoice.optionReferences(); }) {
            const auto& options = dialogueChoice.optionReferences();
            for (std::size_t k = 0; k < options.size(); ++k) {
                if (options[k].optionId() == optionId) {
                    if (k < _optionOutputPorts.size())
                        _optionOutputPorts[k]->ExecuteNext(execution);
                    return;
                }
            }
        }
    }

    Ref<ExecutionOutputPort> _idleOutputPort;
    Ref<ExecutionOutputPort> _silentOutputPort;
    Ref<ExecutionOutputPort> _onSelectOptionOutputPort;
    std::vector<Ref<ExecutionOutputPort>> _optionOutputPorts;
    /// Of the choice that it showed last, which an interruption withdraws.
    std::string _cachedChoiceID;
};

} // namespace BrindleTools
