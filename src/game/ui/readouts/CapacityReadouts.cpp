/*
 * Draws how full something is, as a bar for a factory's work queue or as a row of marks for a
 * structure's group. Setup subscribes to events, each event redraws from the current counts, and
 * destruction unsubscribes. The shared base turns fullness into emphasis, and a refresh hides the
 * readout while its count is 0.
 */
#include "game/ui/readouts/CapacityReadouts.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/WorldStructureFactory.h"

namespace Tarn {

DESCRIBE(CapacityReadout) {
    using C = CapacityReadout;
    type.Field("_emphasizedScale", &C::_emphasizedScale).Field("_normalizedThreshold", &C::_normalizedThreshold);
    type.Field("_frontNormalColor", &C::_frontNormalColor);
    type.Field("_frontOverThresholdColor", &C::_frontOverThresholdColor);
    type.Field("_objectToScaleForEmphasis", &C::_objectToScaleForEmphasis).Field("_fullIndicator", &C::_fullIndicator);
    type.Field("_fullText", &C::_fullText).Field("_text", &C::_text);
}

void CapacityReadout::ShowFullText() {
    if (_fullText.isSet())
        _text->setText(_fullText.GetValue());
}

// Exactly at the threshold is not over it: with 0.75, 3 of 4 stays normal and 4 of 4 is
// emphasized. The colour is only returned, so the caller has to apply it to its own images.
Color CapacityReadout::Emphasize(float fullness) {
    const bool isOver = fullness > _normalizedThreshold;
    _objectToScaleForEmphasis->setLocalScale(Vector3::one * (isOver ? _emphasizedScale : 1));
    _fullIndicator->SetActive(isOver);
    return isOver ? _frontOverThresholdColor : _frontNormalColor;
}

DESCRIBE(OreCapacityUI) {
    using C = OreCapacityUI;
    type.Field("_fillFront", &C::_fillFront).Field("_changeColorOverThreshold", &C::_changeColorOverThreshold);
}

void OreCapacityUI::Setup(WorldStructureFactory& factory) {
    ShowFullText();
    _fillFront->setColor(_frontNormalColor);
    _factory = &factory;
    factory.onQueueChanged.Add(this, &OreCapacityUI::Refresh);
    Refresh();
}

void OreCapacityUI::OnDestroy() {
    if (_factory)
        _factory->onQueueChanged.RemoveAll(this);
}

void OreCapacityUI::Refresh() {
    const int queued = _factory->GetWorkQueueCount();
    // A maximum of 0 counts as 1, which avoids a division by 0.
    const float fullness = static_cast<float>(queued) / static_cast<float>(Math::Max(_factory->GetMaxQueueSize(), 1));
    _fillFront->setFillAmount(fullness);
    // Without this flag the scale and the indicator stay untouched too, not just the colour.
    if (_changeColorOverThreshold)
        _fillFront->setColor(Emphasize(fullness));
    sceneObject().SetActive(queued > 0);
}

DESCRIBE(StructureCapacityUI) {
    type.Field("_unit", &StructureCapacityUI::_unit).Field("_unitParent", &StructureCapacityUI::_unitParent);
}

// The structure must already have its group, which is used here directly.
void StructureCapacityUI::Setup(WorldInteractable& structure) {
    _worldInteractable = &structure;
    QuimbleGroupCoordinator& group = *structure.activityCoodinator();
    // Makes one mark for each possible member and at least one, so that `Refresh` never divides by
    // 0. Existing marks count, so a repeated setup adds only those that are lacking.
    while (std::ssize(_totalUnits) < Math::Max(group.maxMemberCount(), 1))
        _totalUnits.emplace_back(
            Instantiate(*_unit, _unitParent.Get()).GetComponentInChildren<UIImage>(Inactive::Include));
    ShowFullText();
    group.onQuimbleStatusChanged.Add(this, &StructureCapacityUI::OnMembersChanged);
    group.onQuimbleRegistered.Add(this, &StructureCapacityUI::OnMembersChanged);
    group.onQuimbleUnregistered.Add(this, &StructureCapacityUI::OnMembersChanged);
    Refresh();
    // Overrides what the refresh has just decided: the readout starts hidden even with members
    // present, until a group event refreshes it.
    sceneObject().SetActive(false);
}

int StructureCapacityUI::GetClaimedCount() const {
    const Ref<QuimbleGroupCoordinator> group = _worldInteractable->activityCoodinator();
    return group ? group->GetMemberCount() : 0;
}

// Counts only the members that are ready, and skips empty references.
int StructureCapacityUI::GetActiveCount() const {
    const Ref<QuimbleGroupCoordinator> group = _worldInteractable->activityCoodinator();
    return static_cast<int>(std::ranges::count_if(group->members(), [&](const Ref<Quimble>& member) {
        return member && group->GetStatus(*member) == QuimbleGroupCoordinatorStatus::Ready;
    }));
}

// Before setup there is nothing to detach from, and the structure may have no group by now.
void StructureCapacityUI::OnDestroy() {
    if (!_worldInteractable)
        return;
    if (const Ref<QuimbleGroupCoordinator> group = _worldInteractable->activityCoodinator()) {
        group->onQuimbleStatusChanged.RemoveAll(this);
        group->onQuimbleRegistered.RemoveAll(this);
        group->onQuimbleUnregistered.RemoveAll(this);
    }
}

void StructureCapacityUI::Refresh() {
    const int count = GetClaimedCount();
    sceneObject().SetActive(count > 0);
    if (count == 0)
        return;
    const Color taken = Emphasize(static_cast<float>(count) / static_cast<float>(_totalUnits.size()));
    int place = 0;
    // Fills from the first mark on: with 2 members and 4 marks, places 0 and 1 get the colour and
    // 2 and 3 turn black. With more members than marks, all marks are coloured.
    for (const Ref<UIImage>& mark : _totalUnits)
        mark->setColor(place++ < count ? taken : Color::black);
}

} // namespace Tarn
