/*
 * Turns log calls into messages and hands them to a replaceable sink, then to the listeners.
 * `Write` and `Exception` build the message and pass it to the one `Logger`, whose lock is held
 * for the whole delivery. That lock is recursive, so a receiver may log or change the receivers
 * from inside its own call.
 */
#include "engine/core/Log.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

using Receiver = Action<const LogMessage&>;

void WriteToTerminal(const LogMessage& message) {
    // Indexed by the number of the level, so the order must follow `LogLevel`: Warning is 2 and
    // gets the third prefix.
    constexpr std::string_view kPrefixes[] = {"error: ", "assertion failed: ", "warning: ", "", "exception: "};
    std::string line = Format("{0}{1}\n", kPrefixes[static_cast<int>(message.level)], message.text);
    if (!message.stackTrace.empty())
        line += message.stackTrace + '\n';
    std::FILE* stream = message.level == LogLevel::Log ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

/// Logging must not throw: it is what the guards do.
void Deliver(const Receiver& receiver, const LogMessage& message) {
    try {
        receiver(message);
    } catch (const std::exception& exception) {
        // Goes straight to the terminal, not through `Publish`, so a failing sink is not called
        // again and the error count stays as it is.
        WriteToTerminal({LogLevel::Exception, exception.what(), StackTraceOf(exception), nullptr});
    }
}

struct Logger {
    void Publish(const LogMessage& message) {
        errorCount += message.isError() ? 1 : 0;
        const std::scoped_lock lock(mutex);
        // A receiver that logs would call itself for ever, so each level of that reaches fewer of them.
        ++depth;
        // A sink that logs is called at depths 1 and 2; at depth 3 the terminal takes over, which
        // ends the recursion.
        Deliver(sink && depth <= 2 ? sink : WriteToTerminal, message);
        if (depth == 1) {
            std::erase_if(listeners, [](const Receiver& listener) { return !listener; });
            // Walks a copy, since a listener may add or remove listeners meanwhile. One removed
            // during the walk still hears this message.
            for (const Receiver& listener : std::vector(listeners))
                Deliver(listener, message);
        }
        --depth;
    }

    std::recursive_mutex mutex;
    Receiver sink;
    std::vector<Receiver> listeners;
    int depth = 0;
    // Atomic because it is raised and read outside the lock.
    std::atomic<int> errorCount = 0;
};

/// Never destroyed: the destructors of statics may log.
Logger& TheLogger() {
    static Logger& logger = *new Logger;
    return logger;
}

} // namespace

void Log::Write(LogLevel level, std::string text, const Object* context) {
    TheLogger().Publish({level, std::move(text), {}, context});
}

void Log::Info(std::string text, const Object* context) {
    Write(LogLevel::Log, std::move(text), context);
}

void Log::Warning(std::string text, const Object* context) {
    Write(LogLevel::Warning, std::move(text), context);
}

void Log::Error(std::string text, const Object* context) {
    Write(LogLevel::Error, std::move(text), context);
}

void Log::Exception(const std::exception& exception, const Object* context) {
    std::string text = exception.what();
    // An exception `a` with the inner exception `b` gives `a`, then `caused by: b` on the next
    // line.
    for (const std::exception* inner = InnerOf(exception); inner; inner = InnerOf(*inner))
        text += Format("\n  caused by: {0}", inner->what());
    TheLogger().Publish({LogLevel::Exception, std::move(text), StackTraceOf(exception), context});
}

void Log::SetSink(Receiver sink) {
    const std::scoped_lock lock(TheLogger().mutex);
    TheLogger().sink = std::move(sink);
}

void Log::AddListener(Receiver listener) {
    const std::scoped_lock lock(TheLogger().mutex);
    TheLogger().listeners.push_back(std::move(listener));
}

void Log::RemoveListener(const Receiver& listener) {
    Logger& logger = TheLogger();
    const std::scoped_lock lock(logger.mutex);
    // Removes the first match only, so a listener added twice stays once. An unknown one is
    // ignored.
    if (const auto found = std::ranges::find(logger.listeners, listener); found != logger.listeners.end())
        logger.listeners.erase(found);
}

int Log::errorCount() {
    return TheLogger().errorCount;
}

} // namespace Engine
