#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class UIImage;
} // namespace Engine

namespace Tarn {

/// Shows the image of its object while the game is being saved, and restarts its animator's "Saving" state.
class SaveIcon final : public Component {
    REFLECTED(SaveIcon, Component);

    void Awake();
    void Update();

    /// In real seconds.
    float _minShowTime = 0;

    Ref<UIImage> _image;
    bool _shown = false;
    double _shownStartTime = 0;
};

} // namespace Tarn
