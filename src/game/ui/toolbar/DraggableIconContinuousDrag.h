#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tarn {

class IItemDataDraggable;
class IWorldInteractable;
class MainToolbarDraggableIcon;
class RadialProgressBar;
class WorldManager;

/// Has the tool that is dragged from an icon act each time that it has been held over things for long enough.
class DraggableIconContinuousDrag final : public Component {
    REFLECTED(DraggableIconContinuousDrag, Component);

public:
    /// From the start of a hover to that of the hold, in seconds.
    static constexpr float INITIAL_HOVER_DELAY = 0.05F;

    bool isDragging() const { return _isDragging; }

    void OnBeginDrag();
    /// A hold that is under way comes to nothing.
    void OnEndDrag();
    void Teardown();

private:
    using Interactables = std::vector<Ref<IWorldInteractable>>;

    bool isListening() const;
    RadialProgressBar* radialProgressBar() const;
    void Unsubscribe();

    void OnItemsHovered(const Interactables& items);
    void OnItemsHoveredEnd();
    void OnGhostEnd(IItemDataDraggable& /*ghost*/, Vector2 /*screenPos*/) { OnItemsHoveredEnd(); }
    void StopItemHover();
    Routine IEItemHover(float holdTimeMultiplier);

    Ref<MainToolbarDraggableIcon> _icon;

    Ref<WorldManager> _worldManager;
    RoutineHandle _itemHoverRoutine;
    bool _isDragging = false;
};

} // namespace Tarn
