/*
 * Listens to the log from Awake until destruction and keeps the newest entries, dropping the
 * oldest once the list is full. A mutex guards the list and the file path, since entries may come
 * from any thread. It is held only for brief access to them, not while the file is written.
 */
#include "game/services/TarnLogger.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace Tarn {

DESCRIBE(TarnLogger) {}

namespace {

std::string_view NameOf(LogLevel type) {
    switch (type) {
    case LogLevel::Error: return "Error";
    case LogLevel::Assert: return "Assert";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Log: return "Log";
    case LogLevel::Exception: return "Exception";
    }
    // Reached only by a value outside the cases above, which would otherwise leave the function
    // without a result.
    return "Log";
}

} // namespace

void TarnLogger::Awake() {
    ComponentSingleton::Awake();
    if (instance() != this || _isListening)
        return;
    _isListening = true;
    Log::AddListener(Action<const LogMessage&>(this, &TarnLogger::OnLogMessage));
}

void TarnLogger::HandleDestroyed() {
    ComponentSingleton::HandleDestroyed();
    // The exchange makes the removal happen once at most, and only if Awake added the listener.
    if (std::exchange(_isListening, false))
        Log::RemoveListener(Action<const LogMessage&>(this, &TarnLogger::OnLogMessage));
}

void TarnLogger::HandleLog(const std::string& logString, const std::string& stackTrace, LogLevel type) {
    std::string line = Format("{0}: {1} - {2}\n{3}", DateTime::Now().ToString(), NameOf(type), logString, stackTrace);
    const std::lock_guard lock(_lock);
    _logCache.push_back(std::move(line));
    // With 50 entries kept, the 51st pushes out the first.
    if (_logCache.size() > MAX_LOG_ENTRIES)
        _logCache.pop_front();
}

void TarnLogger::WriteLogCacheToFile() {
    std::string text;
    for (const std::string& line : lines())
        text += line + "\n";
    const std::string path = Platform::dataFolder() + "/" + FILE_NAME;
    try {
        Files::Write(path, text);
    } catch (const std::exception& failure) {
        // This message can come back to HandleLog through the listener, so the lock must not be
        // held here.
        return Log::Error("Could not write the log to " + path + ": " + failure.what());
    }
    const std::lock_guard lock(_lock);
    _logFilePath = path;
}

std::string TarnLogger::logFilePath() const {
    const std::lock_guard lock(_lock);
    return _logFilePath;
}

std::vector<std::string> TarnLogger::lines() const {
    const std::lock_guard lock(_lock);
    return {_logCache.begin(), _logCache.end()};
}

} // namespace Tarn
