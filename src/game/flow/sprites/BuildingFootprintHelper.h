#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/world/structures/BuildingFootprintStatus.h"

namespace Tarn {

/// Colours one cell of a building's placement preview.
class BuildingFootprintHelper final : public Component {
    REFLECTED(BuildingFootprintHelper, Component);

public:
    using Status = BuildingFootprintStatus;

    /// Throws for a value that is no status.
    void SetStatus(Status status);

private:
    Color ColorOf(Status status) const;

    Color _colorValid;
    Color _colorInvalid;
    Color _colorDisplace;
    Color _colorObscured;
};

} // namespace Tarn
