/*
 * Switches a checkmark on and off and keeps a group to one choice. A click or a submit goes
 * through Flip() and setIsOn() to Set(), which stores the value, shows it and then switches the
 * others of the group off. A toggle is in its group's list from OnEnable to OnDisable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

DESCRIBE(Toggle) {
    type.Attribute(ObjectKey{"toggle"})
        .Field("isOn", &Toggle::_isOn)
        .Field("checkmark", &Toggle::_checkmark)
        .Field("group", &Toggle::_group)
        .PublicField("onValueChanged", &Toggle::onValueChanged)
        .Property("isOn", &Toggle::isOn, &Toggle::setIsOn);
}

void Toggle::setIsOn(bool isOn) {
    if (isOn == _isOn)
        return;
    Set(isOn, true);
    onValueChanged.Fire(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    Set(isOn, false);
}

Graphic* Toggle::checkmark() const {
    return _checkmark.Get();
}

ToggleGroup* Toggle::group() const {
    return _group.Get();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue(0);
    JoinGroup();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    LeaveGroup();
}

void Toggle::Set(bool isOn, bool notifies) {
    _isOn = isOn;
    ShowValue(isActiveAndEnabled() ? colors().fadeSeconds : 0);
    if (isOn && _group)
        _group->SwitchOffAllBut(*this, notifies);
}

void Toggle::Flip() {
    // In a group that forbids switching off, a click on the toggle that is on does nothing.
    if (IsOperable() && !(_isOn && _group && !_group->allowsSwitchOff))
        setIsOn(!_isOn);
}

void Toggle::JoinGroup() {
    if (!_group)
        return;
    // The choice that was made while it was away stands.
    const bool isDisplaced = _isOn && _group->activeToggle();
    // Joins after the question above, or activeToggle() could find this very toggle and have it
    // switched off.
    _group->_toggles.emplace_back(this);
    if (isDisplaced)
        setIsOn(false);
}

void Toggle::LeaveGroup() {
    if (_group)
        std::erase(_group->_toggles, Ref<Toggle>(this));
}

void Toggle::ShowValue(float fadeSeconds) const {
    if (_checkmark)
        _checkmark->CrossFadeAlpha(_isOn ? 1 : 0, fadeSeconds, true);
}

DESCRIBE(ToggleGroup) {
    type.Attribute(ObjectKey{"toggleGroup"}).PublicField("allowSwitchOff", &ToggleGroup::allowsSwitchOff);
}

Toggle* ToggleGroup::activeToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle->isOn(); });
    return found == _toggles.end() ? nullptr : found->Get();
}

void ToggleGroup::SwitchOffAllBut(const Toggle& kept, bool notifies) const {
    // Goes over a copy, as the handlers fired by setIsOn() may enable or disable toggles and so
    // change the list.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle && toggle != &kept)
            notifies ? toggle->setIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
}

} // namespace Engine
