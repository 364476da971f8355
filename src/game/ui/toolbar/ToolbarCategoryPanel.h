#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Material;
class Sprite;
class UIImage;
} // namespace Engine

namespace Tarn {

class ToolbarCategoryButton;
struct DraggableUIItemGroup;

/// Restricts the toolbar's tabs for a tutorial, and gives the "debug" category its glitching look.
class ToolbarCategoryPanel final : public BaseUIPanel {
    REFLECTED(ToolbarCategoryPanel, BaseUIPanel);

public:
    /// Only that category's tab still answers. Nothing changes for null, nor for one without a tab.
    void DisableVisibleButtonsWithException(const DraggableUIItemGroup* group);
    void EnableVisibleButtons();
    bool DoesItemExist(const DraggableUIItemGroup& group) const;

private:
    void Setup() override {}
    void OnStart() override;
    void TearDownPanel() override;
    void OnUpdate() override;

    void OnDebugSubmenuSelected();
    void OnOtherSubmenuSelected();

    std::vector<Ref<ToolbarCategoryButton>> _categoryButtons;
    Ref<UIImage> _toolbarSubmenu;
    Ref<Sprite> _glitchyToolbarSubmenuSprite;
    Ref<Sprite> _defaultToolbarSubmenuSprite;
    Ref<Material> _glitchyToolbarSubmenuMaterial;
};

} // namespace Tarn
