#pragma once

#include "game/world/utility/ComponentSingleton.h"

#include <list>
#include <mutex>

namespace Tarn {

/// Keeps the last lines of the log, so that the player can share them.
class TarnLogger final : public ComponentSingleton<TarnLogger> {
    REFLECTED(TarnLogger, ComponentSingleton<TarnLogger>);

public:
    static constexpr int MAX_LOG_ENTRIES = 50;
    static constexpr const char* FILE_NAME = "tarn.log";

    /// Any thread may call it.
    void HandleLog(const std::string& logString, const std::string& stackTrace, LogLevel type);
    /// Writes the kept lines to "tarn.log" in the data folder, at once, and sets `logFilePath`. A failure is logged
    /// and leaves the path as it was.
    void WriteLogCacheToFile();

    /// Empty until the lines are written.
    std::string logFilePath() const;
    std::vector<std::string> lines() const;

    void HandleDestroyed() override;

protected:
    void Awake() override;

private:
    void OnLogMessage(const LogMessage& message) { HandleLog(message.text, message.stackTrace, message.level); }

    mutable std::mutex _lock;
    std::list<std::string> _logCache;
    std::string _logFilePath;
    bool _isListening = false;
};

} // namespace Tarn
