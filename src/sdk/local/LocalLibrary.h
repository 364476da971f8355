#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/OrderedMap.h"
#include "sdk/local/LocalServices.h"

#include <mutex>

namespace Vantle {

/// Stands in for the publisher's Java library on the desktop, so that the same bridge code runs as on a phone. It
/// answers from the service thread, in order, out of files in the data folder. docs/SDK.md has the details.
class LocalLibrary final : public ForeignRuntime {
    REFLECTED(LocalLibrary, ForeignRuntime);

public:
    /// Before `Frame::Start`. The library then lasts until shutdown.
    static LocalLibrary& Install(std::string applicationVersion = "unversioned");

    ForeignValue Construct(std::string_view className, const ForeignArguments& arguments) override;
    ForeignValue StaticField(std::string_view className, std::string_view name) override;

    // The rest plays the publisher's side, from any thread. Methods go by their Java names, such as "writeBlob".

    /// Every call with its arguments, the callback aside, on the calling thread.
    ConcurrentEvent<const std::string&, const ForeignArguments&> onCall;

    /// Has the next calls of `method` do nothing and give `answer`: a request's result, or the return value.
    /// It replaces what was arranged for that method before, so 0 `times` restores it.
    void AnswerNext(const std::string& method, ForeignValue answer, int times = 1);
    /// The same with an error of `ErrorCodes`.
    void FailNext(const std::string& method, int code, int times = 1);

    /// Makes requests wait, neither carried out nor answered, until they are released. Whoever blocks on one
    /// meanwhile needs another thread to do that.
    void HoldRequests();
    void ReleaseRequests();

    /// Gives the slot a server's copy with these bytes. It is in conflict until that is resolved, restarts included.
    static void MakeConflict(const std::string& slot, std::string_view remoteBytes);

    void PushProfileEvent(const std::string& eventId, const std::string& eventMsg);
    void PushSocialEvent(const std::string& eventId, const std::string& eventMsg);
    void PushCrashReporterConfig(bool isInForeground, bool isAttachmentEnabled);

private:
    struct Arrangement {
        ForeignValue answer;
        int times = 0;
    };

    explicit LocalLibrary(std::string applicationVersion) : _applicationVersion(std::move(applicationVersion)) {}

    /// The operations that keep or need the library's own state.
    Local::Operations SessionOperations();
    ForeignValue CrashReporterConfig(bool isInForeground, bool isAttachmentEnabled) const;

    ForeignValue Dispatch(const Local::Operation& operation, ForeignArguments arguments);
    std::optional<ForeignValue> TakeArrangedAnswer(const std::string& method);
    void Submit(std::function<void()> request);
    /// Calls a method of the registered `listener` from the service thread.
    void Push(const ForeignValue& listener, std::string method, ForeignValue argument);

    const std::string _applicationVersion;

    std::mutex _mutex;
    ForeignValue _eventListener;
    ForeignValue _configListener;
    OrderedMap<std::string, Arrangement> _arrangements;
    /// None while requests are not being held.
    std::optional<std::vector<std::function<void()>>> _heldRequests;
};

} // namespace Vantle
