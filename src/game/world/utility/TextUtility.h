#pragma once

#include <string>
#include <string_view>

namespace Tarn::TextUtility {

/// Replaces each "{name}" by the shared string of that name. A placeholder reaches to the last brace of its word.
std::string EvaluateVariables(std::string_view input);

/// What one placeholder, braces included, stands for; itself when there is no such variable.
std::string VariableEvaluator(std::string_view match);

} // namespace Tarn::TextUtility
