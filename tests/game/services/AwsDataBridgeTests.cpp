/*
 * Runs the counter bridge against a loopback identity service and either the local DynamoDB
 * database or a scripted loopback peer. Each test points the bridge at its endpoints by writing
 * its reflected fields, waits on the returned tasks, then checks the counters, the log and how
 * many requests the identity peer received. Tests that use the real database must create the table
 * and fill it before the bridge reads it, and they make their own signed calls to do so. The
 * parameterised tests at the end replace one of the two services with a failing one and expect a
 * single error line for each operation.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/RequestSigning.h"
#include "game/services/AwsDataBridge.h"
#include "support/LoopbackPeer.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace Tarn::DataBridge {
namespace {

using namespace Testing;
using Counters = AwsDataBridge::Counters;

/// The local database that `make test` starts, or empty.
std::string DatabaseUrl() {
    // `getenv` gives null for an unset variable, and a `std::string` must not be built from null,
    // so both unset and empty come out as an empty string.
    const char* url = std::getenv("TARN_TEST_DATABASE");
    return url ? url : "";
}

/// How long a request that the peer is meant to answer may take, in seconds.
constexpr double kPatience = 120;

/// Everything logged, from any thread. It outlives the engine, which logs as it shuts down.
std::mutex loggedMutex;
// Guarded by `loggedMutex`. Nothing here empties it, so a later test in the same process also
// checks the lines of the earlier ones.
std::vector<std::string> logged;

// Copies the text, since the message is lent by reference for this call, and takes the lock
// because a listener may be called while another thread logs or `TearDown` reads.
void Keep(const LogMessage& message) {
    const std::scoped_lock lock(loggedMutex);
    logged.push_back(message.text);
}

class AwsDataBridgeTest : public EngineTest {
protected:
    void SetUp() override { Log::AddListener(Action<const LogMessage&>(&Keep)); }

    // Whatever a test was about, neither the secret key nor the session token that the identity
    // peer hands out may appear in any line logged so far.
    void TearDown() override {
        const std::scoped_lock lock(loggedMutex);
        for (const std::string& text : logged) {
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(kPeerSecretKey)));
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(kPeerSessionToken)));
        }
    }

    /// Fails the test without the local database, which the tests of the counters cannot do without.
    bool NeedDatabase() {
        // `ADD_FAILURE` records the failure without leaving the function, so the caller has to
        // return when this gives false. A missing database thus counts as a failed test and not as
        // a skipped one.
        if (DatabaseUrl().empty()) {
            ADD_FAILURE() << "TARN_TEST_DATABASE is not set: `make test` starts the local database, and so does "
                             "tools/test-database run COMMAND.";
            return false;
        }
        return true;
    }

    /// The bridge, configured for `identity` and `database`, with its counters in `_table`. By default it waits for
    /// an answer long enough that only a peer that gives none fails a request: every test program shares the local
    /// database, which a busy machine slows down.
    AwsDataBridge& Bridge(const std::string& identity, const std::string& database, double timeout = kPatience,
                          const std::string& pool = "eu-west-1:pool") {
        // The settings are written after the component is spawned, so a test must get its bridge
        // from here before it asks for anything.
        AwsDataBridge& bridge = SpawnComponent<AwsDataBridge>("Counters");
        const Type& type = TypeOf<AwsDataBridge>();
        // Fields are found by name at run time. Renaming one in the bridge compiles without
        // complaint and breaks here instead.
        const std::pair<const char*, std::string> fields[] = {
            {"_identityPoolId", pool},       {"_region", "eu-west-1"},   {"_tableName", _table},
            {"_partitionKey", "name"},       {"_attributeKey", "tally"}, {"_identityEndpoint", identity},
            {"_databaseEndpoint", database},
        };
        for (const auto& [name, value] : fields)
            type.FindField(name)->Set(bridge, Value(value));
        // Set apart from the table above because it holds a number: the others are all strings,
        // and this one goes in as a `float`.
        type.FindField("_requestTimeout")->Set(bridge, Value(static_cast<float>(timeout)));
        EXPECT_EQ(AwsDataBridge::instance(), &bridge);
        return bridge;
    }

    /// A direct call of the local database.
    static Json Database(const std::string& operation, const Json& body) {
        Http::Request request{.url = DatabaseUrl(),
                              .headers = {{"Content-Type", "application/x-amz-json-1.0"},
                                          {"X-Amz-Target", "DynamoDB_20120810." + operation}},
                              .body = body.ToString(),
                              .timeoutSeconds = kPatience};
        // Signing comes last. A Version 4 signature covers a hash of the body as well as the
        // signed headers, so changing either afterwards would make the signature wrong.
        Http::SignVersion4(request, {.accessKeyId = "test", .secretKey = "test"}, "eu-west-1", "dynamodb",
                           std::chrono::system_clock::now());
        const Http::Response response = Http::Send(std::move(request)).Get();
        if (!response.isSuccess())
            throw InvalidOperation(Format("{0} failed: {1}{2}", operation, response.error, response.body));
        return Json::Parse(response.body);
    }

    void CreateTable() {
        // `Format` turns each doubled brace into a single one and puts the table's name at `{0}`.
        // DynamoDB wants only key attributes declared, which is why `tally` is not mentioned.
        Database("CreateTable",
                 Json::Parse(Format(R"({{"TableName":"{0}","AttributeDefinitions":[{{"AttributeName":"name",
                     "AttributeType":"S"}}],"KeySchema":[{{"AttributeName":"name","KeyType":"HASH"}}],
                     "ProvisionedThroughput":{{"ReadCapacityUnits":5,"WriteCapacityUnits":5}}}})",
                                    _table)));
        // A new table can be in the state of being created for a while, and writes to it fail
        // until it is active. This asks up to 200 times with 10 ms between, so the pauses add up
        // to about two seconds.
        for (int i = 0; i < 200; ++i) {
            if (Database("DescribeTable", Json::Object({{"TableName", _table}}))["Table"]["TableStatus"].AsString() ==
                "ACTIVE")
                return;
            usleep(10'000);
        }
        FAIL() << "The table never became active.";
    }

    /// An item with a count, as the text of a number, or none when `count` is empty.
    void Put(const std::string& name, const std::string& count, std::size_t padding = 0) {
        // DynamoDB wraps every value in an object that names its type: `S` for a string, `N` for a
        // number. Numbers travel as text, so `count` can also be a fraction or too large for an
        // `int`.
        Json item = Json::Object({{"name", Json::Object({{"S", name}})}});
        if (!count.empty())
            item.Set("tally", Json::Object({{"N", count}}));
        if (padding > 0)
            item.Set("padding", Json::Object({{"S", std::string(padding, 'x')}}));
        Database("PutItem", Json::Object({{"TableName", _table}, {"Item", std::move(item)}}));
    }

    // The process id keeps test programs that run at the same time on one database out of each
    // other's tables.
    const std::string _table = Format("counters-{0}", getpid());
    // Made afresh with each fixture, so `requestCount()` starts from zero in every test.
    LoopbackPeer _identity{&AnswerAsIdentityService};
};

TEST_F(AwsDataBridgeTest, SendsNothingWithoutAnIdentityPool) {
    // Both endpoints lead to the same counting peer, so a request to either service would show in
    // the count below.
    AwsDataBridge& bridge = Bridge(_identity.url(), _identity.url(), 5, "");

    EXPECT_TRUE(bridge.GetPlayerChoiceData().Get().empty());
    bridge.IncrementValue("users_completed_game_count", 1).Get();
    EXPECT_EQ(_identity.requestCount(), 0);
}

TEST_F(AwsDataBridgeTest, ReadsATableOfSeveralPagesWhole) {
    if (!NeedDatabase())
        return;
    CreateTable();
    // Six items of 300 KB fill more than the megabyte of one page.
    Counters expected;
    // The counts are 0, 10, 20 and so on up to 50, so a value credited to the wrong item shows up.
    for (int i = 0; i < 6; ++i) {
        Put(Format("large{0}", i), std::to_string(i * 10), 300'000);
        expected.insert_or_assign(Format("large{0}", i), i * 10);
    }
    Put("fed", "12");
    Put("Zapped", "-3");
    Put("silent", "");
    expected.insert_or_assign("fed", 12);
    expected.insert_or_assign("Zapped", -3);
    // Proves that the database really splits this table. If it fitted in one page, the test would
    // pass without the bridge ever following a page key.
    ASSERT_TRUE(Database("Scan", Json::Object({{"TableName", _table}})).Contains("LastEvaluatedKey"));

    const Counters read = Bridge(_identity.url(), DatabaseUrl()).GetPlayerChoiceData().Get();

    EXPECT_EQ(read.size(), expected.size());
    // -1000 is no count in the table, so a missing name cannot pass for a real one. A fallback of
    // 0 would hide the loss of `large0`.
    for (const auto& [name, count] : expected)
        EXPECT_EQ(read.GetOr(name, -1000), count) << name;
    EXPECT_FALSE(read.contains("silent"));
    EXPECT_EQ(_identity.requestCount(), 2) << "one identity and one set of keys";
}

TEST_F(AwsDataBridgeTest, CountsEveryOneOfConcurrentIncrements) {
    if (!NeedDatabase())
        return;
    CreateTable();
    Put("fed", "5");
    Put("users_completed_game_count", "100");
    AwsDataBridge& bridge = Bridge(_identity.url(), DatabaseUrl());

    // All the increments are started before the first is waited for, so they can overlap. Waiting
    // inside the loop that starts them would run them one by one and test nothing about
    // concurrency.
    std::vector<Task<>> increments;
    for (int i = 0; i < 24; ++i)
        increments.push_back(bridge.IncrementValue("fed", 1));
    increments.push_back(bridge.IncrementValue("users_completed_game_count", 3));
    for (const Task<>& increment : increments)
        increment.Get();

    const Counters read = bridge.GetPlayerChoiceData().Get();
    // 5 plus 24 increments of 1 is 29, and 100 plus 3 is 103. A read followed by a separate write
    // would lose some of them.
    EXPECT_EQ(read.GetOr("fed"), 29);
    EXPECT_EQ(read.GetOr("users_completed_game_count"), 103);
    ExpectInfo("Incremented fed data value successfully.", 24);
    EXPECT_EQ(_identity.requestCount(), 2) << "the increments share one fetch of the keys";
}

TEST_F(AwsDataBridgeTest, RefusesToIncrementACounterThatTheTableLacks) {
    if (!NeedDatabase())
        return;
    CreateTable();
    Put("silent", "");
    AwsDataBridge& bridge = Bridge(_identity.url(), DatabaseUrl());

    // Two ways to lack a counter: `ghost` has no item at all, while `silent` has an item without a
    // `tally`.
    bridge.IncrementValue("ghost", 1).Get();
    bridge.IncrementValue("silent", 1).Get();

    ExpectError("Error incrementing ghost: ValidationException");
    ExpectError("Error incrementing silent: ValidationException");
    EXPECT_TRUE(bridge.GetPlayerChoiceData().Get().empty());
    // DynamoDB's `UpdateItem` creates a missing item unless something in the request stops it, so
    // a count of one shows that the refused increment of `ghost` left nothing behind.
    EXPECT_EQ(Database("Scan", Json::Object({{"TableName", _table}}))["Count"].AsInt(), 1) << "nothing is made";
}

TEST_F(AwsDataBridgeTest, EndsTheReadAtACountThatIsNoIntegerWithWhatItHas) {
    if (!NeedDatabase())
        return;
    CreateTable();
    Put("whole", "7");
    // 1.5 has a fraction, and 99999999999 is beyond the largest 32-bit integer, 2147483647.
    Put("half", "1.5");
    Put("huge", "99999999999");

    const Counters read = Bridge(_identity.url(), DatabaseUrl()).GetPlayerChoiceData().Get();

    ExpectError("Error retrieving data: The count");
    EXPECT_FALSE(read.contains("half"));
    EXPECT_FALSE(read.contains("huge"));
    // A scan returns items in the order of their hashed keys, so `whole` may come before or after
    // the bad count. Both zero and one counters are right.
    EXPECT_LE(read.size(), 1U);
    // The fallback equals the expected value on purpose: it passes when `whole` was not reached
    // and fails only when it was read wrongly.
    EXPECT_EQ(read.GetOr("whole", 7), 7);
}

TEST_F(AwsDataBridgeTest, TakesPlainHttpOnlyOnThisMachine) {
    AwsDataBridge& bridge = Bridge(_identity.url(), "http://counters.example/");

    EXPECT_TRUE(bridge.GetPlayerChoiceData().Get().empty());
    ExpectError("GetPlayerChoiceData error: The dynamodb endpoint \"http://counters.example/\" is neither HTTPS");
    bridge.IncrementValue("fed", 1).Get();
    ExpectError("Error incrementing fed: The dynamodb endpoint");
    // The endpoint is judged before any keys are fetched, so the identity service hears nothing
    // from either operation.
    EXPECT_EQ(_identity.requestCount(), 0);
}

TEST_F(AwsDataBridgeTest, ASecondHandingOutOfAPageKeyEndsTheReadWithWhatItHas) {
    // Two pages, then the first page's key again: the read would go round for ever.
    std::atomic<int> scans = 0;
    // `scans` is declared before the peer and so outlives it, and it is atomic because the peer
    // can answer while this thread waits for the read.
    LoopbackPeer database([&](const PeerRequest& request) {
        if (request.target != "DynamoDB_20120810.Scan")
            return std::string(R"({"__type":"UnknownOperationException"})");
        // Pages are numbered 0, 1, 2 and carry the keys k0, k1, k0, because the key is the page
        // number modulo 2. The third answer is the first to repeat a key.
        const int page = scans++;
        return Format(R"({{"Items":[{{"name":{{"S":"c{0}"}},"tally":{{"N":"{0}"}}}}],)"
                      R"("LastEvaluatedKey":{{"name":{{"S":"k{1}"}}}}}})",
                      page, page % 2);
    });

    const Counters read = Bridge(_identity.url(), database.url()).GetPlayerChoiceData().Get();

    ExpectError("Error retrieving data: The database handed out the same page key twice.");
    EXPECT_EQ(scans, 3);
    EXPECT_EQ(read.size(), 3U);
    // The item on the page with the repeated key is still kept: the read stops after taking it in.
    EXPECT_EQ(read.GetOr("c2", -1), 2);
}

TEST_F(AwsDataBridgeTest, TheReadAndTheUpdateMakeTheClientThemselves) {
    std::vector<std::string> targets;
    std::mutex targetsMutex;
    LoopbackPeer database([&](const PeerRequest& request) {
        const std::scoped_lock lock(targetsMutex);
        // The targets are kept in order of arrival, so the comparison below checks the sequence of
        // the calls as well as their number.
        targets.push_back(request.target);
        return std::string(request.target.ends_with("Scan") ? R"({"Items":[{"name":{"S":"fed"},"tally":{"N":"4"}}]})"
                                                            : "{}");
    });
    AwsDataBridge& bridge = Bridge(_identity.url(), database.url());

    // Calls the two lower operations directly, without `GetPlayerChoiceData` or `IncrementValue`
    // before them to prepare a client.
    EXPECT_EQ(bridge.GetAllItemsAsync().Get().GetOr("fed", -1), 4);
    bridge.IncrementAttributeAsync("fed", "tally", 2).Get();

    ExpectInfo("Incremented fed data value successfully.");
    EXPECT_EQ(targets, (std::vector<std::string>{"DynamoDB_20120810.Scan", "DynamoDB_20120810.UpdateItem"}));
    EXPECT_EQ(_identity.requestCount(), 2) << "one client, made once";
}

/// A peer that fails in its own way, as the identity service or as the database.
struct Failure {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores, as GoogleTest demands.
    const char* name;
    bool isDatabase;
    // Left empty for a service that is not there at all: the test then uses a dead address and
    // starts no peer.
    LoopbackPeer::Answer answer;
};

class AwsDataBridgeFailureTest : public AwsDataBridgeTest, public testing::WithParamInterface<Failure> {};

TEST_P(AwsDataBridgeFailureTest, LogsOneLineForEachOperation) {
    // Declared out here so that the peer lives on through both operations and not just through the
    // `if` below.
    std::unique_ptr<LoopbackPeer> peer;
    std::string failing = LoopbackPeer::DeadUrl();
    if (GetParam().answer) {
        peer = std::make_unique<LoopbackPeer>(GetParam().answer);
        failing = peer->url();
    }
    // When the identity service is the one that fails, the database is dead as well, so no
    // operation can succeed by accident. Half a second keeps the peers that do not answer from
    // holding up the test.
    AwsDataBridge& bridge =
        GetParam().isDatabase ? Bridge(_identity.url(), failing, 0.5) : Bridge(failing, LoopbackPeer::DeadUrl(), 0.5);

    EXPECT_TRUE(bridge.GetPlayerChoiceData().Get().empty());
    // Taking the errors also clears them away, so the count after the increment starts from
    // nothing.
    EXPECT_EQ(TakeErrors().size(), 1U);
    bridge.IncrementValue("users_completed_game_count", 1).Get();
    EXPECT_EQ(TakeErrors("Error incrementing users_completed_game_count: ").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Peers, AwsDataBridgeFailureTest,
    testing::Values(Failure{"DeadIdentity", false, {}},
                    Failure{"SlowIdentity", false, [](const PeerRequest&) { return std::string(); }},
                    Failure{"GarbledIdentity", false, [](const PeerRequest&) { return std::string("<<garbled"); }},
                    Failure{"KeylessIdentity", false, [](const PeerRequest&) { return std::string("{}"); }},
                    // Keys that are good until beyond what the clock can hold, before a dead database.
                    Failure{"TimelessIdentity", false,
                            [](const PeerRequest& request) {
                                std::string answer = Testing::AnswerAsIdentityService(request);
                                const std::size_t at = answer.find("\"Expiration\":");
                                // The answer that names the identity has no expiry and passes
                                // through unchanged. In the answer with the keys everything from
                                // the expiry on is replaced, and the two braces close the inner
                                // object and the whole. On a clock of 64-bit nanoseconds, which
                                // ends near 9.2e18, 1e15 seconds would be 1e24.
                                return at == std::string::npos ? answer
                                                               : answer.substr(0, at) + "\"Expiration\":1e15}}";
                            }},
                    Failure{"DeadDatabase", true, {}},
                    Failure{"SlowDatabase", true, [](const PeerRequest&) { return std::string(); }},
                    Failure{"GarbledDatabase", true, [](const PeerRequest&) { return std::string("{\"Items\":"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tarn::DataBridge
