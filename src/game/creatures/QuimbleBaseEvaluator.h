#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace Tarn {

class Quimble;

namespace Conditions {
class QuimbleCondition;
}

/// A yes-or-no test of a creature.
class QuimbleBaseEvaluator : public Asset {
    REFLECTED(QuimbleBaseEvaluator, Asset);

public:
    virtual bool Evaluate(Quimble& quimble) = 0;
};

/// A test that designers put together from conditions. Without one every creature passes.
class QuimbleGenericEvaluator final : public QuimbleBaseEvaluator {
    REFLECTED(QuimbleGenericEvaluator, QuimbleBaseEvaluator);

public:
    bool Evaluate(Quimble& quimble) override;

private:
    Shared<Conditions::QuimbleCondition> _quimbleCondition;
};

} // namespace Tarn
