#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "framework/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace BrindleTools {

/// Stands before a message in place of the name of the logger's owner.
struct LogTag {
    std::string_view text;
};

/// Where a logger's lines go when they are not meant for the engine's log.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;

    virtual void Log(LogLevel level, std::string line, const Object* context) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

/// One owner's log. It writes "Full.OwnerName: message" for the levels that pass its filter, which at first are errors
/// only, and keeps the latest messages for the debug overlay. Main thread only.
class BTLoggerBase : public Object {
    REFLECTED(BTLoggerBase, Object);

public:
    static constexpr std::size_t MAX_LOG_LENGTH = 10;

    bool logEnabled = true;
    /// The most verbose level that passes.
    LogLevel filterLogType = LogLevel::Error;
    /// Empty for the engine's log.
    Ref<ILogHandler> logHandler;

    bool IsLogTypeAllowed(LogLevel level) const {
        return logEnabled &&
               (level == LogLevel::Exception || (filterLogType != LogLevel::Exception && level <= filterLogType));
    }

    /// `context` is the object that the line is about; without one it is `engineContext`.
    void Log(LogLevel level, std::string_view message, const Object* context = nullptr);
    void Log(LogLevel level, LogTag tag, std::string_view message, const Object* context = nullptr);
    void Log(std::string_view message, const Object* context = nullptr);
    void Log(LogTag tag, std::string_view message, const Object* context = nullptr);
    void LogWarning(std::string_view message, const Object* context = nullptr);
    void LogWarning(LogTag tag, std::string_view message, const Object* context = nullptr);
    void LogError(std::string_view message, const Object* context = nullptr);
    void LogError(LogTag tag, std::string_view message, const Object* context = nullptr);

    /// Formats nothing when the level is filtered out, so prefer it to `Log(Format(...))`.
    template <class... Args>
    void LogFormat(LogLevel level, const Object* context, std::string_view format, const Args&... args) {
        if (IsLogTypeAllowed(level))
            Log(level, Format(format, args...), context);
    }
    template <class... Args>
    void LogFormat(LogLevel level, std::string_view format, const Args&... args) {
        LogFormat(level, engineContext(), format, args...);
    }

    /// Passes whatever the filter says, and is not kept.
    void LogException(const std::exception& exception, const Object* context = nullptr);

    void SetLevelLog() { SetLevel(LogLevel::Log); }
    void SetLevelWarning() { SetLevel(LogLevel::Warning); }
    void SetLevelError() { SetLevel(LogLevel::Error); }
    void TurnOff() { logEnabled = false; }

    /// Shows the logger in the debug overlay, or takes it out again.
    void RegisterForDebug();
    void UnregisterForDebug();

    /// The short name of the owner's class.
    const std::string& type() const;
    /// The latest messages that passed, the oldest first.
    const std::vector<std::string>& logs() const { return _logs; }
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// "#RRGGBB".
    std::string colorString() const;

protected:
    BTLoggerBase(const Object* owner, const Type& ownerType, Color color);

    /// What a line is about when its caller does not say.
    virtual const Object* engineContext() const { return nullptr; }

    const Object* owner() const { return _object.Get(); }

private:
    const Type& ownerType() const;
    void SetLevel(LogLevel level);

    /// Its class is asked for late: an owner that makes its logger in a base's constructor is not itself yet.
    Ref<const Object> _object;
    const Type* _declaredOwnerType;
    Color _color;
    std::vector<std::string> _logs;
};

/// The logger of a `T`: `Own<BTLogger<Game>> _log = Make<BTLogger<Game>>(this, Color::white);`.
template <class T>
class BTLogger : public BTLoggerBase {
    REFLECTED_TEMPLATE(BTLogger, BTLoggerBase) {}

public:
    BTLogger(const T* owner, Color color) : BTLoggerBase(ObjectOf(owner), TypeOf<T>(), color) {}
    /// Without an owner, its lines have an empty tag.
    explicit BTLogger(Color color) : BTLoggerBase(nullptr, TypeOf<T>(), color) {}
};

/// A logger whose lines are about its owner.
class EngineObjectLogger final : public BTLoggerBase {
    REFLECTED(EngineObjectLogger, BTLoggerBase);

public:
    EngineObjectLogger(const Object* owner, Color color);

private:
    const Object* engineContext() const override { return owner(); }
};

} // namespace BrindleTools
