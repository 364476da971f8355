/*
 * Declares a card that keeps its own copy of an offer together with the callback to run for it,
 * and that shows either its filled or its empty half.
 */
#pragma once

#include "game/world/structures/WorldStructureMarket.h"

namespace Engine {
class Button;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

/// One card of the market's panel.
class MarketItem final : public Component {
    REFLECTED(MarketItem, Component);

public:
    using Unlockable = WorldStructureMarket::Unlockable;

    void SetupMarketItem(const Unlockable& unlockable, Action<const Unlockable&> onClick);
    void SetEmpty();
    void SetLockedState(bool locked);

private:
    void Start();
    void OnClick();
    void ShowFilled(bool isFilled) const;

    /// Without one, the first below it.
    Ref<Button> _button;
    Ref<UIImage> _icon;
    Ref<UIImage> _glow;
    Ref<UIImage> _unaffordableImage;
    Ref<Text> _itemDisplayName;
    Ref<Text> _itemDescription;
    Ref<Text> _itemCostText;
    Ref<SceneObject> _filledParent;
    Ref<SceneObject> _emptyParent;

    Action<const Unlockable&> _onClickAction;
    // Keeps the last offer even after SetEmpty, so only the action tells whether the card is live.
    Unlockable _unlockable;
};

} // namespace Tarn
