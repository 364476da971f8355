#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

#include <string>

namespace Tarn {

class Quimble;

/// Names one life of a creature. A `Ref` alone cannot, as a deleted creature goes to a pool and is born again.
class QuimbleLife {
public:
    /// Null names nobody.
    explicit QuimbleLife(Quimble* quimble);

    /// Null once the creature has been deleted.
    Quimble* Get() const;

private:
    Ref<Quimble> _quimble;
    std::string _uid;
};

} // namespace Tarn
