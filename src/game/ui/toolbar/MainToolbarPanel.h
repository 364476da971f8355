#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/ui/BaseUIPanel.h"

namespace Engine {
class RectTransform;
class UIImage;
} // namespace Engine

namespace Tarn {

class BaseWorldItemData;
class MainToolbarDragMenuGroup;
class MainToolbarDraggableIcon;
class RadialProgressBar;
class SelectedItemPanel;
class ToolbarButtonPanel;
class ToolbarCategoryButton;
class ToolbarItemUnlockRegistry;
class WorldManager;
struct DraggableUIItemGroup;

/// The toolbar: a tab for each category, and the icons of the selected one. It also leads an icon's drag through the
/// world, where the entry is a ghost.
class MainToolbarPanel final : public BaseUIPanel {
    REFLECTED(MainToolbarPanel, BaseUIPanel);

public:
    MainToolbarPanel();
    ~MainToolbarPanel() override;

    Ref<RadialProgressBar> radialProgressBar() const { return _radialProgressBar; }
    Ref<SelectedItemPanel> selectedItemPanel() const { return _selectedItemPanel; }
    /// Null until it has started.
    ToolbarItemUnlockRegistry* registry() const;
    /// Empty unless a drag is under way.
    Ref<MainToolbarDraggableIcon> currentDraggingObject() const { return _currentDraggingObject; }

    /// Of a locked or unknown category, the first unlocked one is selected instead.
    void SetSelectedIndex(int i);
    void DeselectCurrent();
    /// Closes it, and shows the button that opens it.
    void Hide();
    void OnCancelButtonClicked() { Hide(); }

    void UpdateCategoryButtonHighlights();
    void UpdateToolbarDraggableIconHighlights();

    /// Positions are the finger's, on the screen.
    void OnDragBegin(Vector2 touchEventPosition, MainToolbarDraggableIcon& icon);
    void OnDragUpdate(const PointerEventData& ev, MainToolbarDraggableIcon& icon);
    /// The entry acts, unless its place was invalid or it is a held tool.
    void OnDragRelease(Vector2 touchEventPosition, MainToolbarDraggableIcon* icon);
    /// Ends the drag under way, if any, without acting or paying.
    void CancelDrag() { CancelDragAt(Vector2::zero); }
    void CancelDragAt(Vector2 touchEventPosition);
    /// The pointer in the image's own space; zero when it has no place there.
    static Vector2 GetDragOffset(const PointerEventData& ev, const UIImage& image);

    /// From now on a long press in the world uses that icon's entry.
    void SetSelectedItem(Ref<MainToolbarDraggableIcon> icon);

private:
    static constexpr int kNoSelection = -1;

    void Setup() override;
    void OnStart() override;
    void TearDownPanel() override;
    void OnBecomeVisible() override;
    void OnBecomeHidden() override;

    /// Both are null outside their lists.
    const DraggableUIItemGroup* GroupAt(int index) const;
    ToolbarCategoryButton* TabAt(int index) const;
    int tabCount() const { return static_cast<int>(_categoryButtons.size()); }
    bool IsUnlockedAt(int index) const;

    void SetupGroups();
    void SetDefaultSelection();
    void OnToggleValueChanged(bool value, int index);
    void OnItemUnlockValueChanged(const DraggableUIItemGroup& category, BaseWorldItemData& item, bool isUnlocked);

    Ref<MainToolbarDragMenuGroup> _toolbarGroup;
    std::vector<Ref<ToolbarCategoryButton>> _categoryButtons;
    /// Shown over the ghost while letting go would cancel the drag.
    Ref<UIImage> _draggingIcon;
    Ref<RectTransform> _draggingIconAnchor;
    Ref<ToolbarButtonPanel> _toolbarButtonPanel;
    Ref<SelectedItemPanel> _selectedItemPanel;
    Ref<RadialProgressBar> _radialProgressBar;
    Ref<RectTransform> _categoriesRectTransform;

    Ref<MainToolbarDraggableIcon> _currentDraggingObject;
    int _selectedIndex = kNoSelection;
    Ref<WorldManager> _worldManager;
    Own<ToolbarItemUnlockRegistry> _registry;
};

} // namespace Tarn
