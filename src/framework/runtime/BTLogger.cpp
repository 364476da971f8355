/*
 * Turns one owner's logging calls into tagged lines and sends them to a substitute handler or,
 * without one, to the engine's log. The short overloads add a level or a tag and end in the
 * overload that takes both, where the filter is applied, the line is built and the message is
 * stored. Exceptions take a separate path that neither asks the filter nor stores anything. The
 * tag is the full name of the owner's class, looked up for each line that passes.
 */
#include "framework/runtime/BTLogger.h"

#include "framework/core/ColorExtensions.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/RunningGame.h"

namespace BrindleTools {

DESCRIBE(BTLoggerBase) {
    constexpr const char* kPath = "Logs/{type}";

    type.Attribute(WidgetAttribute(kPath, "Show Log"));
    type.Property("type", &BTLoggerBase::type);
    type.Property("_logs", &BTLoggerBase::_logs).With(WidgetLabelAttribute("Log"));
    type.Property("logEnabled", &BTLoggerBase::logEnabled).With(MenuLabel(kPath, "Enabled"));
    type.Property("filterLogType", &BTLoggerBase::filterLogType)
        .With(WidgetLabelAttribute("Filter"))
        .With(MenuLabel(kPath, "Current Level"));
    type.Method("SetLevelLog", &BTLoggerBase::SetLevelLog)
        .With(MenuButton(kPath, "3-Log", "Set logger to Log mode (most logging)"));
    type.Method("SetLevelWarning", &BTLoggerBase::SetLevelWarning)
        .With(MenuButton(kPath, "2-Warning", "Set logger to Warning mode (no normal logs)"));
    type.Method("SetLevelError", &BTLoggerBase::SetLevelError)
        .With(MenuButton(kPath, "1-Error", "Set logger to Error mode (only errors and exceptions)"));
}

DESCRIBE(EngineObjectLogger) {}
DESCRIBE_ENUM(LogLevel, Error, Assert, Warning, Log, Exception);

BTLoggerBase::BTLoggerBase(const Object* owner, const Type& ownerType, Color color)
    : _object(owner), _declaredOwnerType(&ownerType), _color(color) {}

// The filter is asked before the tag is built, so a rejected message costs no type lookup. The
// overload below asks again because callers with their own tag reach it directly.
void BTLoggerBase::Log(LogLevel level, std::string_view message, const Object* context) {
    if (IsLogTypeAllowed(level))
        Log(level, _object.IsSet() ? LogTag{ownerType().fullName()} : LogTag{}, message, context);
}

void BTLoggerBase::Log(LogLevel level, LogTag tag, std::string_view message, const Object* context) {
    if (!IsLogTypeAllowed(level))
        return;
    std::string line = Format("{0}: {1}", tag.text, message);
    // The bare message is stored, without tag or level.
    _logs.emplace_back(message);
    // Drops the oldest message once the limit is passed: the eleventh makes the size 11, which is
    // above 10, so the first one goes.
    if (_logs.size() > MAX_LOG_LENGTH)
        _logs.erase(_logs.begin());

    // The caller's context wins. Otherwise the virtual engineContext decides, which is null here
    // and the owner in EngineObjectLogger.
    const Object* subject = context ? context : engineContext();
    // Log::Write still means the engine's log inside a class that has Log methods, because a name
    // before :: is never looked up as a function.
    if (logHandler)
        logHandler->Log(level, std::move(line), subject);
    else
        Log::Write(level, std::move(line), subject);
}

void BTLoggerBase::Log(std::string_view message, const Object* context) {
    Log(LogLevel::Log, message, context);
}

void BTLoggerBase::Log(LogTag tag, std::string_view message, const Object* context) {
    Log(LogLevel::Log, tag, message, context);
}

void BTLoggerBase::LogWarning(std::string_view message, const Object* context) {
    Log(LogLevel::Warning, message, context);
}

void BTLoggerBase::LogWarning(LogTag tag, std::string_view message, const Object* context) {
    Log(LogLevel::Warning, tag, message, context);
}

void BTLoggerBase::LogError(std::string_view message, const Object* context) {
    Log(LogLevel::Error, message, context);
}

void BTLoggerBase::LogError(LogTag tag, std::string_view message, const Object* context) {
    Log(LogLevel::Error, tag, message, context);
}

void BTLoggerBase::LogException(const std::exception& exception, const Object* context) {
    if (logHandler)
        logHandler->LogException(exception, context);
    else
        Log::Exception(exception, context);
}

void BTLoggerBase::RegisterForDebug() {
    // Without a debug service the call does nothing.
    if (const Ref<IDebugService> debug = RunningGame::FindService<IDebugService>())
        debug->RegisterDebuggableObject(this);
}

void BTLoggerBase::UnregisterForDebug() {
    if (const Ref<IDebugService> debug = RunningGame::FindService<IDebugService>())
        debug->UnregisterDebuggableObject(this);
}

const std::string& BTLoggerBase::type() const {
    return ownerType().name();
}

std::string BTLoggerBase::colorString() const {
    return ColorExtensions::ToHex(_color);
}

// Asks the object itself while its handle is addressable, which gives the most derived class.
// Otherwise it falls back on the type passed at construction: T for a BTLogger of T, plain Object
// for an EngineObjectLogger.
const Type& BTLoggerBase::ownerType() const {
    return _object.handle().IsAddressable() ? _object->runtimeType() : *_declaredOwnerType;
}

void BTLoggerBase::SetLevel(LogLevel level) {
    // Choosing a level also switches the logger back on, so it undoes TurnOff.
    logEnabled = true;
    filterLogType = level;
}

EngineObjectLogger::EngineObjectLogger(const Object* owner, Color color)
    : BTLoggerBase(owner, TypeOf<Object>(), color) {}

} // namespace BrindleTools
