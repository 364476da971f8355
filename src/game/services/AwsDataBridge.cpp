/*
 * Reads and increments named counters in a DynamoDB table over its JSON calls, signed in through a
 * Cognito identity pool. Public calls first make sure of a client through InitializeDatabase,
 * which leaves none when the bridge is disabled. A read builds a CounterScan that travels from
 * page to page through ScanFrom and ReadPage until its source completes the caller's task. An
 * increment is a single UpdateItem request. Configuration and service errors end in the log, and
 * callers get an empty or partial result instead of an exception.
 */
#include "game/services/AwsDataBridge.h"

#include "game/services/CounterTableClient.h"

#include <charconv>
#include <set>

namespace Tarn::DataBridge {
namespace {

/// What one read needs, from page to page.
class CounterScan final : public Object {
    // Shared ownership matters here: each pending request's continuation holds the scan, which
    // keeps it alive between pages after GetAllItemsAsync has returned.
    REFLECTED(CounterScan, Object);

public:
    Shared<CounterTableClient> client;
    std::string tableName;
    std::string partitionKey;
    std::string attributeKey;
    TaskSource<AwsDataBridge::Counters> source;
    AwsDataBridge::Counters gathered;
    /// The page keys asked from so far: a server that hands one out again would be read for ever.
    std::set<std::string> startKeys;
};

DESCRIBE(CounterScan) {}

// DynamoDB wraps each value in an object keyed by its type, as in {"S": "door"} or {"N": "12"};
// numbers arrive as strings too, hence the one check for both.
const std::string& TypedValue(const Json& attribute, std::string_view type, std::string_view what) {
    const Json* value = attribute.Find(type);
    if (!value || !value->isString())
        throw CloudServiceError(Format("An item's {0} is not of the type expected.", what));
    return value->AsString();
}

int ParseCount(const std::string& text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be used up: "12" gives 12, "12.5" stops at the point and is refused, and
    // "3000000000" is out of range for an int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw CloudServiceError(Format("The count \"{0}\" is not a 32-bit integer.", text));
    return count;
}

void ReadPage(const Shared<CounterScan>& scan, const Json& page) {
    const Json& items = page["Items"];
    // Null counts as a page without items; any other value that is not an array ends the scan.
    if (!items.isArray() && !items.isNull())
        throw CloudServiceError("The database's page has no list of items.");
    for (const Json& item : items.isArray() ? items.AsArray() : Json::Elements()) {
        const Json* name = item.Find(scan->partitionKey);
        const Json* count = item.Find(scan->attributeKey);
        // An item that lacks the name or the count is passed over, whereas one that has them in
        // the wrong type throws and ends the scan.
        if (!name || !count)
            continue;
        // {"S": "door"} with {"N": "12"} stores 12 under "door". Should a name turn up again, the
        // later count replaces the earlier.
        scan->gathered.insert_or_assign(TypedValue(*name, "S", "name"), ParseCount(TypedValue(*count, "N", "count")));
    }
}

void ScanFrom(Shared<CounterScan> scan, std::optional<Json> startKey) {
    Json request = Json::Object({{"TableName", scan->tableName}});
    // The first page is asked for without a start key; later ones continue after the key that the
    // previous page ended with.
    if (startKey)
        request.Set("ExclusiveStartKey", std::move(*startKey));
    scan->client->Call("Scan", std::move(request)).Then([scan](const Task<Json>& done) {
        try {
            const Json& page = done.Get();
            ReadPage(scan, page);
            const Json* last = page.Find("LastEvaluatedKey");
            // DynamoDB names a last evaluated key as long as there may be more to read, even on a
            // page without items, so this key and not the item count decides whether to go on.
            if (last && last->isObject() && last->size() > 0) {
                // insert reports false for a key seen before. The throw lands in the catch below,
                // so the scan ends with what it has gathered.
                if (!scan->startKeys.insert(last->ToString()).second)
                    throw CloudServiceError("The database handed out the same page key twice.");
                ScanFrom(scan, *last);
                // Leaves the source open, as the next page's continuation will complete it.
                return;
            }
        } catch (const std::exception& exception) {
            Log::Error(std::string("Error retrieving data: ") + exception.what());
        }
        // Reached after the last page and after a failure alike, so the waiting task always
        // finishes. If the third page fails, the counts of the first two are still delivered.
        scan->source.Complete(std::move(scan->gathered));
    });
}

bool IsLoopback(std::string_view host) {
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

/// The endpoint that is configured, or the region's own.
std::string Endpoint(const std::string& configured, std::string_view service, const std::string& region) {
    if (configured.empty())
        return Format("https://{0}.{1}.amazonaws.com/", service, region);
    if (configured.starts_with("https://"))
        return configured;
    if (configured.starts_with("http://")) {
        std::string_view host = std::string_view(configured).substr(7);
        host = host.substr(0, host.find('/'));
        // A bracketed IPv6 address contains colons itself, so it is cut after its bracket and not
        // at the first colon: "[::1]:8000" gives "[::1]", "localhost:8000" gives "localhost".
        if (!host.starts_with('['))
            host = host.substr(0, host.find(':'));
        else
            host = host.substr(0, host.find(']') + 1);
        if (IsLoopback(host))
            return configured;
    }
    throw InvalidOperation(
        Format("The {0} endpoint \"{1}\" is neither HTTPS nor on this machine.", service, configured));
}

// Accepts names such as "eu-west-1". The region becomes part of the host name in Endpoint, so
// dots, slashes and capitals are refused.
bool IsRegionName(const std::string& region) {
    return !region.empty() && std::ranges::all_of(region, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

} // namespace

DESCRIBE(AwsDataBridge) {
    type.Field("_identityPoolId", &AwsDataBridge::_identityPoolId)
        .Field("_region", &AwsDataBridge::_region)
        .Field("_tableName", &AwsDataBridge::_tableName)
        .Field("_partitionKey", &AwsDataBridge::_partitionKey)
        .Field("_attributeKey", &AwsDataBridge::_attributeKey)
        .Field("_identityEndpoint", &AwsDataBridge::_identityEndpoint)
        .Field("_databaseEndpoint", &AwsDataBridge::_databaseEndpoint)
        .Field("_requestTimeout", &AwsDataBridge::_requestTimeout);
}

void AwsDataBridge::InitializeDatabase(bool forceReinitialization) {
    if (_dbClient && !forceReinitialization)
        return;
    // The old client goes before the checks, so a forced call that throws or finds the bridge
    // disabled leaves none behind, and the next call tries again.
    _dbClient = {};
    if (!isEnabled())
        return;
    if (!IsRegionName(_region))
        throw InvalidOperation(Format("The region \"{0}\" is no region's system name.", _region));
    // Checked up front, since requests and the reading of pages rely on all three names.
    if (_tableName.empty() || _partitionKey.empty() || _attributeKey.empty())
        throw InvalidOperation("The counters' table, partition key and attribute must all be named.");
    const std::string endpoint = Endpoint(_databaseEndpoint, "dynamodb", _region);
    // Assigned only once both endpoints have been accepted; an unusable one throws before this and
    // _dbClient stays empty.
    _dbClient = MakeShared<CounterTableClient>(GetCognitoAWSCredentials(), _region, endpoint, _requestTimeout);
}

Shared<IdentityPoolCredentials> AwsDataBridge::GetCognitoAWSCredentials() const {
    return MakeShared<IdentityPoolCredentials>(
        _identityPoolId, Endpoint(_identityEndpoint, "cognito-identity", _region), _requestTimeout);
}

Task<AwsDataBridge::Counters> AwsDataBridge::GetPlayerChoiceData() {
    try {
        InitializeDatabase(false);
    } catch (const std::exception& exception) {
        Log::Error(std::string("GetPlayerChoiceData error: ") + exception.what());
        // Bad settings look to the caller like a table without counters; the log tells the two
        // apart.
        return Task<Counters>::Completed();
    }
    return GetAllItemsAsync().Then([](const Task<Counters>& done) {
        try {
            return done.Get();
        } catch (const std::exception& exception) {
            Log::Error(std::string("GetPlayerChoiceData error: ") + exception.what());
            return Counters();
        }
    });
}

Task<AwsDataBridge::Counters> AwsDataBridge::GetAllItemsAsync() {
    try {
        InitializeDatabase(false);
    } catch (const std::exception& exception) {
        Log::Error(std::string("Error retrieving data: ") + exception.what());
        return Task<Counters>::Completed();
    }
    // No client after a successful initialization means that the bridge is disabled, which is no
    // error and is not logged.
    if (!_dbClient)
        return Task<Counters>::Completed();
    // The names are copied into the scan, so later changes to this object don't affect a read
    // under way.
    const Shared<CounterScan> scan = MakeShared<CounterScan>();
    scan->client = _dbClient;
    scan->tableName = _tableName;
    scan->partitionKey = _partitionKey;
    scan->attributeKey = _attributeKey;
    // The task is taken before the scan starts, so the caller's handle exists whenever the source
    // completes.
    Task<Counters> read = scan->source.task();
    ScanFrom(scan, std::nullopt);
    return read;
}

Task<> AwsDataBridge::IncrementValue(const std::string& dataName, int amount) {
    try {
        InitializeDatabase(false);
    } catch (const std::exception& exception) {
        Log::Error("Error incrementing " + dataName + ": " + exception.what());
        return Task<>::Completed();
    }
    return IncrementAttributeAsync(dataName, _attributeKey, amount);
}

Task<> AwsDataBridge::IncrementAttributeAsync(const std::string& key, const std::string& attributeName, int amount) {
    try {
        InitializeDatabase(false);
    } catch (const std::exception& exception) {
        Log::Error("Error incrementing " + key + ": " + exception.what());
        return Task<>::Completed();
    }
    if (!_dbClient)
        return Task<>::Completed();
    // The database does the addition, so increments sent at the same time by several players all
    // count, which reading and writing back would not ensure. The expression reads the attribute,
    // so the item must already have it. A negative amount lowers the count.
    Json request = Json::Object({
        {"TableName", _tableName},
        {"Key", Json::Object({{_partitionKey, Json::Object({{"S", key}})}})},
        {"UpdateExpression", "SET " + attributeName + " = " + attributeName + " + :inc"},
        {"ExpressionAttributeValues", Json::Object({{":inc", Json::Object({{"N", std::to_string(amount)}})}})},
    });
    // The key is captured by value because the caller's string may be gone when the answer
    // arrives. Failures are logged here, so the returned task doesn't tell whether the count
    // changed.
    return _dbClient->Call("UpdateItem", std::move(request)).Then([key](const Task<Json>& done) {
        try {
            done.Get();
            Log::Info("Incremented " + key + " data value successfully.");
        } catch (const std::exception& exception) {
            Log::Error("Error incrementing " + key + ": " + exception.what());
        }
    });
}

} // namespace Tarn::DataBridge
