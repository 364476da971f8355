#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Frame.h"

#include <vector>

namespace Engine {

class Canvas;
class RectTransform;
class Text;

/// What the canvases share, and their step before each drawing. Internal to the UI.
class CanvasSystem final : public System {
    REFLECTED(CanvasSystem, System);

public:
    CanvasSystem();

    /// The enabled ones, in the order in which they were enabled.
    std::vector<Ref<Canvas>> canvases;

    std::vector<Ref<Text>> changedTexts;
    Event<Text&> onTextChanged;

    std::vector<Ref<RectTransform>> dirtyLayouts;
    /// The top of the layout that is running.
    Ref<RectTransform> rebuilding;
    int rebuildCount = 0;

    /// Fits the canvases to their screens, tells of changed texts and runs the dirty layouts.
    void Flush();

private:
    void AnnounceTexts();

    bool _isFlushing = false;
};

} // namespace Engine
