#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class BaseWorldItemData;
class DraggableIconContinuousDrag;
class InputManager;
class InventoryManager;
class MainToolbarPanel;
class SpriteAnimator;
class ToolbarItemUnlockEntity;
class WorldManager;

/// A slot of the toolbar: it shows an entry with its prices and its cap, and the player drags that out of it.
class MainToolbarDraggableIcon : public Component,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler,
                                 public IPointerClickHandler {
    REFLECTED(MainToolbarDraggableIcon, Component, IBeginDragHandler, IDragHandler, IEndDragHandler,
              IPointerClickHandler);

public:
    /// Empty while it is torn down.
    Ref<BaseWorldItemData> data() const { return _data; }
    /// Entries are told apart by the names of their assets.
    bool Shows(const BaseWorldItemData& item) const;
    /// Whether the present drag was accepted.
    bool dragEnabled() const { return _dragEnabled; }
    Ref<MainToolbarPanel> panel() const { return _panel; }
    Ref<SceneObject> glowEffect() const { return _glowEffect; }
    Ref<DraggableIconContinuousDrag> continuousDrag() const { return _continuousDrag; }

    virtual void Setup(MainToolbarPanel& panel, BaseWorldItemData& data);
    virtual void Teardown();

    void UpdateCapText();
    void SetGlowing(bool isGlowing);
    /// The entry's animation for being held, if it has one.
    void PlayAnimation();
    void StopAnimation();
    /// Ends its side of a drag, and has it ignore what the pointer still does.
    void AbandonDrag();

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    Ref<InputManager> _inputManager;
    Ref<WorldManager> _worldManager;

private:
    void Start();

    void OnUnlockedChanged(bool isUnlocked);
    void OnBuyPriceChanged(bool canAfford);
    void OnUnlockPriceChanged(bool canAfford);
    void OnUnlockButton();
    void HandleFirstUserInteraction();
    bool hasAnimation() const;

    Ref<UIImage> _icon;
    Ref<Button> _unlockButton;
    Ref<Text> _unlockText;
    Ref<SceneObject> _costGroup;
    Ref<Text> _costText;
    Ref<SceneObject> _glowEffect;
    Ref<DraggableIconContinuousDrag> _continuousDrag;
    Ref<Text> _itemCapText;
    Ref<SpriteAnimator> _spriteAnimator;
    TextLocalizationReference _newLocText;
    Ref<Text> _newText;

    Ref<BaseWorldItemData> _data;
    Ref<MainToolbarPanel> _panel;
    Ref<InventoryManager> _inventoryManager;
    Ref<ToolbarItemUnlockEntity> _entity;
    bool _dragEnabled = false;
    bool _isAnimationPlaying = false;
};

} // namespace Tarn
