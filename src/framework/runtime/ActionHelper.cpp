/*
 * Logs a heading and then the exception itself when a fired callback has thrown.
 */
#include "framework/runtime/ActionHelper.h"

#include "engine/core/Log.h"

namespace BrindleTools {

void ActionHelper::ReportFailure(const std::exception& exception) {
    Log::Error("FATAL: FireAction threw an exception. See exception log below.");
    Log::Exception(exception);
}

} // namespace BrindleTools
