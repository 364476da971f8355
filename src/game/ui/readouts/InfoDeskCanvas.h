#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Tarn {

class InfoDeskHintObject;
class InfoDeskStructure;

/// Offers one hint.
class InfoDeskButton final : public Component {
    REFLECTED(InfoDeskButton, Component);

public:
    Event<Ref<InfoDeskHintObject>> onButtonPressed;

    void SetButton(Ref<InfoDeskHintObject> hint);
    void DisableButton();
    void PressButton();

private:
    Ref<Text> _text;

    Ref<InfoDeskHintObject> _cachedHintObject;
};

/// The info desk's panel of hints.
class InfoDeskCanvas final : public BaseUIPanel {
    REFLECTED(InfoDeskCanvas, BaseUIPanel);

public:
    /// After the panel has been told to close.
    Event<Ref<InfoDeskHintObject>> onButtonPressed;

    /// Whether it is shown.
    bool isActive() const { return _isActive; }
    void setIsActive(bool isActive) { _isActive = isActive; }

    /// Hints beyond its buttons are left out.
    void SetButtons(const std::vector<Ref<InfoDeskHintObject>>& hints);
    void ToggleVisible() { SetVisible(!IsVisible() || isPlayingCloseAnimation()); }
    void SetInfoDesk(Ref<InfoDeskStructure> infoDesk) { _infoDesk = infoDesk; }

private:
    void Setup() override;
    void OnStart() override;
    void TearDownPanel() override {}
    void OnBecomeVisible() override;
    void OnBecomeHidden() override;

    void ButtonPressed(Ref<InfoDeskHintObject> hint);
    void SetOpen(bool isOpen);

    std::vector<Ref<Button>> _closeButtons;
    std::vector<Ref<InfoDeskButton>> _buttons;
    Ref<CanvasGroup> _canvasGroup;

    bool _isActive = false;
    Ref<InfoDeskStructure> _infoDesk;
};

} // namespace Tarn
