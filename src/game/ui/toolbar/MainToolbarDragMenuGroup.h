#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class Sprite;
} // namespace Engine

namespace Tarn {

class BaseWorldItemData;
class MainToolbarDraggableIcon;
class MainToolbarPanel;
class ToolbarItemUnlockRegistry;

/// The toolbar's row of icons, which has a fixed number of slots.
class MainToolbarDragMenuGroup final : public Component {
    REFLECTED(MainToolbarDragMenuGroup, Component);

public:
    const std::vector<Ref<MainToolbarDraggableIcon>>& dragButtons() const { return _dragButtons; }
    RectTransform* rectTransform() const;

    void Show(MainToolbarPanel& panel, const std::vector<Ref<BaseWorldItemData>>& items);
    void Hide();

    /// The icons that show another sprite no longer answer the pointer.
    void DisableVisibleButtonsWithException(const Sprite& sprite);
    void EnableVisibleButtons();

    void UpdateItemUnlockHighlights(const ToolbarItemUnlockRegistry* registry);
    void UpdateItemUnlockHighlight(const BaseWorldItemData& item, bool isUnlocked);

private:
    std::vector<Ref<MainToolbarDraggableIcon>> _dragButtons;
};

} // namespace Tarn
