#pragma once

#include "engine/core/Observable.h"
#include "engine/math/Vector.h"
#include "game/Prelude.h"

#include <cstdint>
#include <string>

namespace Tarn {

inline namespace SerializableData {

/// A number too large for an integer: `mantissa` times ten to the power of `exponent`.
struct IncrementalNumber {
    REFLECTED(IncrementalNumber);

    double mantissa = 0;
    int exponent = 0;

    bool operator==(const IncrementalNumber&) const = default;
};

using BoolData = Observable<bool>;
using IntData = Observable<int>;
using LongData = Observable<std::int64_t>;
using FloatData = Observable<float>;
using StringData = Observable<std::string>;
using Vector3Data = Observable<Vector3>;
using IncrementalNumberData = Observable<IncrementalNumber>;

} // namespace SerializableData

} // namespace Tarn
