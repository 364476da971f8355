#pragma once

#include "engine/math/Color.h"
#include "game/ui/BaseUIPanel.h"

#include <vector>

namespace Engine {
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class BaseStatConfig;
class Quimble;
class QuimbleStat;

/// The bar of one stat. A change shows in a second colour first, and the bar then catches up in steps.
class QuimbleInfoDisplayStatLine final : public Component {
    REFLECTED(QuimbleInfoDisplayStatLine, Component);

public:
    static constexpr int NUM_BAR_SEGMENTS = 20;

    /// It follows the creature's stat from the first call until the second.
    void OnShow(const Quimble& quimble);
    void OnHide();
    void OnStatChanged(bool animate);
    /// How full the bar is to be, from 0 to 1 in whole segments. 0 for a creature without the stat.
    float GetPercentage() const;

private:
    void AnimateChange() { OnStatChanged(true); }
    void ShowChange(UIImage* change, float fill);
    void MoveBar(UIImage& bar, float target);
    Routine IEMoveBar(Ref<UIImage> bar, float target);
    Color ColorFor(float fill) const;

    Ref<Text> _textLabel;
    Ref<UIImage> _fillbar;
    /// Both lie behind the main bar.
    Ref<UIImage> _positiveFillBar;
    Ref<UIImage> _negativeFillBar;
    Ref<BaseStatConfig> _statConfig;
    /// Counts when it is positive.
    int _overrideStatMaxValue = 0;
    bool _invertProgressBar = false;
    /// Each is for a fill above its threshold.
    Color _goodColor{0, 1, 0, 1};
    float _goodThreshold = 0.5F;
    Color _okayColor{1, 0.46F, 0.08F, 1};
    float _okayThreshold = 0.2F;
    Color _badColor{1, 0, 0, 1};

    Ref<QuimbleStat> _stat;
    RoutineHandle _changeRoutine;
};

/// The panel with the name and the stats of one creature.
class QuimbleInfoDisplayUI final : public BaseUIPanel {
    REFLECTED(QuimbleInfoDisplayUI, BaseUIPanel);

public:
    /// In place of the one that it shows.
    void Show(Quimble& quimble);
    void ClearQuimble();
    Ref<Quimble> currentQuimble() const { return _quimble; }

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}
    void OnBecomeHidden() override;

    Ref<Text> _nameText;
    std::vector<Ref<QuimbleInfoDisplayStatLine>> _statLines;
    Ref<Quimble> _quimble;
};

} // namespace Tarn
