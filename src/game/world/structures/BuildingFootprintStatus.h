#pragma once

namespace Tarn {

/// What the marker on one cell of a building's ghost shows.
enum class BuildingFootprintStatus { Valid, Invalid, Displace, Obscured };

} // namespace Tarn
