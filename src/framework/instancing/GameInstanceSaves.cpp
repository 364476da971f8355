// How a game instance is loaded and saved.

#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/LoadOrAsk.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ThreadHelper.h"
#include "framework/state/GameData.h"
#include "framework/state/Saveable.h"

#include <chrono>

namespace BrindleTools {
namespace {

constexpr std::string_view kSaveErrorTag = "save_error";
constexpr std::string_view kLoadErrorTag = "load_error";
constexpr std::chrono::seconds kSavingLockTimeout(30);

IGameSessionController& Session() {
    return *Game::instance()->gameSessionController();
}

} // namespace

/// One save, and everybody who waits for it.
class GameInstance::SaveJob final : public Object {
    REFLECTED(SaveJob, Object);

public:
    SaveJob(std::string saveName, Action<bool> callback)
        : saveName(std::move(saveName)), callbacks{std::move(callback)} {}

    void Pause() {
        _hasPaused = true;
        Session().PauseGameInstance(kSaveErrorTag);
    }

    // The flag is needed because the session resumes whenever no tag is left, even for a tag that
    // was never held. It also lets IESaveGame and FinishSave both call this, the second call doing
    // nothing.
    void Resume() {
        if (std::exchange(_hasPaused, false))
            Session().ResumeGameInstance(kSaveErrorTag);
    }

    /// Only the first answer reaches anybody.
    void Answer(bool success) {
        // The list is emptied before the first callback runs, so a callback that leads back here
        // finds nobody left to answer.
        for (const Action<bool>& callback : std::exchange(callbacks, {}))
            ActionHelper::FireAction(callback, success);
    }

    const std::string saveName;
    std::vector<Action<bool>> callbacks;
    Ref<BWCoroutine> routine;
    // Starts as a failure, so a save whose copy failed, and which therefore never reaches the save
    // service, is not taken for a success.
    SaveOperationResult lastResult{SaveOperationResultType::UnknownFailure};

private:
    bool _hasPaused = false;
};

DESCRIBE(GameInstance::SaveJob) {}

Routine GameInstance::IELoadGame(Action<bool> completeCallback) {
    const Pending<> hasPaused;
    LoadOrAsk::Question question{
        .ask =
            [hasPaused](const LoadOperationResult& result, Action<LoadErrorAnswer> answer) {
                hasPaused.Complete();
                Session().PauseGameInstance(kLoadErrorTag);
                Game::instance()->gameController()->HandleLoadError(result, std::move(answer));
            },
        // The load that follows finds the save again, and asks again.
        .undeleted = LoadErrorAnswer::Retry,
        .findFault = [self = Ref<GameInstance>(this)](const GameData& tree) { return self->FindUnusableRecords(tree); },
    };
    const Pending<LoadOrAsk::Outcome> loaded;
    co_yield LoadOrAsk::IELoad(_saveService, Session().socialPlatformController()->localUser(), _saveFileName,
                               std::move(question), loaded);
    // Only a load that had to ask has set the tag, and only such a load may take it back.
    if (hasPaused.isDone())
        Session().ResumeGameInstance(kLoadErrorTag);
    if (loaded->answer == LoadErrorAnswer::Keep) {
        // A game begun without it would be saved over it.
        _gameInstanceState = GameInstanceStates::Error;
        LogError(
            Format("The save \"{0}\" that could not be loaded is kept as it is, and no game begins.", _saveFileName));
        ActionHelper::FireAction(completeCallback, false);
        co_return;
    }
    // Nothing is stored, or the player has given it up.
    const Shared<GameData> tree = loaded->result.data ? loaded->result.data : GameData::Claim();
    _log->Log("LoadSaveData complete.");
    InitializeWithData(tree, "Could not initialize the loaded game with new data.", std::move(completeCallback));
}

void GameInstance::SaveGame(std::string saveName, Action<bool> callback, bool asyncSave) {
    const auto job = MakeShared<SaveJob>(std::move(saveName), std::move(callback));
    if (const std::string_view refusal = SaveRefusal(); !refusal.empty()) {
        Log::Error(Format("{0}: Cannot save game instance {1} because {2}", debugHeader, job->saveName, refusal));
        job->Answer(false);
        return;
    }
    std::optional<JsonTape> text = CollectSaveText();
    if (!text) {
        job->Answer(false);
        return;
    }

    // An earlier save is stopped only once the new text is in hand, so a refusal or a failed
    // collection above leaves it running.
    const Shared<SaveJob> stopped = StopRunningSave(*job);
    if (asyncSave)
        SaveGameAsync(job, *std::move(text));
    else
        SaveGameSync(job, *text);
    // Last, since those who hear of it may ask for yet another save.
    if (stopped)
        FinishSave(*stopped, false);
}

// The second test protects a save that waits for the player's answer to an error: without it a new
// request would stop that routine in the middle of its question.
std::string_view GameInstance::SaveRefusal() const {
    if (_gameInstanceState == GameInstanceStates::Error)
        return "it is in an error state.";
    if (_isHandlingSaveError)
        return "another save is currently handling a save error. Saving will not be allowed until the error is "
               "handled.";
    if (!_isStateWhole)
        return "it has not finished loading, or has begun to end.";
    return {};
}

std::optional<JsonTape> GameInstance::CollectSaveText() {
    bool isWhole = Guarded(this, [] { Session().CollectSaveData(); });
    _managerLocator->Map([&](IManager& manager) {
        // A failure does not end the round: &= evaluates its right side regardless, so each
        // saveable manager is still asked, and the text is withheld at the end.
        if (auto* saveable = dynamic_cast<ISaveable*>(&manager))
            isWhole &= Guarded(this, [&] { _saveData->AddArray(saveable->ToData(), saveable->key()); });
    });
    // The tree shares the managers' own records, so it is kept before the frame goes on, and written on a worker.
    return isWhole ? _saveData->TryKeepText() : std::nullopt;
}

Shared<GameInstance::SaveJob> GameInstance::StopRunningSave(SaveJob& replacement) {
    // Cleared first, so that FinishSave no longer takes the stopped job for the running one and
    // leaves the entry and error flag of its replacement alone.
    Shared<SaveJob> stopped = std::exchange(_runningSave, nullptr);
    if (!stopped)
        return nullptr;
    AsyncHelper::StopBWCoroutine(stopped->routine, true);
    // With the same name the waiting callbacks move ahead of the new one and hear its result: two
    // callers waiting for "slot" and a third who replaces them get three answers from one store.
    // With another name they stay, and SaveGame answers them with false.
    if (stopped->saveName == replacement.saveName) {
        const std::vector<Action<bool>> waiting = std::exchange(stopped->callbacks, {});
        replacement.callbacks.insert(replacement.callbacks.begin(), waiting.begin(), waiting.end());
    }
    return stopped;
}

// This save does not become _runningSave and offers no retry: a single failure answers false.
void GameInstance::SaveGameSync(const Shared<SaveJob>& job, const JsonTape& text) {
    std::unique_lock lock(_savingLock, kSavingLockTimeout);
    if (!lock) {
        Log::Error("Could not claim mutex within 30 seconds.");
        job->Answer(false);
        return;
    }
    // Parsing the text back gives the service a tree of its own, apart from the records the
    // managers go on changing. The lock covers this copying only, not the storing.
    const LoadOperationResult copy = LoadOperationResult::Parse(GameData::TextOf(text), job->saveName);
    lock.unlock();
    if (!copy.data) {
        Log::Error("Error during synchronous save: " + copy.message.btSystemMessage);
        job->Answer(false);
        return;
    }
    _saveService->SaveSync(_user, job->saveName, copy.data, [job](const SaveOperationResult& result) {
        if (result.isError())
            result.LogError();
        job->Answer(!result.isError());
    });
}

void GameInstance::SaveGameAsync(const Shared<SaveJob>& job, JsonTape text) {
    _runningSave = job;
    // A routine that ends without an answer has thrown.
    const Action<bool> onEnd = [self = Shared<GameInstance>(this), job](bool) { self->FinishSave(*job, false); };
    // When FinishSave has already run for this job, another call through onEnd finds no callbacks,
    // no pause and no matching entry, and changes nothing.
    job->routine = AsyncHelper::StartBWCoroutine(IESaveGame(job, std::move(text)), CoroutineType::Core, onEnd);
    if (!job->routine)
        FinishSave(*job, false);
}

Routine GameInstance::IESaveGame(Shared<SaveJob> job, JsonTape text) {
    const Pending<Shared<GameData>> copy;
    CopySaveData(job->saveName, std::move(text), copy.Callback());
    co_yield copy;
    if (*copy) {
        co_yield AsyncHelper::StartBWCoroutine(IEOnBeforeSaveGame(), CoroutineType::Gameplay);
        co_yield IEStoreWithRetries(job, std::move(*copy));
        job->Resume();
        co_yield AsyncHelper::StartBWCoroutine(IEOnAfterSaveGame(), CoroutineType::Gameplay);
    }
    // Managers hear only of a save that was stored, and before the callers are answered.
    if (job->lastResult.saveResult == SaveOperationResultType::Success)
        _managerLocator->Map(&IManager::OnSaveGameInstance, *this);
    FinishSave(*job, !job->lastResult.isError());
}

void GameInstance::CopySaveData(const std::string& saveName, JsonTape text, Action<Shared<GameData>> callback) {
    // Taken on the calling thread and released in the completion callback, which therefore has to
    // run on this same thread, as a mutex may be unlocked only by its owner. The mutex is
    // recursive, so a replacing save on this thread can lock it again while the stopped save's
    // copy is still under way.
    if (!_savingLock.try_lock_for(kSavingLockTimeout)) {
        Log::Error(Format("Could not claim mutex because thread {0} was holding onto it for more than 30 seconds.",
                          _copySaveDataThreadId));
        callback(nullptr);
        return;
    }
    _copySaveDataThreadId =
        // Shared, since the job is copied on its way to a worker.
        ThreadHelper::Run(
            [text = std::make_shared<const JsonTape>(std::move(text)), saveName] {
                // An empty optional on arrival means the job threw; a parse that failed arrives
                // filled, with a message but no data.
                return std::optional(LoadOperationResult::Parse(GameData::TextOf(*text), saveName));
            },
            [self = Shared<GameInstance>(this), callback](const std::optional<LoadOperationResult>& copy) {
                self->_savingLock.unlock();
                // A job that threw has been logged already.
                if (copy && !copy->data)
                    LogError("Could not copy the save data: " + copy->message.btSystemMessage);
                callback(copy ? copy->data : nullptr);
            },
            "Save Game " + saveName);
}

// Stores the same copy on each try, so a later retry still writes the state from when the save was
// asked for. If the player declines, lastResult holds the last failure, which IESaveGame turns
// into a false answer.
Routine GameInstance::IEStoreWithRetries(Shared<SaveJob> job, Shared<GameData> copy) {
    while (true) {
        const Pending<SaveOperationResult> saved;
        _saveService->Save(_user, job->saveName, copy, saved.Callback());
        co_yield saved;
        job->lastResult = *saved;
        if (!saved->isError())
            co_return;

        saved->LogError();
        // Set before the pause, so that a save requested by whatever reacts to the pause is
        // refused instead of stopping this one.
        _isHandlingSaveError = true;
        job->Pause();
        const Pending<bool> retry;
        Game::instance()->gameController()->HandleSaveError(*saved, Bind(this, [this, retry](bool shouldRetry) {
            _isHandlingSaveError = false;
            retry.Complete(shouldRetry);
        }));
        co_yield retry;
        if (!*retry)
            co_return;
    }
}

void GameInstance::FinishSave(SaveJob& job, bool success) {
    // Only the running job may clear these; a stopped one can arrive here after its replacement
    // has taken the entry. They are cleared before the answer, so a callback may ask for the next
    // save.
    if (_runningSave == &job) {
        _runningSave = nullptr;
        _isHandlingSaveError = false;
    }
    job.Resume();
    job.Answer(success);
}

} // namespace BrindleTools
