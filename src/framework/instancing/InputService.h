#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Platform.h"
#include "framework/core/InputType.h"
#include "framework/instancing/Service.h"

#include <limits>

namespace BrindleTools {

/// Knows what the player plays with, and decides who gets the pointer in a frame.
class IInputService : public virtual IService {
public:
    Event<InputStyle> onInputStyleChanged;
    Event<InputType> onInputTypeChanged;

    /// The one that it behaves as, which a tester may override.
    virtual RuntimePlatform currentPlatform() const = 0;
    virtual InputStyle inputStyle() const = 0;
    virtual InputType inputType() const = 0;

    /// Runs the action of the claim that holds the pointer, once its delay is over.
    virtual void LateUpdate() = 0;
    /// Takes the pointer from a claim of a lower priority, but not of an equal one.
    virtual void ClaimPointerInput(int priority, Action<> action = {}, int frameDelay = 0) = 0;
};

struct InputClaim {
    int priority = std::numeric_limits<int>::min();
    Action<> actionToPerform;
    /// How many late updates it still waits.
    int frameDelay = 0;

    void Reset() { *this = {}; }
};

class InputService : public Service, public IInputService {
    REFLECTED(InputService, Service, IInputService);

public:
    static bool areAnyKeyboardInputsPressed();
    static bool areAnyKeyboardInputsPressedThisFrame();

    RuntimePlatform currentPlatform() const override;
    InputStyle inputStyle() const override { return _inputType; }
    /// The cursor shows with the mouse and the keyboard only.
    void setInputStyle(InputStyle inputStyle);
    InputType inputType() const override { return _controlType; }
    void setInputType(InputType inputType);

    void Update(float) override { UpdateInput(); }
    void LateUpdate() override;
    void ClaimPointerInput(int priority, Action<> action = {}, int frameDelay = 0) override;

    /// Takes that platform's default controls, and stops watching the devices.
    void SetPlatformOverride(RuntimePlatform platform);
    void OverrideAsSwitch() { SetPlatformOverride(RuntimePlatform::Switch); }
    void OverrideAsPS4() { SetPlatformOverride(RuntimePlatform::PS4); }
    void OverrideAsPS5() { SetPlatformOverride(RuntimePlatform::PS5); }
    void OverrideAsXboxOne() { SetPlatformOverride(RuntimePlatform::XboxOne); }
    void OverrideAsiPhone() { SetPlatformOverride(RuntimePlatform::IOS); }
    void OverrideAsAndroid() { SetPlatformOverride(RuntimePlatform::Android); }
    void ClearPlatformOverride();
    /// For the debug overlay.
    std::string activeOverride() const;

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;

    virtual void SetDefaultControlMode();
    /// Whether devices of that style are watched: only controllers and touches are.
    virtual bool ShouldCheckInputType(InputStyle style) const;
    virtual void CheckControllerInput();
    virtual void CheckKeyboardInput();
    virtual void CheckMouseInput();
    virtual void CheckTouchInput();

private:
    void UpdateInput();
    void SetControls(InputStyle style, InputType type);
    void SetDesktopControls();

    InputStyle _inputType = InputStyle::Unknown;
    InputType _controlType = InputType::Unknown;
    InputClaim _pointerClaim;
    RuntimePlatform _platformOverride = Platform::current();
    bool _platformIsOverridden = false;
};

} // namespace BrindleTools
