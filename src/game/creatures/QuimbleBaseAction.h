#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Geometry.h"
#include "game/Prelude.h"

#include <string_view>
#include <vector>

namespace Tarn {

class BaseQuimbleState;
class IWorldInteractable;
class Quimble;

/// What designers set of an activity. It makes the state in which a creature carries that out.
class QuimbleBaseAction : public Asset {
    REFLECTED(QuimbleBaseAction, Asset);

public:
    // TODO(#21): the designer's fields.

    virtual std::string_view stateId() const = 0;
    /// Where creatures stand for it.
    virtual std::vector<Vector3> GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                              int positionCount);
    virtual bool allowLerpToFinalPositions() const { return false; }
    virtual Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) = 0;
};

} // namespace Tarn
