/*
 * Does the work of the line and choice node templates that does not depend on their list type: it
 * looks up the running game's dialogue service and choice manager, adds numbered ports, plays
 * lines and passes choices on. For a sequence of lines, `LineRun::Request` asks for one,
 * `OnLineLoaded` marks it started and plays it, `IEWaitForStart` polls that mark, and the node
 * then polls `IsOver` each frame. When the service or manager is absent, whatever a routine waits
 * on is still answered, so that the routine can go on.
 */
#include "framework/script/library/DialogueLineNodes.h"

#include "engine/scene/Time.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/SerializableGraph.h"
#include "framework/dialogue/ChoiceManager.h"
#include "framework/dialogue/DialogueObjectData.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/RunningGame.h"

namespace BrindleTools {
namespace {

/// Seconds between the warnings of a line that does not begin.
constexpr float kStartWarningInterval = 10;

Ref<IDialogueService> DialogueServiceNow() {
    return RunningGame::FindService<IDialogueService>();
}

Ref<ChoiceManager> ChoiceManagerNow() {
    return RunningGame::FindManager<ChoiceManager>();
}

/// The script asset that holds the node, or null.
Object* ScriptOf(const InternalNode& node) {
    // The node is checked first, since its parent cannot be read through a null one.
    return node.node() ? ObjectOf(node.node()->parent().Get()) : nullptr;
}

} // namespace

DESCRIBE_ENUM(DialogueLineSelection::SelectionType, Sequential, Random);

namespace DialogueLineNodes {

std::vector<Ref<ExecutionOutputPort>> AddNumberedOutputs(IBrindleScriptNode& node, std::string_view nameFormat,
                                                         std::size_t count) {
    std::vector<Ref<ExecutionOutputPort>> outputs;
    // Position i carries the number i + 1: for "Option {0}" and a count of 2, position 0 is
    // "Option 1" and position 1 is "Option 2". Callers can therefore index the result with the
    // list's own index.
    for (std::size_t i = 0; i < count; ++i)
        outputs.push_back(node.AddExecutionOutput(Format(nameFormat, i + 1), false));
    return outputs;
}

// Appends without clearing, so the position in each vector matches the list entry only if both
// come in empty.
void AddNumberedOutputPairs(IBrindleScriptNode& node, std::size_t count, std::vector<Ref<ExecutionOutputPort>>& begins,
                            std::vector<Ref<ExecutionOutputPort>>& completes) {
    for (std::size_t i = 0; i < count; ++i) {
        begins.push_back(node.AddExecutionOutput(Format("Begin {0}", i + 1), false));
        completes.push_back(node.AddExecutionOutput(Format("Complete {0}", i + 1), false));
    }
}

bool IsGameLoading() {
    const Ref<Game> game = Game::instance();
    const Ref<IGameController> controller = game ? game->gameController() : nullptr;
    // No game or no controller counts as not loading, so a sequence does not wait for a load that
    // nobody performs.
    return controller && controller->isLoading();
}

void StopSpeakerOf(const LoadedDialogueLine& line) {
    if (const Ref<IDialogueService> service = DialogueServiceNow())
        service->StopSpeaker(line.character().characterReferenceName());
}

void StopSpeakerOf(const DialogueLineReference& line) {
    const Ref<IDialogueService> service = DialogueServiceNow();
    if (!service)
        return;
    // The callback captures nothing, so it does not depend on the node that asked still being
    // there when the line arrives.
    service->GetLine(line, [](const Shared<LoadedDialogueLine>& loaded) {
        if (loaded)
            StopSpeakerOf(*loaded);
    });
}

int RandomIndex(int count) {
    // The callers use the result as an index, so they rule out an empty list before they draw.
    return RandomHelper::GetRandomInt(0, count);
}

Pending<> PlayLine(const DialogueLineReference& line) {
    // Returned before the line has ended, for the caller to yield. Without a service it is
    // completed here, since no callback would ever come to release the caller.
    const Pending<> played;
    if (const Ref<IDialogueService> service = DialogueServiceNow())
        service->PlayDialogue(line, false, played.Callback());
    else
        played.Complete();
    return played;
}

void WarnOfEmptyList(const InternalNode& node) {
    Log::Warning("Cannot select an element from a list of size 0.", ScriptOf(node));
}

// Without a service this takes the same path as a line that did not load, so the waiting routine
// sees `started` and `failed` in both cases.
void LineRun::Request(const DialogueLineReference& line, Action<> onComplete) {
    const Ref<IDialogueService> service = DialogueServiceNow();
    if (!service) {
        OnLineLoaded(line, nullptr, std::move(onComplete));
        return;
    }
    service->GetLine(line, Bind(this, [this, line, onComplete](const Shared<LoadedDialogueLine>& loaded) {
                         OnLineLoaded(line, loaded, onComplete);
                     }));
}

void LineRun::OnLineLoaded(const DialogueLineReference& line, const Shared<LoadedDialogueLine>& loaded,
                           Action<> onComplete) {
    // Set before the failure check, because `IEWaitForStart` watches this flag alone. If it were
    // set only on success, a line that failed to load would hold the sequence forever.
    started = true;
    const Ref<IDialogueService> service = DialogueServiceNow();
    // `onComplete` is not fired on this path; the sequence sees `failed` and drops the run from
    // its playing lines itself.
    if (!loaded || !service) {
        Log::Error("An error occured loading the dialogue package.");
        failed = true;
        return;
    }
    loadedLine = loaded;
    _waitStrategy = loaded->GetComponentData<WaitStrategyDialogueObjectData>();
    _ignorePause = dynamic_cast<IgnorePauseWaitStrategy*>(_waitStrategy) != nullptr;
    // The start must come from the clock that suits the strategy: unscaled time when it ignores
    // the pause, scaled time otherwise. A start from one clock compared with the other would give
    // a wrong elapsed time.
    startTime = _ignorePause ? Time::unscaledTime() : Time::time();
    // `finished` is set before `onComplete` fires, so that whatever it calls already finds the
    // line finished.
    service->PlayDialogue(line, _ignorePause, Bind(this, [this, onComplete] {
                              finished = true;
                              ActionHelper::FireAction(onComplete);
                          }));
}

// `finished` does not decide the answer here but is handed to the strategy, which weighs it with
// the start time. A line that never loaded is over at once.
bool LineRun::IsOver(const DialogueLineReference& line, bool softlyInterrupted) const {
    if (!loadedLine)
        return true;
    if (_waitStrategy) {
        return softlyInterrupted ? _waitStrategy->SoftInterruptWaitStrategy(startTime, *loadedLine, line, finished)
                                 : _waitStrategy->NormalWaitStrategy(startTime, *loadedLine, line, finished);
    }
    // If the service has gone while the line played, there is nobody left to ask, and the sequence
    // moves on.
    const Ref<IDialogueService> service = DialogueServiceNow();
    if (!service)
        return true;
    return softlyInterrupted ? service->SoftInterruptWaitStrategy(startTime, *loadedLine, line, finished)
                             : service->NormalWaitStrategy(startTime, *loadedLine, line, finished);
}

// Takes its own share of the run, which keeps it alive while this routine is suspended.
Routine IEWaitForStart(Shared<LineRun> run) {
    float interval = 0;
    float total = 0;
    while (!run->started) {
        co_yield NextFrame{};
        interval += Time::deltaTime();
        // The comparison is strict, and subtracting instead of resetting keeps the overshoot: an
        // interval of 10.25 warns and leaves 0.25 towards the next warning.
        if (interval > kStartWarningInterval) {
            total += interval;
            interval -= kStartWarningInterval;
            Log::Warning(
                Format("PlayDialogueLines node has been waiting for {0} seconds for a line to start playing.", total));
        }
    }
}

} // namespace DialogueLineNodes

DESCRIBE(DialogueLineNodes::LineRun) {}

namespace DialogueChoiceNodes {

// Without a manager the selection is answered with null, which the choice node treats as no
// answer: it fires "Silent" and completes.
void ShowChoice(const BaseDialogueChoiceReference& choice,
                Action<const Shared<LoadedDialogueOption>&> onMadeSelection) {
    if (const Ref<ChoiceManager> manager = ChoiceManagerNow())
        manager->ShowDialogueChoice(choice, std::move(onMadeSelection));
    else
        ActionHelper::FireAction(onMadeSelection, nullptr);
}

// Called once what ran from "Idle" has been interrupted, and before the port for the selection
// fires.
void EndChoice(const std::string& choiceId) {
    if (const Ref<ChoiceManager> manager = ChoiceManagerNow())
        manager->EndChoice(choiceId);
}

void InterruptChoice(const std::string& choiceId) {
    if (const Ref<ChoiceManager> manager = ChoiceManagerNow())
        manager->InterruptCurrentChoice(choiceId);
}

// A null answer makes the node report the missing choice and fire "Silent", so the graph goes on
// without a service too.
void GetChoice(const BaseDialogueChoiceReference& choice, Action<const Shared<LoadedDialogueChoice>&> callback) {
    if (const Ref<IDialogueService> service = DialogueServiceNow())
        service->GetChoice(choice.dialoguePackageCode(), choice.choiceId(), std::move(callback));
    else
        ActionHelper::FireAction(callback, nullptr);
}

// The header only declares the loaded types, so the templates there reach their members through
// this function and `IdOf`.
bool InterruptsImmediately(const LoadedDialogueChoice& choice) {
    return choice.immediateInterrupt();
}

// The reference points into the option, so the caller must hold its share for as long as it uses
// the id.
const std::string& IdOf(const LoadedDialogueOption& option) {
    return option.id();
}

void ReportMissingChoice(const InternalNode& node, const BaseDialogueChoiceReference& choice) {
    Log::Error(Format("Could not load the dialogue choice {0} of package {1}.", choice.choiceId(),
                      choice.dialoguePackageCode()),
               ScriptOf(node));
}

} // namespace DialogueChoiceNodes
} // namespace BrindleTools
