#pragma once

// What the authoring tools keep in the framework. The running game only holds it.

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/ColorPalettes.h"
#include "framework/instancing/BWPref.h"

namespace Engine {

class Texture;

} // namespace Engine

namespace BrindleTools::BrindleToolsEditorUtility {

constexpr Color debugLogColor = ColorPalettes::FlatColorPalette::concrete8;
constexpr Color debugWarningColor = ColorPalettes::FlatColorPalette::sunflower8;
constexpr Color debugErrorColor = ColorPalettes::FlatColorPalette::alizarin8;
constexpr Color validColor = ColorPalettes::MaterialColorPalette::green5;
constexpr Color warningColor = ColorPalettes::MaterialColorPalette::yellow5;
constexpr Color errorColor = ColorPalettes::MaterialColorPalette::red5;

} // namespace BrindleTools::BrindleToolsEditorUtility

namespace BrindleTools::EditorIcons {

/// Icons exist only inside an editor, so the game finds none.
constexpr Ref<Texture> GetIcon(std::string_view) {
    return nullptr;
}

} // namespace BrindleTools::EditorIcons

namespace BT::CreateSidebar {

/// A template that the sidebar offers.
struct CreateableData {
    REFLECTED(CreateableData);

    Engine::Ref<Engine::SceneObject> gameObject;
};

class CreateSidebarConfig final : public Engine::Asset {
    REFLECTED(CreateSidebarConfig, Engine::Asset);

public:
    const std::vector<CreateableData>& creatables() const { return _creatables; }

private:
    std::vector<CreateableData> _creatables;
};

namespace SideBarUserPrefs {

extern BrindleTools::BWPref<int> iconSize;
extern BrindleTools::BWPref<bool> horizontalLayout;

} // namespace SideBarUserPrefs
} // namespace BT::CreateSidebar
