#pragma once

#include <string_view>

namespace Tarn {

/// Both log nothing for an empty name.
namespace ConstructionTelemetry {

void LogProgress(std::string_view constructionType, std::string_view itemNameId);
void LogMawFed(std::string_view itemNameId);

} // namespace ConstructionTelemetry

} // namespace Tarn
