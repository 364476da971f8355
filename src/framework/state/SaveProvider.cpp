/*
 * Queues save, load and delete requests and runs them one at a time. A public call claims a
 * request from its pool, fills it and queues it. The update takes the oldest once nothing else
 * runs, the scenes are idle and the shared saving resource is claimed. The request then calls the
 * back end, whose answer fires the caller's callback, releases the resource and returns the
 * request to its pool. Since the next request waits for that, a back end has to answer each one.
 */
#include "framework/state/SaveProvider.h"

#include "engine/core/Describe.h"
#include "engine/platform/Files.h"
#include "framework/instancing/BrindleToolsResources.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/social/GameLocalUser.h"
#include "framework/state/GameData.h"

#include <algorithm>

namespace BrindleTools {

class SaveProvider::BaseRequest : public Object {
    REFLECTED(BaseRequest, Object);

public:
    enum class RequestType { Save, Load, Delete };

    Shared<GameLocalUser> user;
    std::string saveFileName;
    Shared<GameData> saveData;

    virtual RequestType requestType() const = 0;
    /// Ends with the provider's `CompleteCurrentRequest`, now or later. Only a save can be synchronous.
    virtual void Execute(SaveProvider& provider, bool asyncSave) = 0;
    virtual void SignalDuplicateRequest() = 0;
    // Each kind goes back to a pool of its own type, which the provider cannot tell from a
    // BaseRequest.
    virtual void Return(SaveProvider& provider) = 0;
};

/// A request whose answer is a `Result`.
template <class Result, class ResultType>
class SaveProvider::Request : public BaseRequest {
    REFLECTED_TEMPLATE(Request, BaseRequest) {}

public:
    using Callback = Action<const Result&>;

    Callback callback;

    // Wraps the caller's callback in an answer that also completes the request, then starts the
    // work. The callback is moved out first, so the pooled object keeps none.
    void Execute(SaveProvider& provider, bool asyncSave) final {
        // The answer has a flag of its own, because a late one finds this object in its pool, or in use again.
        const Callback answer = Bind(&provider, [&provider, callback = std::exchange(callback, {}),
                                                 hasAnswered = false](const Result& result) mutable {
            if (std::exchange(hasAnswered, true))
                return;
            // The callback runs while this request is still the current one, so a SaveSync made
            // from within it is queued and not run on the spot.
            ActionHelper::FireAction(callback, result);
            provider.CompleteCurrentRequest();
        });
        Attempt(answer, [&] { Start(provider, answer, asyncSave); });
    }

    // Fires the callback but does not complete the request, which is left to Run.
    void SignalDuplicateRequest() final {
        ActionHelper::FireAction(std::exchange(callback, {}), Result(ResultType::Duplicate, {}, {}));
    }

protected:
    virtual void Start(SaveProvider& provider, const Callback& answer, bool asyncSave) = 0;

    /// What `work` throws is its answer, so that the one who is told of the failure tells of it once, with the reason.
    static void Attempt(const Callback& answer, const auto& work) {
        try {
            work();
        } catch (const FileError& error) {
            // Handled apart from other exceptions to keep the system code. The branch below leaves
            // the error code at its default "0".
            answer(Result(ResultType::UnknownFailure, error.what(), ToText(error.systemCode)));
        } catch (const std::exception& exception) {
            answer(Result(ResultType::UnknownFailure, exception.what()));
        }
    }
};

class SaveProvider::SaveRequest final : public Request<SaveOperationResult, SaveOperationResultType> {
    REFLECTED(SaveRequest, Request);

public:
    RequestType requestType() const override { return RequestType::Save; }

    void Return(SaveProvider& provider) override {
        // Drops the game data, so that a request waiting in the pool does not hold on to it.
        saveData = nullptr;
        provider._savePool.Return(this);
    }

private:
    // Copies first when debugging is enabled, then stores. The user, name and tree are captured by
    // value, so the second step does not depend on the request object.
    void Start(SaveProvider& provider, const Callback& answer, bool asyncSave) override {
        const auto store = asyncSave ? &SaveProvider::SaveInternal : &SaveProvider::SaveInternalSync;
        // When the copy fails, the save is not written: it would replace the only good copy of what was there.
        const SaveCallback save = Bind(&provider, [&provider, store, answer, user = user, name = saveFileName,
                                                   tree = saveData](const SaveOperationResult& copied) {
            if (copied.isError())
                answer(copied);
            else
                Attempt(answer, [&] { (provider.*store)(user.Get(), name, tree, answer); });
        });
        // The copy of "slot1" is named "previous_slot1". With debugging off there is no copy, and
        // a ready-made success goes straight on to the store.
        if (Game::instance()->services()->GetDebugService()->isDebugEnabled())
            provider.CopyInternal(user.Get(), saveFileName, "previous_" + saveFileName, save);
        else
            save(SaveOperationResult(SaveOperationResultType::Success));
    }
};

class SaveProvider::LoadRequest final : public Request<LoadOperationResult, LoadOperationResultType> {
    REFLECTED(LoadRequest, Request);

public:
    RequestType requestType() const override { return RequestType::Load; }
    void Return(SaveProvider& provider) override { provider._loadPool.Return(this); }

private:
    // The flag goes unused: a load started from SaveSync runs like any other.
    void Start(SaveProvider& provider, const Callback& answer, bool) override {
        provider.LoadInternal(user.Get(), saveFileName, answer);
    }
};

class SaveProvider::DeleteRequest final : public Request<DeleteOperationResult, DeleteOperationResultType> {
    REFLECTED(DeleteRequest, Request);

public:
    RequestType requestType() const override { return RequestType::Delete; }
    void Return(SaveProvider& provider) override { provider._deletePool.Return(this); }

private:
    void Start(SaveProvider& provider, const Callback& answer, bool) override {
        provider.DeleteInternal(user.Get(), saveFileName, answer);
    }
};

DESCRIBE(SaveProvider) {}
DESCRIBE(SaveProvider::BaseRequest) {}
DESCRIBE(SaveProvider::SaveRequest) {}
DESCRIBE(SaveProvider::LoadRequest) {}
DESCRIBE(SaveProvider::DeleteRequest) {}

SaveProvider::SaveProvider() : _savePool(kPoolCapacity), _loadPool(kPoolCapacity), _deletePool(kPoolCapacity) {}

SaveProvider::~SaveProvider() = default;

void SaveProvider::Initialize(Action<bool> onComplete) {
    // Hooked up before the back end is initialized, and kept when that fails. Requests still wait
    // for the scene loading service.
    Game::instance()->gameController()->onUpdate.Add(Bind(this, [this](float) { Update(true); }));
    InitializeInternal([onComplete](bool success) {
        if (!success)
            Log::Error("Could not initialize the save manager.");
        ActionHelper::FireAction(onComplete, success);
    });
}

void SaveProvider::Save(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                        SaveCallback callback) {
    SaveRequest& request = *_savePool.Claim();
    request.saveData = std::move(saveData);
    request.callback = std::move(callback);
    Enqueue(request, std::move(user), std::move(saveFileName));
}

void SaveProvider::SaveSync(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                            SaveCallback callback) {
    Save(std::move(user), std::move(saveFileName), std::move(saveData), std::move(callback));
    // Runs the queue from its front, so older requests go first. If an older load does not answer
    // at once, this save stays queued and a later update runs it as an asynchronous one.
    Update(false);
}

void SaveProvider::Load(Shared<GameLocalUser> user, std::string saveFileName, LoadCallback callback) {
    LoadRequest& request = *_loadPool.Claim();
    request.callback = std::move(callback);
    Enqueue(request, std::move(user), std::move(saveFileName));
}

void SaveProvider::Delete(Shared<GameLocalUser> user, std::string saveFileName, DeleteCallback callback) {
    DeleteRequest& request = *_deletePool.Claim();
    request.callback = std::move(callback);
    Enqueue(request, std::move(user), std::move(saveFileName));
}

void SaveProvider::Copy(const GameLocalUser* user, const std::string& saveFileName, const std::string& targetFileName,
                        SaveCallback callback) {
    CopyInternal(user, saveFileName, targetFileName, std::move(callback));
}

// The running request has already left the queue, so both places are checked. Whatever is not a
// load counts as a write.
bool SaveProvider::hasPendingWrites() const {
    const auto isWrite = [](const Ref<BaseRequest>& request) {
        return request && request->requestType() != BaseRequest::RequestType::Load;
    };
    return isWrite(_currentRequest) || std::ranges::any_of(_requests, isWrite);
}

void SaveProvider::InitializeInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

// On a queued save, Attempt catches this and turns it into an UnknownFailure answer.
void SaveProvider::SaveInternalSync(const GameLocalUser*, const std::string&, const Shared<GameData>&, SaveCallback) {
    throw InvalidOperation(Format("{0} does not implement synchronous saves.", runtimeType().name()));
}

// Success by default, so that a back end without copying can still save while debugging is
// enabled.
void SaveProvider::CopyInternal(const GameLocalUser*, const std::string&, const std::string&, SaveCallback callback) {
    ActionHelper::FireAction(callback, SaveOperationResult(SaveOperationResultType::Success));
}

void SaveProvider::Enqueue(BaseRequest& request, Shared<GameLocalUser> user, std::string saveFileName) {
    request.user = std::move(user);
    request.saveFileName = std::move(saveFileName);
    _requests.emplace_back(request);
}

// Takes at most as many requests as were queued at the start: with three waiting and one more
// added by a callback, the fourth is left over. A request that has not answered yet ends the pass
// on the next turn.
void SaveProvider::Update(bool asyncSave) {
    // What an answer asks for waits for the next pass, so that a caller who retries at once cannot hold the frame.
    for (std::size_t left = _requests.size(); left > 0 && !_requests.empty(); --left) {
        // The resource is claimed last, so it is not held when one of the other tests fails.
        // CompleteCurrentRequest releases it.
        if (_currentRequest || !AreScenesIdle() || !BrindleToolsResources::ClaimSavingAndLoadingResource())
            return;
        _currentRequest = _requests.front();
        // The request must leave the queue before Run, or IsSuperseded would find the request
        // itself and call it a duplicate.
        _requests.pop_front();
        Run(*_currentRequest, asyncSave);
    }
}

bool SaveProvider::AreScenesIdle() const {
    // Without a service this is false, which keeps the whole queue waiting.
    return _sceneLoadingService && !_sceneLoadingService->areScenesProcessing() &&
           Game::instance()->bwBehaviourRegistry()->AreAllScenesReadyToBegin();
}

// With saves of "slot1", "slot2" and "slot1" queued, the first is superseded and the other two
// run. A delete does not supersede a save of the same name.
bool SaveProvider::IsSuperseded(const BaseRequest& request) const {
    return std::ranges::any_of(_requests, [&](const Ref<BaseRequest>& later) {
        return later->requestType() == request.requestType() && later->saveFileName == request.saveFileName;
    });
}

void SaveProvider::Run(BaseRequest& request, bool asyncSave) {
    if (IsSuperseded(request)) {
        request.SignalDuplicateRequest();
        // No back end will answer for a duplicate, so the resource and the current place are given
        // up here.
        CompleteCurrentRequest();
    } else {
        request.Execute(*this, asyncSave);
    }
}

// Must run once for each request that Update takes up. It clears the current request before
// returning it to the pool, so a second call would find null.
void SaveProvider::CompleteCurrentRequest() {
    BrindleToolsResources::ReleaseSavingAndLoadingResource();
    std::exchange(_currentRequest, nullptr)->Return(*this);
}

} // namespace BrindleTools
