/*
 * Speaks typed lines through the dialogue service and offers typed options through the choice
 * manager, under fixed placeholder ids. `DraftLinesNode` turns each valid line into a loaded line,
 * hands it to the service and asks the service's wait rules every frame whether the line may end;
 * an interruption sets flags that this loop reads. `DraftChoiceNode` starts its idle branch, shows
 * the choice and suspends, and the manager's callback interrupts that branch, fires the result
 * ports and lets the node complete.
 */
#include "framework/script/library/DraftNodes.h"

#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "framework/dialogue/ChoiceManager.h"
#include "framework/dialogue/DialoguePackage.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/Character.h"
#include "framework/scene/CharacterDatabase.h"
#include "framework/script/BrindleScript.h"

namespace BrindleTools {
namespace {

constexpr std::string_view kChoiceId = "DUMMYCHOICE";
constexpr std::string_view kPackageCode = "DUMMYPACKAGECODE";
constexpr std::string_view kPackageName = "DUMMYPACKAGENAME";

std::vector<std::string> SplitLines(std::string_view text) {
    return Strings::Split(text, '\n', Strings::EmptyParts::Keep);
}

/// A line of the draft format, as its speaker and text.
std::optional<std::pair<std::string, std::string>> ParseLine(std::string_view line) {
    // "Wren: Hello" gives two parts and is played. "Wren: At 10:30" gives three and is not, so a
    // spoken text cannot contain a colon.
    const std::vector<std::string> parts = Strings::Split(line, ':', Strings::EmptyParts::Keep);
    if (parts.size() != 2)
        return std::nullopt;
    return std::pair{parts[0], parts[1]};
}

// A speaker without a database entry gets the invalid id; one with an entry but no profile keeps
// its id. Both get opaque red as their colour.
Shared<LoadedDialogueLine> PlaceholderLine(const std::string& speaker, const std::string& text) {
    const CharacterEntry* entry = SingletonCharacterDatabase::FindEntry(speaker);
    CharacterReference character;
    character.setCharacterId(entry ? entry->id() : BTID::invalid);
    const Character* profile = entry ? entry->characterProfile() : nullptr;
    const Color color = profile ? profile->characterColor() : Color(1, 0, 0, 1);
    return MakeShared<LoadedDialogueLine>("NOCODE_NOCODE", character, text, DialogueData{}, color);
}

/// The state of one line of a `DraftLinesNode` run.
class DraftLine final : public Object {
    REFLECTED(DraftLine, Object);

public:
    // Set by the service's callback and read by the wait loop. The object is shared because the
    // callback may come after the loop has moved on to another line.
    bool finished = false;
};

} // namespace

DESCRIBE(DraftLine) {}

DESCRIBE(BrindleDraft) {
    type.Field("_rawText", &BrindleDraft::_rawText)
        .Field("_brindleScript", &BrindleDraft::_brindleScript)
        .Field("_dialoguePackage", &BrindleDraft::_dialoguePackage);
}

DESCRIBE(DraftOption) {
    type.PublicField("option", &DraftOption::option);
}

DESCRIBE(DraftLinesNode) {}

Routine DraftLinesNode::IEExecute(Shared<Execution>, std::string lines) {
    // Without this reset, the interruption of an earlier run would end this one before its first
    // line.
    _isSoftInterrupted = false;
    _isHardInterrupted = false;
    const std::vector<std::string> split = SplitLines(lines);
    for (int index = 0; index < static_cast<int>(split.size()); ++index) {
        const auto parsed = ParseLine(split[index]);
        if (!parsed)
            continue;
        if (_isSoftInterrupted || _isHardInterrupted)
            co_return;
        const Ref<IDialogueService> service = RunningGame::FindService<IDialogueService>();
        if (!service)
            co_return;
        _playingLines.push_back(index);
        const Shared<LoadedDialogueLine> line = PlaceholderLine(parsed->first, parsed->second);
        const Shared<DraftLine> state = MakeShared<DraftLine>();
        const float startTime = Time::time();
        service->PlayDialogue(line, false, Bind(this, [this, index, state] {
                                  if (const auto found = std::ranges::find(_playingLines, index);
                                      found != _playingLines.end())
                                      _playingLines.erase(found);
                                  state->finished = true;
                              }));
        const DialogueLineReference reference;
        // Each frame tries the ways out in this order: a hard interruption or a lost service ends
        // the wait at once, then the soft rule is asked if a soft interruption came, then the
        // normal rule. The normal rule still counts when the soft one says no.
        for (;;) {
            const Ref<IDialogueService> now = RunningGame::FindService<IDialogueService>();
            if (_isHardInterrupted || !now)
                break;
            if (_isSoftInterrupted && now->SoftInterruptWaitStrategy(startTime, *line, reference, state->finished))
                break;
            if (now->NormalWaitStrategy(startTime, *line, reference, state->finished))
                break;
            co_yield NextFrame{};
        }
        // Every way out of the wait passes here, so the next line starts, or the interruption
        // check ends the run, a frame later.
        co_yield NextFrame{};
    }
}

// Sets a flag that the coroutine acts on when it next resumes. If a soft interruption is followed
// by an immediate one, both flags stand and the hard one is tested first.
void DraftLinesNode::InterruptExecution(Execution& execution, bool immediate) {
    IEExecutionAction::InterruptExecution(execution, immediate);
    (immediate ? _isHardInterrupted : _isSoftInterrupted) = true;
}

std::optional<std::string> DraftLinesNode::GetInputString() const {
    const Ref<DataInputPort<std::string>>& port = input<DATAINPORT_INDEX_LINES>();
    if (!port) {
        Log::Error("Unexpected data input port configuration. Unable to get draftnode lines");
        return std::nullopt;
    }
    return port->typedStoredValue();
}

std::vector<std::string> DraftLinesNode::GetLineStrings() const {
    const std::optional<std::string> text = GetInputString();
    return text && !text->empty() ? SplitLines(*text) : std::vector<std::string>{};
}

DESCRIBE(DraftChoiceNode) {}

void DraftChoiceNode::RegisterPortsInternal(IBrindleScriptNode& node) {
    IEExecutionAction::RegisterPortsInternal(node);
    _idleOutputPort = node.AddExecutionOutput(idleOutputPortName(), false);
    _silentOutputPort = node.AddExecutionOutput(silentOutputPortName(), false);
    _onSelectOptionOutputPort = node.AddExecutionOutput(onSelectOptionOutputPortName(), false);
}

void DraftChoiceNode::OnAfterDeserialize(GameData& data) {
    IEExecutionAction::OnAfterDeserialize(data);
    // Emptied first, because a selection finds its port by position and leftovers from an earlier
    // pass would shift it. The stored options set the count once the base has restored them: three
    // give "Option 1" to "Option 3".
    _optionOutputPorts.clear();
    const std::size_t count = input<0>()->typedStoredValue().size();
    for (std::size_t i = 0; i < count; ++i)
        _optionOutputPorts.push_back(_node->AddExecutionOutput(Format(optionOutputPortName(), i + 1), false));
}

Routine DraftChoiceNode::IEExecute(Shared<Execution> execution, std::vector<std::string> options, float timer) {
    LoadedDialogueChoice::Options loadedOptions;
    DialogueChoiceReference::Options references;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The id leads from the player's selection back to a port: the second option is
        // "DUMMYCHOICE1" and fires "Option 2".
        const std::string id = Format("DUMMYCHOICE{0}", i);
        loadedOptions.push_back(MakeShared<LoadedDialogueOption>(id, options[i]));
        references.emplace_back(std::string(kPackageName), std::string(kPackageCode), id, std::string(kChoiceId));
    }
    const DialogueChoiceReference reference(std::string(kPackageName), std::string(kPackageName),
                                            std::string(kChoiceId), references);
    const Shared<LoadedDialogueChoice> choice =
        MakeShared<LoadedDialogueChoice>(std::string(kChoiceId), timer, true, std::move(loadedOptions));

    if (execution)
        _idleOutputPort->ExecuteNext(*execution);
    const Ref<ChoiceManager> choices = RunningGame::FindManager<ChoiceManager>();
    if (!choices || !execution)
        co_return;
    const Pending<> handled;
    choices->ShowDialogueChoice(
        choice,
        Bind(this,
             [this, execution, reference, handled](const Shared<LoadedDialogueOption>& selection) {
                 // The result ports fire from the inner callback, once the idle branch has been
                 // interrupted, so that idle content does not run on beside the answer's.
                 execution->InterruptExecutionFromPoint(
                     _idleOutputPort->children(), true, true,
                     Bind(this, [this, execution, reference, selection, handled] {
                         // Each draft choice uses this same id, so this one is ended before a port
                         // runs that may lead to another.
                         if (const Ref<ChoiceManager> manager = RunningGame::FindManager<ChoiceManager>())
                             manager->EndChoice(std::string(kChoiceId));
                         // Null means that no option was picked. This path must complete `handled`
                         // as well, or the node would stay suspended.
                         if (!selection) {
                             _silentOutputPort->ExecuteNext(*execution);
                             return handled.Complete();
                         }
                         _onSelectOptionOutputPort->ExecuteNext(*execution);
                         const auto& options = reference.optionReferences();
                         for (std::size_t k = 0; k < options.size(); ++k) {
                             // A connected input may deliver more options than were stored. With
                             // four options and three ports, the fourth fires "On Select Option"
                             // and no port of its own.
                             if (options[k].optionId() == selection->id() && k < _optionOutputPorts.size()) {
                                 _optionOutputPorts[k]->ExecuteNext(*execution);
                                 break;
                             }
                         }
                         handled.Complete();
                     }));
             }),
        0);
    co_yield handled;
}

DESCRIBE(DraftDialogueChoice) {}

} // namespace BrindleTools
