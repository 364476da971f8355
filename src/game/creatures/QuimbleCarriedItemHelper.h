#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string_view>

namespace Tarn {

/// Shows what a creature carries, as a lifeless copy under its own object.
class QuimbleCarriedItemHelper final : public Component {
    REFLECTED(QuimbleCarriedItemHelper, Component);

public:
    /// An empty id shows nothing.
    void OnItemChanged(std::string_view nameId);
    void SetCarriedItemVisible(bool enable);

private:
    Ref<SceneObject> _instance;
};

} // namespace Tarn
