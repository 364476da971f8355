#pragma once

namespace BrindleTools {

/// Durations that designers pick from. Each value is its number of milliseconds.
enum class Seconds {
    S0_0 = 0,
    S0_1 = 100,
    S0_2 = 200,
    S0_25 = 250,
    S0_3 = 300,
    S0_4 = 400,
    S0_5 = 500,
    S0_6 = 600,
    S0_7 = 700,
    S0_75 = 750,
    S0_8 = 800,
    S0_9 = 900,
    S1_0 = 1000,
    S1_25 = 1250,
    S1_5 = 1500,
    S1_75 = 1750,
    S2_0 = 2000,
    S3_0 = 3000,
    S4_0 = 4000,
    S5_0 = 5000,
};

} // namespace BrindleTools
