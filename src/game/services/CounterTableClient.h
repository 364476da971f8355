#pragma once

#include "engine/core/Json.h"
#include "engine/core/Tasks.h"
#include "engine/platform/RequestSigning.h"
#include "game/Prelude.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace Tarn::DataBridge {

/// What a cloud service answered instead of a result, or why none came. Its text holds no credential.
struct CloudServiceError : Exception {
    using Exception::Exception;
};

/// Continues `task` with `next`, which returns a task of its own, and answers what that one answers. An exception
/// of either fails the result.
template <class T, class Next>
auto ContinueWith(const Task<T>& task, Next next) {
    using Result = std::invoke_result_t<Next&, const Task<T>&>;
    using Value = decltype(std::declval<Result>().Get());
    using Stored = std::remove_cvref_t<Value>;
    const TaskSource<Stored> source;
    task.Then([source, next = std::move(next)](const Task<T>& done) mutable {
        try {
            next(done).Then([source](const Result& inner) {
                if (inner.isFailed())
                    source.Fail(inner.error());
                else if constexpr (std::is_void_v<Stored>)
                    source.Complete();
                else
                    source.Complete(inner.Get());
            });
        } catch (...) {
            source.Fail(std::current_exception());
        }
    });
    return source.task();
}

/// Temporary keys for an identity of an identity pool, asked for when a request first needs them and again shortly
/// before they expire. Callers that ask at once share one fetch. Any thread may use it.
class IdentityPoolCredentials final : public Object {
    REFLECTED(IdentityPoolCredentials, Object);

public:
    IdentityPoolCredentials(std::string identityPoolId, std::string endpoint, double timeoutSeconds);

    /// Fails with a `CloudServiceError`.
    Task<Http::SigningKeys> GetKeys();

private:
    using Clock = std::chrono::system_clock;

    Task<Http::SigningKeys> Fetch();
    /// One call of the identity service, which takes no signature.
    Task<Json> Call(std::string_view operation, const Json& body) const;

    const std::string _identityPoolId;
    const std::string _endpoint;
    const double _timeoutSeconds;

    std::mutex _mutex;
    std::optional<Task<Http::SigningKeys>> _fetch;
    Clock::time_point _expiration;
};

/// Signed calls of the database service's JSON protocol. Any thread may use it.
class CounterTableClient final : public Object {
    REFLECTED(CounterTableClient, Object);

public:
    CounterTableClient(Shared<IdentityPoolCredentials> credentials, std::string region, std::string endpoint,
                       double timeoutSeconds);

    /// The answer of `operation`, such as "Scan". Fails with a `CloudServiceError`.
    Task<Json> Call(std::string operation, Json body) const;

private:
    const Shared<IdentityPoolCredentials> _credentials;
    const std::string _region;
    const std::string _endpoint;
    const double _timeoutSeconds;
};

/// The answer of a call of a cloud service's JSON protocol, or the `CloudServiceError` that `response` holds.
/// `service` names it in messages.
Json ReadServiceAnswer(const Http::Response& response, std::string_view service);

} // namespace Tarn::DataBridge
