#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "sdk/Prelude.h"

/// The SDK's way into the engine's log, from any thread.
namespace Vantle::VtLog {

inline void Log(std::string message) {
    Engine::Log::Info(std::move(message));
}

template <class... Args>
void LogF(std::string_view format, const Args&... args) {
    Log(Format(format, args...));
}

template <class... Args>
void ErrorF(std::string_view format, const Args&... args) {
    Engine::Log::Error(Format(format, args...));
}

} // namespace Vantle::VtLog
