/*
 * Turns a database operation into a signed HTTP request and hands back the JSON object it answers.
 * A call first asks the credentials for keys, which come from the last fetch or from two chained
 * calls of the identity service, and then signs and sends. The responses of both services go
 * through one reader, so a refusal or a missing answer reaches the caller as a failed task with a
 * readable message. The current fetch and its expiry are the state that threads share, and one
 * mutex guards both.
 */
#include "game/services/CounterTableClient.h"

#include <algorithm>
#include <cmath>

namespace Tarn::DataBridge {
namespace {

/// Keys this close to their expiry are fetched again.
constexpr auto kExpiryMargin = std::chrono::minutes(5);

// Keeps what follows the last '#': "a.b#ThrottlingException" gives "ThrottlingException". Without
// a '#', `rfind` gives npos, npos + 1 wraps to 0 and the whole text stays. The view points into
// `answer`, which must outlive it.
std::string_view ErrorName(const Json& answer) {
    const Json* type = answer.Find("__type");
    if (!type || !type->isString())
        return {};
    const std::string_view name = type->AsString();
    return name.substr(name.rfind('#') + 1);
}

// Both spellings of the field are tried, and the first that holds a string wins, even an empty
// one.
std::string ErrorMessage(const Json& answer) {
    for (const std::string_view field : {"message", "Message"}) {
        if (const Json* message = answer.Find(field); message && message->isString())
            return message->AsString();
    }
    return {};
}

// The result refers into `object`, so it must not outlive it. An empty string counts as missing,
// and the message names `what`, not the value found.
const std::string& StringIn(const Json& object, std::string_view name, std::string_view what) {
    const Json* value = object.Find(name);
    if (!value || !value->isString() || value->AsString().empty())
        throw CloudServiceError(Format("The identity service's answer has no {0}.", what));
    return value->AsString();
}

} // namespace

DESCRIBE(IdentityPoolCredentials) {}
DESCRIBE(CounterTableClient) {}

Json ReadServiceAnswer(const Http::Response& response, std::string_view service) {
    if (!response.isAnswered())
        throw CloudServiceError(Format("The {0} service did not answer. {1}", service, response.error));
    const std::optional<Json> answer = Json::TryParse(response.body);
    // A success status is not enough: HTTP 200 with an empty body or a JSON array also throws, so
    // callers can look up fields at once.
    if (response.isSuccess()) {
        if (!answer || !answer->isObject())
            throw CloudServiceError(Format("The {0} service's answer is not the JSON expected.", service));
        return *answer;
    }
    // Name and message may each be absent: both give "Name: text (HTTP 400)", a name alone "Name
    // (HTTP 400)". With neither, or a body that is no JSON object, the bare status below is
    // reported.
    if (answer && answer->isObject()) {
        const std::string_view name = ErrorName(*answer);
        const std::string message = ErrorMessage(*answer);
        if (!name.empty() || !message.empty()) {
            throw CloudServiceError(Format("{0}{1}{2} (HTTP {3})", name, name.empty() || message.empty() ? "" : ": ",
                                           message, response.status));
        }
    }
    throw CloudServiceError(Format("The {0} service answered with HTTP {1}.", service, response.status));
}

IdentityPoolCredentials::IdentityPoolCredentials(std::string identityPoolId, std::string endpoint,
                                                 double timeoutSeconds)
    : _identityPoolId(std::move(identityPoolId)), _endpoint(std::move(endpoint)), _timeoutSeconds(timeoutSeconds) {}

Task<Http::SigningKeys> IdentityPoolCredentials::GetKeys() {
    const std::scoped_lock lock(_mutex);
    // A fetch under way is not stale, whatever `_expiration` says, as that still belongs to the
    // keys before it. A failed one is, so the next caller tries again. Keys that expire at 12:00
    // are handed out until just before 11:55.
    const bool isStale =
        _fetch && _fetch->isDone() && (_fetch->isFailed() || Clock::now() + kExpiryMargin >= _expiration);
    if (!_fetch || isStale)
        _fetch = Fetch();
    return *_fetch;
}

Task<Json> IdentityPoolCredentials::Call(std::string_view operation, const Json& body) const {
    // Connecting gets at most 5 seconds of the whole timeout: a timeout of 10 gives 5, one of 3
    // gives 3.
    Http::Request request{.url = _endpoint,
                          .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                                      {"X-Amz-Target", "AWSCognitoIdentityService." + std::string(operation)}},
                          .body = body.ToString(),
                          .timeoutSeconds = _timeoutSeconds,
                          .connectTimeoutSeconds = std::min(_timeoutSeconds, 5.0)};
    return Http::Send(std::move(request)).Then([](const Task<Http::Response>& done) {
        return ReadServiceAnswer(done.Get(), "identity");
    });
}

// Two calls in a row: the first gives the identity's id, the second trades it for keys. Both
// continuations hold `self`, so the object lives until the answers are in, even if its owner lets
// go.
Task<Http::SigningKeys> IdentityPoolCredentials::Fetch() {
    const Shared<IdentityPoolCredentials> self(this);
    const Task<Json> identity = Call("GetId", Json::Object({{"IdentityPoolId", _identityPoolId}}));
    const Task<Json> credentials = ContinueWith(identity, [self](const Task<Json>& done) {
        const std::string& id = StringIn(done.Get(), "IdentityId", "identity");
        return self->Call("GetCredentialsForIdentity", Json::Object({{"IdentityId", id}}));
    });
    return credentials.Then([self](const Task<Json>& done) {
        const Json& answer = done.Get();
        const Json& keys = answer["Credentials"];
        Http::SigningKeys signing{.accessKeyId = StringIn(keys, "AccessKeyId", "access key"),
                                  .secretKey = StringIn(keys, "SecretKey", "secret key"),
                                  .sessionToken = StringIn(keys, "SessionToken", "session token")};
        const Json& expiration = keys["Expiration"];
        // Infinity and NaN must go before the clamp below: NaN passes through `std::clamp`
        // unchanged and has no valid conversion to clock ticks.
        if (!expiration.isNumber() || !std::isfinite(expiration.AsDouble()))
            throw CloudServiceError("The identity service's answer has no expiry.");
        // The clock counts nanoseconds in 64 bits, so it reaches only to the 2260s: a later expiry is held there.
        constexpr double kLatestExpiry = 9e9;
        // Stored before the task completes, so whoever sees the fetch done reads the expiry of
        // these very keys.
        const std::scoped_lock lock(self->_mutex);
        // 9e9 seconds are 9e18 nanoseconds, just under the 64-bit limit of about 9.22e18. A
        // negative expiry becomes 0, which is 1970, and the keys are stale at once.
        self->_expiration = Clock::time_point(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(std::clamp(expiration.AsDouble(), 0.0, kLatestExpiry))));
        return signing;
    });
}

CounterTableClient::CounterTableClient(Shared<IdentityPoolCredentials> credentials, std::string region,
                                       std::string endpoint, double timeoutSeconds)
    : _credentials(std::move(credentials)),
      _region(std::move(region)),
      _endpoint(std::move(endpoint)),
      _timeoutSeconds(timeoutSeconds) {}

// The continuation may run after this client is gone, so it takes copies of the region, endpoint
// and timeout instead of `this`.
Task<Json> CounterTableClient::Call(std::string operation, Json body) const {
    return ContinueWith(_credentials->GetKeys(), [operation = std::move(operation), body = std::move(body),
                                                  region = _region, endpoint = _endpoint,
                                                  timeout = _timeoutSeconds](const Task<Http::SigningKeys>& keys) {
        Http::Request request{.url = endpoint,
                              .headers = {{"Content-Type", "application/x-amz-json-1.0"},
                                          {"X-Amz-Target", "DynamoDB_20120810." + operation}},
                              .body = body.ToString(),
                              .timeoutSeconds = timeout,
                              .connectTimeoutSeconds = std::min(timeout, 5.0)};
        // Signing comes last because the signature covers the request's content: a header or body
        // changed after it would be refused. The time is read here, after any wait for keys. If
        // the keys failed, `Get` throws and nothing is sent.
        Http::SignVersion4(request, keys.Get(), region, "dynamodb", std::chrono::system_clock::now());
        return Http::Send(std::move(request)).Then([](const Task<Http::Response>& done) {
            return ReadServiceAnswer(done.Get(), "database");
        });
    });
}

} // namespace Tarn::DataBridge
