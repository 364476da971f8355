#pragma once

#include "framework/Prelude.h"

#include <cstdint>

namespace BrindleTools {

/// The 39 sounds of spoken English, without stress. Their names are their text form.
enum class Phonemes : std::int32_t {
    AA,
    AE,
    AH,
    AO,
    AW,
    AY,
    B,
    CH,
    D,
    DH,
    EH,
    ER,
    EY,
    F,
    G,
    HH,
    IH,
    IY,
    JH,
    K,
    L,
    M,
    N,
    NG,
    OW,
    OY,
    P,
    R,
    S,
    SH,
    T,
    TH,
    UH,
    UW,
    V,
    W,
    Y,
    Z,
    ZH,
};

inline constexpr int kPhonemeCount = 39;

} // namespace BrindleTools
