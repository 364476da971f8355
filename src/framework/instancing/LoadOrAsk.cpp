/*
 * Repeats a load in a coroutine that waits in turn for the read, the question and the deletion. A
 * usable or absent file ends it at once; a failure first gives way to what other loads have asked
 * or settled, and only then asks. Each exit completes `outcome` once, just before `co_return`.
 */
#include "framework/instancing/LoadOrAsk.h"

#include "framework/instancing/ISaveService.h"

namespace BrindleTools::LoadOrAsk {

Routine IELoad(Ref<ISaveService> saves, Shared<GameLocalUser> user, std::string fileName, Question question,
               Pending<Outcome> outcome) {
    // Once this load has asked, the question that is open is its own.
    bool hasAsked = false;
    while (true) {
        // Taken anew before each read. If it is 2 here and 3 after the failure, the result may
        // predate that answer, and the file is read again.
        const int settledBefore = question.settledQuestions ? question.settledQuestions() : 0;
        const Pending<LoadOperationResult> loaded;
        saves->Load(user, fileName, loaded.Callback());
        co_yield loaded;
        LoadOperationResult result = *loaded;
        // A later load of the same file took its place, and this one reads what that leaves.
        if (result.loadResult == LoadOperationResultType::Duplicate)
            continue;
        if (result.isEmpty()) {
            outcome.Complete({std::move(result), std::nullopt});
            co_return;
        }
        if (result.loadResult == LoadOperationResultType::Success) {
            const std::optional<std::string> fault =
                question.findFault && result.data ? question.findFault(*result.data) : std::nullopt;
            if (!fault) {
                outcome.Complete({std::move(result), std::nullopt});
                co_return;
            }
            // From here a file with a fault is treated like one that could not be read, and the
            // fault travels on in the result.
            result = LoadOperationResult(LoadOperationResultType::CorruptedData, *fault);
        }

        if (const std::optional<Pending<LoadErrorAnswer>> open =
                question.findOpenQuestion && !hasAsked ? question.findOpenQuestion() : std::nullopt) {
            co_yield *open;
            continue;
        }
        if (!hasAsked && question.settledQuestions && question.settledQuestions() != settledBefore)
            continue;
        if (!hasAsked && question.isKeptFor && question.isKeptFor(result)) {
            outcome.Complete({std::move(result), LoadErrorAnswer::Keep});
            co_return;
        }
        // Switches off the three checks above, so a retry that fails again asks again.
        hasAsked = true;
        result.LogError();
        const Pending<LoadErrorAnswer> answer;
        question.ask(result, answer.Callback());
        co_yield answer;
        LoadErrorAnswer settled = *answer;
        if (settled == LoadErrorAnswer::Delete) {
            const Pending<DeleteOperationResult> deleted;
            saves->Delete(user, fileName, deleted.Callback());
            co_yield deleted;
            if (deleted->isError()) {
                deleted->LogError();
                // The failed deletion is only logged; the result stays the failure of the load.
                settled = question.undeleted;
            }
        }
        if (settled != LoadErrorAnswer::Retry) {
            outcome.Complete({std::move(result), settled});
            co_return;
        }
    }
}

} // namespace BrindleTools::LoadOrAsk
