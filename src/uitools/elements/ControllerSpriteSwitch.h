#pragma once

#include "engine/assets/Asset.h"
#include "engine/platform/Platform.h"
#include "framework/core/InputType.h"
#include "framework/runtime/BWBehaviour.h"
#include "uitools/Prelude.h"

namespace Engine {
class Canvas;
class Sprite;
class UIImage;
} // namespace Engine

namespace BrindleTools {
class IInputService;
}

namespace BT::Packages::UITools {

/// The sprite for some gamepads, or families of them.
struct SpriteControllerOverride {
    Ref<Sprite> sprite;
    std::vector<InputType> controllers;
};

/// The gamepad sprites of some platforms. The first override that fits counts.
struct SpritePlatformConfig {
    Ref<Sprite> defaultSprite;
    std::vector<RuntimePlatform> platforms;
    std::vector<SpriteControllerOverride> controllerOverrides;
};

/// How one control is pictured for each way of playing. Any answer may be null.
class ControllerSpriteSwitchConfig final : public Asset {
    REFLECTED(ControllerSpriteSwitchConfig, Asset);

public:
    /// For the current gamepad.
    Sprite* GetRelevantSprite(RuntimePlatform platform = Platform::current()) const;
    Sprite* GetRelevantSprite(InputStyle inputStyle, RuntimePlatform platform) const;

private:
    Ref<Sprite> _keyboardSprite;
    Ref<Sprite> _mouseSprite;
    Ref<Sprite> _touchSprite;
    Ref<Sprite> _defaultSprite;
    std::vector<SpritePlatformConfig> _platformConfigs;
};

/// Has the image on its object picture a control of whatever the player plays with, or hides it.
class ControllerSpriteSwitch final : public BWBehaviour {
    REFLECTED(ControllerSpriteSwitch, BWBehaviour);

public:
    void SetConfig(Ref<ControllerSpriteSwitchConfig> config);
    void UpdateSprite();
    /// Whether it follows the input service.
    void AttachCallback(bool attach);
    void OnControlTypeChange(InputType /*inputType*/) { UpdateSprite(); }

private:
    void BWAwake();
    void BWStart() { FollowInput(); }
    void BWOnEnable() { FollowInput(); }
    void BWOnDisable() { AttachCallback(false); }
    void FollowInput();

    Ref<ControllerSpriteSwitchConfig> _config;
    /// Switched on and off with the image.
    Ref<Canvas> _parentCanvas;
    Ref<UIImage> _image;
    Ref<IInputService> _inputService;
};

} // namespace BT::Packages::UITools
