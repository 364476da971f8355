#pragma once

#include "engine/scene/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    REFLECTED(Toggle, Selectable, IPointerClickHandler, ISubmitHandler);

public:
    /// Fired for every change, also one made by code.
    DesignerEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    /// The others of its group go off first. Code may switch off the only one that is on, whatever the group allows.
    void setIsOn(bool isOn);
    /// The same, with no word from it or from the others of its group.
    void SetIsOnWithoutNotify(bool isOn);

    /// What is visible only while it is on, or null.
    Graphic* checkmark() const;
    ToggleGroup* group() const;

    void OnPointerClick(const PointerEventData&) override { Flip(); }
    void OnSubmit() override { Flip(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Set(bool isOn, bool notifies);
    void Flip();
    void JoinGroup();
    void LeaveGroup();
    void ShowValue(float fadeSeconds) const;

    bool _isOn = false;
    Ref<Graphic> _checkmark;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its enabled toggles on.
class ToggleGroup final : public Component {
    REFLECTED(ToggleGroup, Component);

public:
    /// Whether the player may switch off the one that is on.
    bool allowsSwitchOff = false;

    /// The one that is on, or null.
    Toggle* activeToggle() const;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& kept, bool notifies) const;

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Engine
