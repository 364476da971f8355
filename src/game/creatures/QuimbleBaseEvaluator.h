#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace Tarn {

class Quimble;

/// A yes-or-no test of a creature.
class QuimbleBaseEvaluator : public Asset {
    REFLECTED(QuimbleBaseEvaluator, Asset);

public:
    virtual bool Evaluate(Quimble& quimble) = 0;
};

} // namespace Tarn
