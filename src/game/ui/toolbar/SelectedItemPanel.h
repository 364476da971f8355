#pragma once

#include "game/ui/BaseUIPanel.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"

namespace Tarn {

class RadialProgressBar;

/// An icon whose entry acts wherever the player presses for long enough.
class SelectedDraggableItem final : public MainToolbarDraggableIcon {
    REFLECTED(SelectedDraggableItem, MainToolbarDraggableIcon);

public:
    void Setup(MainToolbarPanel& panel, BaseWorldItemData& data) override;
    void Teardown() override;
    /// Puts the entry away.
    void OnPointerClick(const PointerEventData& event) override;

private:
    void OnLongPressStart(Vector2 position);
    void OnLongPressEnd(Vector2 position);
    void StopTimer();
    Routine IETapTimer(Vector2 position);
    Routine IEGlow();

    Ref<RadialProgressBar> _radialProgressBar;
    float _glowTime = 0;

    RoutineHandle _timerRoutine;
    RoutineHandle _glowRoutine;
    bool _isTappingAndHolding = false;
};

/// Shows the entry that long presses use. Meanwhile nothing in the world can be picked up.
class SelectedItemPanel final : public BaseUIPanel {
    REFLECTED(SelectedItemPanel, BaseUIPanel);

public:
    Ref<MainToolbarDraggableIcon> item() const { return _item; }
    /// Takes over that icon's entry.
    void Setup(const MainToolbarDraggableIcon& icon);

private:
    void Setup() override {}
    void OnStart() override {}
    void TearDownPanel() override;

    Ref<MainToolbarDraggableIcon> _item;
};

/// A panel that only content shows and hides.
class SelectedIconCancelPanel final : public BaseUIPanel {
    REFLECTED(SelectedIconCancelPanel, BaseUIPanel);

    void Setup() override {}
    void OnStart() override {}
    void TearDownPanel() override {}
};

} // namespace Tarn
