#pragma once

#include "engine/core/Action.h"

#include <exception>
#include <string>

namespace Engine {

enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
    LogLevel level = LogLevel::Log;
    std::string text;
    /// Where an exception was thrown; empty for other messages.
    std::string stackTrace;
    /// The object that the message is about, if any.
    Ref<const Object> context;

    bool isError() const { return level != LogLevel::Log && level != LogLevel::Warning; }
};

/// The one log. All of it may be called from any thread.
namespace Log {

void Write(LogLevel level, std::string text, const Object* context = nullptr);
void Info(std::string text, const Object* context = nullptr);
void Warning(std::string text, const Object* context = nullptr);
void Error(std::string text, const Object* context = nullptr);
void Exception(const std::exception& exception, const Object* context = nullptr);

/// Replaces where messages go. An empty action restores the terminal.
void SetSink(Action<const LogMessage&> sink);

/// Listeners hear every message after the sink, on the thread that wrote it, one message at a time.
void AddListener(Action<const LogMessage&> listener);
void RemoveListener(const Action<const LogMessage&>& listener);

/// How many errors, failed assertions and exceptions have been logged.
int errorCount();

} // namespace Log

/// Runs `work`. An exception is logged with `context` and goes no further; the answer is then false.
template <class Work>
bool Guarded(const Object* context, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception, context);
        return false;
    }
}

} // namespace Engine
