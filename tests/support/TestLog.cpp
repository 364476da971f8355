/*
 * Gathers the engine's log in one list so that tests must account for its errors. `CaptureLog`
 * installs the sink that fills the list, the Take and Expect functions remove what a test foresaw,
 * and `FailOnUnexpectedErrors` turns each error still there into a failure. An expected error must
 * therefore be taken before that last check.
 */
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Testing {
namespace {

using Engine::LogLevel;
using Engine::LogMessage;

// Guards `messages`, since the sink runs on whichever thread logs.
std::mutex mutex;
std::vector<LogMessage> messages;

template <class Predicate>
std::vector<std::string> Take(std::string_view fragment, Predicate isOfLevel) {
    const std::lock_guard lock(mutex);
    std::vector<std::string> taken;
    // Matching messages move from the log to the result in the order they were logged. An empty
    // fragment matches every message of the level.
    std::erase_if(messages, [&](const LogMessage& message) {
        const bool matches = isOfLevel(message) && message.text.find(fragment) != std::string::npos;
        if (matches)
            taken.push_back(message.text);
        return matches;
    });
    return taken;
}

void ExpectCount(const std::vector<std::string>& taken, std::string_view fragment, int count,
                 std::source_location place) {
    if (std::ssize(taken) != count) {
        // Reports the failure at `place`, so that it points to the expectation in the test and not
        // to this helper.
        ADD_FAILURE_AT(place.file_name(), static_cast<int>(place.line()))
            << '"' << fragment << "\" was logged " << taken.size() << " times, not " << count << '.';
    }
}

} // namespace

std::vector<std::string> TakeLogged(LogLevel level, std::string_view fragment) {
    return Take(fragment, [level](const LogMessage& message) { return message.level == level; });
}

std::vector<std::string> TakeErrors(std::string_view fragment) {
    return Take(fragment, [](const LogMessage& message) { return message.isError(); });
}

void ExpectError(std::string_view fragment, int count, std::source_location place) {
    ExpectCount(TakeErrors(fragment), fragment, count, place);
}

void ExpectWarning(std::string_view fragment, int count, std::source_location place) {
    ExpectCount(TakeLogged(LogLevel::Warning, fragment), fragment, count, place);
}

void ExpectInfo(std::string_view fragment, int count, std::source_location place) {
    ExpectCount(TakeLogged(LogLevel::Log, fragment), fragment, count, place);
}

void CaptureLog() {
    // The variable is looked up once, when the sink is installed; setting it later changes
    // nothing.
    Engine::Log::SetSink([isPrinted = std::getenv("TARN_TEST_LOG") != nullptr](const LogMessage& message) {
        if (isPrinted)
            std::fprintf(stderr, "%s\n", message.text.c_str());
        const std::lock_guard lock(mutex);
        messages.push_back(message);
    });
}

void FailOnUnexpectedErrors() {
    const std::lock_guard lock(mutex);
    // The exchange empties the list, so the next check starts afresh. Messages that are not errors
    // are dropped without a word.
    for (const LogMessage& message : std::exchange(messages, {})) {
        if (message.isError())
            ADD_FAILURE() << "Unexpected in the log: " << message.text << '\n' << message.stackTrace;
    }
}

} // namespace Testing
