#pragma once

#include "framework/core/Pool.h"
#include "framework/social/SocialTypes.h"
#include "framework/state/SaveResults.h"

#include <deque>

namespace BrindleTools {

class ISceneLoadingService;

/// The base of every save back end. It queues the requests and runs one at a time, from the controller's update and
/// never while scenes load. A request with a later one of its kind and name behind it is answered `Duplicate` and not
/// run. Main thread only.
class SaveProvider : public Object {
    REFLECTED(SaveProvider, Object);

public:
    ~SaveProvider() override;

    void Initialize(Action<bool> onComplete);
    /// No request runs before this.
    void SetSceneLoadingService(Ref<ISceneLoadingService> service) { _sceneLoadingService = service; }

    void Save(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData, SaveCallback callback);
    /// Queues the save and runs the queue at once. If something is in its way, it is left to a later frame.
    void SaveSync(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                  SaveCallback callback);
    void Load(Shared<GameLocalUser> user, std::string saveFileName, LoadCallback callback);
    void Delete(Shared<GameLocalUser> user, std::string saveFileName, DeleteCallback callback);
    /// At once, past the queue. A save that is not there is no failure: there is nothing to copy.
    void Copy(const GameLocalUser* user, const std::string& saveFileName, const std::string& targetFileName,
              SaveCallback callback);

    /// Whether a save or a delete is waiting or running.
    bool hasPendingWrites() const;

protected:
    SaveProvider();

    /// A back end calls each callback once, on the main thread. One that throws instead has answered `UnknownFailure`,
    /// with what it threw as the reason.
    virtual void InitializeInternal(Action<bool> onComplete);
    virtual void SaveInternal(const GameLocalUser* user, const std::string& saveFileName,
                              const Shared<GameData>& saveData, SaveCallback callback) = 0;
    /// Answers before it returns. Throws `InvalidOperation` unless it is overridden.
    virtual void SaveInternalSync(const GameLocalUser* user, const std::string& saveFileName,
                                  const Shared<GameData>& saveData, SaveCallback callback);
    virtual void LoadInternal(const GameLocalUser* user, const std::string& saveFileName, LoadCallback callback) = 0;
    virtual void DeleteInternal(const GameLocalUser* user, const std::string& saveFileName,
                                DeleteCallback callback) = 0;
    virtual void CopyInternal(const GameLocalUser* user, const std::string& saveFileName,
                              const std::string& targetFileName, SaveCallback callback);

private:
    class BaseRequest;
    template <class Result, class ResultType>
    class Request;
    class SaveRequest;
    class LoadRequest;
    class DeleteRequest;

    static constexpr int kPoolCapacity = 10;

    void Enqueue(BaseRequest& request, Shared<GameLocalUser> user, std::string saveFileName);
    void Update(bool asyncSave);
    bool AreScenesIdle() const;
    bool IsSuperseded(const BaseRequest& request) const;
    void Run(BaseRequest& request, bool asyncSave);
    void CompleteCurrentRequest();

    Pool<SaveRequest> _savePool;
    Pool<LoadRequest> _loadPool;
    Pool<DeleteRequest> _deletePool;
    /// The oldest first.
    std::deque<Ref<BaseRequest>> _requests;
    Ref<BaseRequest> _currentRequest;
    Ref<ISceneLoadingService> _sceneLoadingService;
};

} // namespace BrindleTools
