#pragma once

namespace Tarn {

/// Saves store these numbers.
enum class QuimbleCauseOfDeath {
    Unknown = 0,
    Fire = 1,
    Crushed = 2,
    Starvation = 3,
    Sickness = 4,
    Drowning = 5,
    Void = 6,
    Exploded = 7,
    Axed = 8,
    Bug = 9,
    Any = 10,
    Chainsawed = 11,
};

} // namespace Tarn
