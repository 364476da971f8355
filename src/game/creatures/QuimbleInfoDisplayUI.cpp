/*
 * Fills a panel with the name and stat bars of one creature and keeps the bars moving with its
 * stats. Show on the panel clears the previous creature before it hands the new one to the lines,
 * and hiding the panel clears it too. A line listens to its stat from OnShow to OnHide, and a
 * change reaches OnStatChanged, which works out the new fill and animates the difference. The two
 * calls must stay paired, since one removes the listener that the other adds.
 */
#include "game/creatures/QuimbleInfoDisplayUI.h"

#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/creatures/Quimble.h"

namespace Tarn {

namespace {

constexpr float kSecondsPerSegment = 0.2F;

} // namespace

DESCRIBE(QuimbleInfoDisplayStatLine) {
    type.Field("_textLabel", &QuimbleInfoDisplayStatLine::_textLabel)
        .Field("_fillbar", &QuimbleInfoDisplayStatLine::_fillbar)
        .Field("_positiveFillBar", &QuimbleInfoDisplayStatLine::_positiveFillBar)
        .Field("_negativeFillBar", &QuimbleInfoDisplayStatLine::_negativeFillBar)
        .Field("_statConfig", &QuimbleInfoDisplayStatLine::_statConfig)
        .Field("_overrideStatMaxValue", &QuimbleInfoDisplayStatLine::_overrideStatMaxValue)
        .Field("_invertProgressBar", &QuimbleInfoDisplayStatLine::_invertProgressBar)
        .Field("_goodColor", &QuimbleInfoDisplayStatLine::_goodColor)
        .Field("_goodThreshold", &QuimbleInfoDisplayStatLine::_goodThreshold)
        .Field("_okayColor", &QuimbleInfoDisplayStatLine::_okayColor)
        .Field("_okayThreshold", &QuimbleInfoDisplayStatLine::_okayThreshold)
        .Field("_badColor", &QuimbleInfoDisplayStatLine::_badColor);
}

void QuimbleInfoDisplayStatLine::OnShow(const Quimble& quimble) {
    _textLabel->setText(_statConfig->displayName.GetValue());
    _stat = quimble.characteristics().GetStat(_statConfig->nameId);
    if (_stat)
        _stat->RegisterOnChanged({this, &QuimbleInfoDisplayStatLine::AnimateChange});
    // The bar still holds the fill from the last creature, and the difference to that is not a
    // change worth animating, so it jumps.
    OnStatChanged(false);
}

void QuimbleInfoDisplayStatLine::OnHide() {
    if (const Ref<QuimbleStat> stat = std::exchange(_stat, nullptr))
        stat->UnregisterOnChanged({this, &QuimbleInfoDisplayStatLine::AnimateChange});
}

float QuimbleInfoDisplayStatLine::GetPercentage() const {
    const int max = _overrideStatMaxValue > 0 ? _overrideStatMaxValue : _statConfig->maxValue;
    // This comes before the inversion, so a missing stat gives an empty bar even on an inverted
    // line.
    if (!_stat || max <= 0)
        return 0;
    const float fraction = Math::Clamp01(static_cast<float>(_stat->value()) / static_cast<float>(max));
    // Rounds to the nearest segment. A value of 37 out of 100 is 7.4 segments, hence 7 and a fill
    // of 0.35; inverted, it is 12.6, hence 13 and 0.65.
    return Math::Round((_invertProgressBar ? 1 - fraction : fraction) * NUM_BAR_SEGMENTS) / NUM_BAR_SEGMENTS;
}

void QuimbleInfoDisplayStatLine::OnStatChanged(bool animate) {
    const float target = GetPercentage();
    // This is what the main bar shows now, perhaps halfway through an earlier move, so a new
    // change carries on from there.
    const float shown = _fillbar->fillAmount();
    if (!animate) {
        // A bar that is still moving belongs to the creature before.
        StopRoutine(_changeRoutine);
        for (const Ref<UIImage>& bar : {_fillbar, _positiveFillBar, _negativeFillBar})
            bar->setFillAmount(target);
        ShowChange(nullptr, target);
    } else if (target > shown) {
        // On a rise the second bar jumps to the target and the main bar climbs after it.
        ShowChange(_positiveFillBar.Get(), target);
        MoveBar(*_fillbar, target);
    } else if (target < shown) {
        // On a fall the main bar drops at once, and the second bar starts at the old level and
        // shrinks down to it.
        ShowChange(_negativeFillBar.Get(), shown);
        _fillbar->setFillAmount(target);
        MoveBar(*_negativeFillBar, target);
    }
    // The colour follows the target, so it changes at once and does not wait for the moving bar.
    _fillbar->setColor(ColorFor(target));
}

void QuimbleInfoDisplayStatLine::ShowChange(UIImage* change, float fill) {
    // At most one of the two is active. With null neither matches, so both are hidden.
    for (const Ref<UIImage>& bar : {_positiveFillBar, _negativeFillBar})
        bar->sceneObject().SetActive(bar == change);
    if (change)
        change->setFillAmount(fill);
}

void QuimbleInfoDisplayStatLine::MoveBar(UIImage& bar, float target) {
    // The line has one routine for both directions; an older one left running would pull its bar
    // towards an outdated target.
    StopRoutine(_changeRoutine);
    _changeRoutine = StartRoutine(IEMoveBar(bar, target));
}

Routine QuimbleInfoDisplayStatLine::IEMoveBar(Ref<UIImage> bar, float target) {
    // The first wait leaves the difference visible before the bar sets off. From 0.35 to 0.5 takes
    // three steps of 0.05, and the last of them comes after 0.6 seconds.
    co_yield Delay{kSecondsPerSegment};
    while (!Math::Approximately(bar->fillAmount(), target)) {
        bar->setFillAmount(Math::MoveTowards(bar->fillAmount(), target, 1.0F / NUM_BAR_SEGMENTS));
        co_yield Delay{kSecondsPerSegment};
    }
}

Color QuimbleInfoDisplayStatLine::ColorFor(float fill) const {
    // The comparisons are strict: with the default threshold, a fill of exactly 0.5 gets the okay
    // colour, not the good one.
    if (fill > _goodThreshold)
        return _goodColor;
    return fill > _okayThreshold ? _okayColor : _badColor;
}

DESCRIBE(QuimbleInfoDisplayUI) {
    type.Field("_nameText", &QuimbleInfoDisplayUI::_nameText).Field("_statLines", &QuimbleInfoDisplayUI::_statLines);
}

void QuimbleInfoDisplayUI::Show(Quimble& quimble) {
    SetVisible(true);
    ClearQuimble();
    _quimble = quimble;
    if (_nameText)
        _nameText->setText(quimble.characteristics().displayName());
    for (const Ref<QuimbleInfoDisplayStatLine>& line : _statLines)
        line->OnShow(quimble);
}

void QuimbleInfoDisplayUI::ClearQuimble() {
    // IsSet also holds for a creature that has been destroyed meanwhile, so the lines are still
    // told to let go of its stats.
    if (!std::exchange(_quimble, nullptr).IsSet())
        return;
    for (const Ref<QuimbleInfoDisplayStatLine>& line : _statLines)
        line->OnHide();
}

void QuimbleInfoDisplayUI::OnBecomeHidden() {
    ClearQuimble();
    BaseUIPanel::OnBecomeHidden();
}

} // namespace Tarn
