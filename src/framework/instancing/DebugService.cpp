/*
 * Offers time scaling, a quit command and an overlay for debuggable objects, all behind
 * `isDebugEnabled`. Setup creates the overlay and then registers the built-in objects and the
 * service itself, whose described methods and properties carry the menu's labels. From then on
 * `Update` polls four input actions, one for the overlay and three for the time scale. Keys and
 * menu buttons share `_timeDebugActive`, which tells whether a time effect is running.
 */
#include "framework/instancing/DebugService.h"

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/debug/BuiltInDebugObjects.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/debug/DebugOverlay.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {
namespace {

// Factors of the normal time scale of 1. The texts in the description below repeat them as 5%, 5x
// and 20x, so both have to change together.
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
    // Takes what follows the last slash of the first binding: for `<Keyboard>/q` the slash is at
    // index 10, and the rest from 11 gives "Q". Without a slash `rfind` returns `npos`, which
    // wraps to 0 when 1 is added, so the whole path is used.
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
    // While debugging is disabled the object is dropped and not queued, so it has to be registered
    // again to show up later.
    if (isDebugEnabled())
        RegisterDebuggableObjectInternal(object);
}

void DebugService::UnregisterDebuggableObject(const Ref<Object>& object) {
    // Once `_isQuitting` is set, objects that go away no longer touch the overlay.
    if (isDebugEnabled() && !_isQuitting)
        UnregisterDebuggableObjectInternal(object);
}

bool DebugService::isDebugEnabled() const {
    // Asked anew at each call. The additional conditions can narrow a debug build down, but cannot
    // enable debugging in another build.
    return Platform::isDebugBuild() && CheckAdditionalDebugEnabledConditions();
}

void DebugService::Update(float) {
    if (!isDebugEnabled())
        return;
    // Without an overlay this key does nothing, while the time keys below still work.
    if (WasTriggered(_toggleAction) && _debugOverlay) {
        _debugOverlay->Toggle();
        // Comes after the toggle, so listeners get the new visibility.
        onDebugMenuToggled.Fire(_debugOverlay->isMenuVisible());
    }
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
    // Sets the scale whatever is running, unlike the key: from 20x this goes straight to 5% speed.
    StartTimeEffect(kBulletTimeScale);
}

void DebugService::TriggerNormalTime() {
    _timeDebugActive = false;
    // Goes to 1, not to the scale that was in force before the effect.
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
        // Has to come before the registrations below, which are lost when there is no overlay to
        // take them.
        CreateOverlay();
        using namespace Debugging::Menus;
        // `_debugObjects` owns these menus; the overlay is only given references to them.
        _debugObjects.push_back(Make<GameInstanceDebugMenu>());
        _debugObjects.push_back(Make<SystemDebug>());
        _debugObjects.push_back(Make<GraphicsDebug>());
        _debugObjects.push_back(Make<ToggleDebugButtonMenu>());
        _debugObjects.push_back(Make<AsyncHelper::AsyncHelperDebug>());
        for (const Own<Object>& debugObject : _debugObjects)
            RegisterDebuggableObject(debugObject);
        RegisterDebuggableObject(this);
        RegisterDefaultDebugObjectsInternal();
    }
    // Runs with debugging disabled too, since it is what receives `onComplete`.
    Service::SetupInternal(std::move(onComplete));
}

void DebugService::CreateOverlay() {
    const auto* original = Assets::LoadResource<Debugging::Menus::DebugOverlay>("DebugCanvasPrefab");
    if (!original) {
        Log::Warning("The debug overlay's template \"DebugCanvasPrefab\" is missing.");
        // A missing template costs the overlay alone; setup goes on and the time keys keep
        // working.
        return;
    }
    // Without a game the overlay is created with no parent.
    Transform* parent = Game::doesInstanceExist() ? &Game::instance()->transform() : nullptr;
    _debugOverlay = &Instantiate(*original, parent);
}

void DebugService::RegisterDebuggableObjectInternal(const Ref<Object>& object) {
    if (_debugOverlay)
        _debugOverlay->RegisterDebuggableObject(object);
}

void DebugService::UnregisterDebuggableObjectInternal(const Ref<Object>& object) {
    if (_debugOverlay)
        _debugOverlay->RemoveDebuggableObject(object);
}

Ref<InputAction> DebugService::MakeDefaultAction(std::string name, std::string bindingPath) {
    // `_defaultActions` keeps the action alive, and the caller gets a mere reference to it.
    const Own<InputAction>& action =
        _defaultActions.emplace_back(Make<InputAction>(std::move(name), std::move(bindingPath)));
    // An action that is not enabled would never trigger.
    action->Enable();
    return action;
}

void DebugService::StartTimeEffect(float timeScale) {
    _timeDebugActive = true;
    Time::setTimeScale(timeScale);
}

void DebugService::ToggleTimeEffect(float timeScale) {
    // Any time key ends whichever effect is running. Pressing the 20x key during 5x first returns
    // to 1, and only a second press gives 20x.
    if (_timeDebugActive)
        TriggerNormalTime();
    else
        StartTimeEffect(timeScale);
}

} // namespace BrindleTools
