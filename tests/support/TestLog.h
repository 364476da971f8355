#pragma once

#include "engine/core/Log.h"

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Takes the messages of `level` that contain `fragment` out of what has been logged so far, and answers their texts.
/// An error that is never taken fails the test.
std::vector<std::string> TakeLogged(Engine::LogLevel level, std::string_view fragment = {});

/// The same for errors, failed assertions and exceptions together.
std::vector<std::string> TakeErrors(std::string_view fragment = {});

/// Each fails the test unless exactly `count` such messages have been logged since they were last taken.
void ExpectError(std::string_view fragment, int count = 1, std::source_location = std::source_location::current());
void ExpectWarning(std::string_view fragment, int count = 1, std::source_location = std::source_location::current());
void ExpectInfo(std::string_view fragment, int count = 1, std::source_location = std::source_location::current());

/// Keeps the log for the functions above. With `TARN_TEST_LOG` in the environment it is printed as well.
void CaptureLog();
void FailOnUnexpectedErrors();

} // namespace Testing
