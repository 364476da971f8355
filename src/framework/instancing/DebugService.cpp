#include "framework/instancing/DebugService.h"

#include "engine/core/Strings.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/Game.h"

namespace BrindleTools {
namespace {

constexpr float kBulletTimeScale = 0.05F;
constexpr float kFastForwardScale = 5;
constexpr float kSuperSpeedScale = 20;

bool WasTriggered(const Ref<InputAction>& action) {
    return action && action->triggered();
}

std::string KeyOf(const Ref<InputAction>& action) {
    if (!action || action->bindings().empty())
        return {};
    const std::string& path = action->bindings().front().path();
    return Strings::ToUpper(path.substr(path.rfind('/') + 1));
}

} // namespace

DESCRIBE(DebugService) {
    type.Method("TriggerBulletTime", &DebugService::TriggerBulletTime)
        .With(MenuButton("Time", "Bullet Time", "Run in bullet time (5% speed)."));
    type.Method("TriggerNormalTime", &DebugService::TriggerNormalTime)
        .With(MenuButton("Time", "Normal Time", "Set the time scale to normal time."));
    type.Method("TriggerFastForwardTime", &DebugService::TriggerFastForwardTime)
        .With(MenuButton("Time", "Fast Forward", "Run at fast-forward speed (5x)."));
    type.Method("TriggerSuperSpeedTime", &DebugService::TriggerSuperSpeedTime)
        .With(MenuButton("Time", "Super Speed", "Run at super speed (20x)."));
    type.Method("DebugQuit", &DebugService::DebugQuit).With(MenuButton("", "Quit Game"));
    type.Property("fastForwardKey", &DebugService::fastForwardKey)
        .With(MenuLabel("", "Fast Forward Key", "Use this key to toggle 5x speed."));
    type.Property("superSpeedKey", &DebugService::superSpeedKey)
        .With(MenuLabel("", "Super Speed Key", "Use this key to toggle 20x speed."));
    type.Property("bulletTimeKey", &DebugService::bulletTimeKey)
        .With(MenuLabel("", "Bullet Time Key", "Use this key to toggle 5% speed."));
}

DebugService::DebugService(Ref<InputAction> toggleAction, Ref<InputAction> fastForwardAction)
    : _toggleAction(toggleAction ? toggleAction : MakeDefaultAction("Toggle Debug", "<Keyboard>/z")),
      _fastForwardAction(fastForwardAction ? fastForwardAction : MakeDefaultAction("Fast Forward", "<Keyboard>/q")),
      _superSpeedAction(MakeDefaultAction("Super Speed", "<Keyboard>/p")),
      _bulletTimeAction(MakeDefaultAction("Slo Mo", "<Keyboard>/b")) {}

void DebugService::RegisterDebuggableObject(const Ref<Object>& object) {
    if (isDebugEnabled())
        RegisterDebuggableObjectInternal(object);
}

void DebugService::UnregisterDebuggableObject(const Ref<Object>& object) {
    if (isDebugEnabled() && !_isQuitting)
        UnregisterDebuggableObjectInternal(object);
}

bool DebugService::isDebugEnabled() const {
    return Platform::isDebugBuild() && CheckAdditionalDebugEnabledConditions();
}

void DebugService::Update(float) {
    if (!isDebugEnabled())
        return;
    // TODO(#30): when `_toggleAction` was triggered, toggle the overlay's menu and fire `onDebugMenuToggled` with
    // whether it is visible now.
    if (WasTriggered(_fastForwardAction))
        ToggleTimeEffect(kFastForwardScale);
    if (WasTriggered(_superSpeedAction))
        ToggleTimeEffect(kSuperSpeedScale);
    if (WasTriggered(_bulletTimeAction))
        ToggleTimeEffect(kBulletTimeScale);
}

std::string DebugService::fastForwardKey() const {
    return KeyOf(_fastForwardAction);
}

std::string DebugService::superSpeedKey() const {
    return KeyOf(_superSpeedAction);
}

std::string DebugService::bulletTimeKey() const {
    return KeyOf(_bulletTimeAction);
}

void DebugService::TriggerBulletTime() {
    StartTimeEffect(kBulletTimeScale);
}

void DebugService::TriggerNormalTime() {
    _timeDebugActive = false;
    Time::setTimeScale(1);
}

void DebugService::TriggerFastForwardTime() {
    StartTimeEffect(kFastForwardScale);
}

void DebugService::TriggerSuperSpeedTime() {
    StartTimeEffect(kSuperSpeedScale);
}

void DebugService::DebugQuit() {
    Log::Info("Quit using debug functionality.");
    Frame::RequestQuit();
}

void DebugService::SetupInternal(Action<bool> onComplete) {
    if (isDebugEnabled()) {
        Game::instance()->gameController()->onApplicationQuit.Add(this, &DebugService::OnApplicationQuit);
        // TODO(#30): instantiate the resource "DebugCanvasPrefab", keep its overlay as `_debugOverlay` under the game's
        // object, and make and register `GameInstanceDebugMenu`, `SystemDebug`, `GraphicsDebug`,
        // `ToggleDebugButtonMenu` and `AsyncHelperDebug`, in this order.
        RegisterDebuggableObject(this);
        RegisterDefaultDebugObjectsInternal();
    }
    Service::SetupInternal(std::move(onComplete));
}

void DebugService::RegisterDebuggableObjectInternal(const Ref<Object>&) {
    // TODO(#30): hand the object to `_debugOverlay`, when that exists.
}

void DebugService::UnregisterDebuggableObjectInternal(const Ref<Object>&) {
    // TODO(#30): remove the object from `_debugOverlay`, when that exists.
}

Ref<InputAction> DebugService::MakeDefaultAction(std::string name, std::string bindingPath) {
    const Own<InputAction>& action =
        _defaultActions.emplace_back(Make<InputAction>(std::move(name), std::move(bindingPath)));
    action->Enable();
    return action;
}

void DebugService::StartTimeEffect(float timeScale) {
    _timeDebugActive = true;
    Time::setTimeScale(timeScale);
}

void DebugService::ToggleTimeEffect(float timeScale) {
    if (_timeDebugActive)
        TriggerNormalTime();
    else
        StartTimeEffect(timeScale);
}

} // namespace BrindleTools
