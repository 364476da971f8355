/*
 * Chooses a sprite for the current way of playing and puts it into the image on the same object.
 * Start and enable both run FollowInput, which finds the input service, subscribes to it and
 * draws; later changes of input type and a new config draw again through UpdateSprite. The config
 * asset does the choosing: a fixed sprite for mouse, keyboard and touch, and a search by platform
 * and gamepad for the rest. A null result hides the image.
 */
#include "uitools/elements/ControllerSpriteSwitch.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"

namespace BT::Packages::UITools {
namespace {

Sprite* SpriteForGamepad(const SpritePlatformConfig& config, const Gamepad* gamepad) {
    // With no gamepad connected there is no type to match, so the overrides are passed over.
    if (!gamepad)
        return config.defaultSprite.Get();
    const InputType type = InputTypeMethods::GetInputType(gamepad);
    for (const auto& [sprite, controllers] : config.controllerOverrides) {
        // The first listed match ends the search, even if its sprite is null, so narrow overrides
        // must stand before broad ones.
        if (InputTypeMethods::IsListed(type, controllers))
            return sprite.Get();
    }
    return config.defaultSprite.Get();
}

} // namespace

DESCRIBE_VALUE(SpriteControllerOverride) {
    type.PublicField("sprite", &SpriteControllerOverride::sprite)
        .PublicField("controllers", &SpriteControllerOverride::controllers);
}

DESCRIBE_VALUE(SpritePlatformConfig) {
    type.PublicField("defaultSprite", &SpritePlatformConfig::defaultSprite)
        .PublicField("platforms", &SpritePlatformConfig::platforms)
        .PublicField("controllerOverrides", &SpritePlatformConfig::controllerOverrides);
}

DESCRIBE(ControllerSpriteSwitchConfig) {
    type.Field("_keyboardSprite", &ControllerSpriteSwitchConfig::_keyboardSprite)
        .Field("_mouseSprite", &ControllerSpriteSwitchConfig::_mouseSprite)
        .Field("_touchSprite", &ControllerSpriteSwitchConfig::_touchSprite)
        .Field("_defaultSprite", &ControllerSpriteSwitchConfig::_defaultSprite)
        .Field("_platformConfigs", &ControllerSpriteSwitchConfig::_platformConfigs);
}

Sprite* ControllerSpriteSwitchConfig::GetRelevantSprite(RuntimePlatform platform) const {
    for (const SpritePlatformConfig& config : _platformConfigs) {
        // The first config that lists the platform decides alone, and a null from it does not fall
        // through to _defaultSprite. A config with no platforms is never chosen.
        if (ListExtensions::Contains(config.platforms, platform))
            return SpriteForGamepad(config, Input::gamepad());
    }
    return _defaultSprite.Get();
}

Sprite* ControllerSpriteSwitchConfig::GetRelevantSprite(InputStyle inputStyle, RuntimePlatform platform) const {
    switch (inputStyle) {
    case InputStyle::Unknown:
    // An unknown style is pictured as a gamepad. Only these two cases use the platform.
    case InputStyle::Controller: return GetRelevantSprite(platform);
    case InputStyle::Mouse: return _mouseSprite.Get();
    case InputStyle::Keyboard: return _keyboardSprite.Get();
    case InputStyle::Touch: return _touchSprite.Get();
    }
    return nullptr;
}

DESCRIBE(ControllerSpriteSwitch) {
    type.Field("_config", &ControllerSpriteSwitch::_config)
        .Field("_parentCanvas", &ControllerSpriteSwitch::_parentCanvas);
}

void ControllerSpriteSwitch::SetConfig(Ref<ControllerSpriteSwitchConfig> config) {
    _config = config;
    UpdateSprite();
}

void ControllerSpriteSwitch::UpdateSprite() {
    // A config set before BWAwake has found the image is just kept; FollowInput draws it later.
    if (!_config || !_image)
        return;
    // Without the service the style is unknown, so the gamepad sprite for the running platform is
    // used.
    Sprite* sprite = _inputService
                         ? _config->GetRelevantSprite(_inputService->inputStyle(), _inputService->currentPlatform())
                         : _config->GetRelevantSprite();
    _image->setEnabled(sprite != nullptr);
    if (_parentCanvas)
        _parentCanvas->setEnabled(sprite != nullptr);
    _image->setSprite(sprite);
}

void ControllerSpriteSwitch::AttachCallback(bool attach) {
    if (!_inputService)
        return;
    // Removing first keeps a single subscription although start and enable both attach.
    _inputService->onInputTypeChanged.RemoveAll(this);
    if (attach)
        _inputService->onInputTypeChanged.Add(this, &ControllerSpriteSwitch::OnControlTypeChange);
}

void ControllerSpriteSwitch::BWAwake() {
    _image = GetComponent<UIImage>();
}

void ControllerSpriteSwitch::FollowInput() {
    _inputService = RunningGame::FindService<IInputService>();
    AttachCallback(true);
    UpdateSprite();
}

} // namespace BT::Packages::UITools
