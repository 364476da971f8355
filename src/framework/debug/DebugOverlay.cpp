/*
 * Turns objects with marked members into entries of one debug menu tree, and shows or hides that
 * tree. RegisterDebuggableObject and RemoveDebuggableObject only queue a request; BWUpdate drains
 * the queue, and Process passes the request that decides to Register or Unregister. Register looks
 * up the object's labels, buttons and widget, adds items for them under _menuBase and keeps them
 * in a pooled ObjectData, from which Unregister later knows what to take out. InitializeInternal
 * must come first, since it claims _menuBase and Register does nothing without it. DestroyInternal
 * gives the tree and the records back to their pools.
 */
#include "framework/debug/DebugOverlay.h"

#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIImage.h"
#include "framework/core/MathExtensions.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/TransformExtensions.h"
#include "framework/debug/DebugMenu.h"
#include "framework/debug/DebugMenuReflectionLookup.h"
#include "framework/debug/DebugMenuViews.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/runtime/ServiceLocator.h"

#include <algorithm>
#include <limits>

namespace BrindleTools::Debugging::Menus {

DESCRIBE(DebugMenuCustomVisualization) {
    // The described names are strings of their own, here without the leading underscore of the
    // members, so renaming a member does not change the name it is described under.
    type.Field("menuScrimColor", &DebugMenuCustomVisualization::_menuScrimColor)
        .Field("debugConsoleScrimColor", &DebugMenuCustomVisualization::_debugConsoleScrimColor)
        .Field("widgetScrimColor", &DebugMenuCustomVisualization::_widgetScrimColor)
        .Field("menuButtonColor", &DebugMenuCustomVisualization::_menuButtonColor)
        .Field("menuFunctionButtonColor", &DebugMenuCustomVisualization::_menuFunctionButtonColor)
        .Field("menuButtonHighlightedColor", &DebugMenuCustomVisualization::_menuButtonHighlightedColor)
        .Field("menuFunctionParameterColor", &DebugMenuCustomVisualization::_menuFunctionParameterColor)
        .Field("menuToggleColor", &DebugMenuCustomVisualization::_menuToggleColor)
        .Field("menuPrimaryTextColor", &DebugMenuCustomVisualization::_menuPrimaryTextColor)
        .Field("menuSecondaryTextColor", &DebugMenuCustomVisualization::_menuSecondaryTextColor)
        .Field("menuTertiaryTextColor", &DebugMenuCustomVisualization::_menuTertiaryTextColor)
        .Field("debugConsoleButtonColor", &DebugMenuCustomVisualization::_debugConsoleButtonColor)
        .Field("debugConsoleToggleColor", &DebugMenuCustomVisualization::_debugConsoleToggleColor)
        .Field("debugConsolePlainTextColor", &DebugMenuCustomVisualization::_debugConsolePlainTextColor)
        .Field("debugConsoleLogNormalTextColor", &DebugMenuCustomVisualization::_debugConsoleLogNormalTextColor)
        .Field("debugConsoleLogWarningTextColor", &DebugMenuCustomVisualization::_debugConsoleLogWarningTextColor)
        .Field("debugConsoleLogErrorTextColor", &DebugMenuCustomVisualization::_debugConsoleLogErrorTextColor)
        .Field("widgetPrimaryTextColor", &DebugMenuCustomVisualization::_widgetPrimaryTextColor)
        .Field("widgetSecondaryTextColor", &DebugMenuCustomVisualization::_widgetSecondaryTextColor)
        .Field("widgetTertiaryTextColor", &DebugMenuCustomVisualization::_widgetTertiaryTextColor);
}

DESCRIBE(DebugOverlay) {
    type.Field("_debugWidgetTemplate", &DebugOverlay::_debugWidgetTemplate)
        .Field("_menuUI", &DebugOverlay::_menuUI)
        .Field("_customVisualization", &DebugOverlay::_customVisualization)
        .Field("_menuBody", &DebugOverlay::_menuBody)
        .Field("_menuContent", &DebugOverlay::_menuContent)
        .Field("_widgetContent", &DebugOverlay::_widgetContent)
        .Field("_menuParent", &DebugOverlay::_menuParent)
        .Field("_widgetParent", &DebugOverlay::_widgetParent)
        .Field("_debugButton", &DebugOverlay::_debugButton);
    // These two methods are described by name as well, so a rename has to be made in the string
    // and in the member pointer.
    type.Method("Toggle", &DebugOverlay::Toggle).Method("ToggleDebugButton", &DebugOverlay::ToggleDebugButton);
}

DESCRIBE(DebugOverlay::ObjectData) {}

namespace {

Pool<DebugOverlay::ObjectData>& ObjectDataPool() {
    // Made on the first claim and shared from then on by Claim and Return, so a record goes back
    // to the pool it came from.
    static Pool<DebugOverlay::ObjectData> pool(10);
    return pool;
}

/// A model item from its pool, initialised; one that refuses its member goes back before the error goes on.
template <class T, class... Args>
T& ClaimInitialized(Args&&... args) {
    // Claiming comes before the try block: if the claim itself fails, there is no item to give
    // back.
    T& item = T::Claim();
    try {
        item.Initialize(std::forward<Args>(args)...);
    } catch (...) {
        T::Return(item);
        throw;
    }
    return item;
}

} // namespace

// Sets only the object. The lists and the widget toggle are expected to be empty, which Return
// sees to before a record goes back to the pool.
DebugOverlay::ObjectData& DebugOverlay::ObjectData::Claim(const Ref<Object>& obj) {
    ObjectData& data = *ObjectDataPool().Claim();
    data.obj = obj;
    return data;
}

// Empties the record before pooling it. Items left in the lists would turn up in the record's next
// use, and UnregisterItems would then remove entries that belong to another object. Clearing the
// references also keeps a pooled record from holding on to the old object.
void DebugOverlay::ObjectData::Return(ObjectData& data) {
    data.obj = nullptr;
    data.complexButtons.clear();
    data.simpleButtons.clear();
    data.labels.clear();
    data.widgetToggle = nullptr;
    ObjectDataPool().Return(Ref<ObjectData>(&data));
}

DebugOverlay::DebugOverlay() {
    // Room for 1000 registered objects before the map has to rehash.
    _objectToObjectDataMapping.reserve(1000);
}

// Defined here because ObjectPool is a complete type in this file, while the header, whose Own
// members hold it, only declares it.
DebugOverlay::~DebugOverlay() = default;

// Prepares what the rest relies on: the debug service, the widget view pool, the scrim and the
// root menu. The scene references are optional, and a missing one skips just its own step.
void DebugOverlay::InitializeInternal() {
    BWSingletonBehaviour::InitializeInternal();
    // Without a game or its services _debugService stays null, and the request methods then accept
    // objects without asking whether debugging is enabled.
    if (Game::doesInstanceExist() && Game::instance()->services())
        _debugService = Game::instance()->services()->GetDebugService().Get();

    if (_debugWidgetTemplate) {
        // The pool's parent is found or created by name under the overlay, so an existing "Pools"
        // child is used again instead of a second one being added.
        Transform& pools = TransformExtensions::FindOrCreateChild(transform(), "Pools");
        Transform& parent = TransformExtensions::FindOrCreateChild(pools, "UI Debug Widget Pool");
        _widgetUIPool = Make<ObjectPool>(_debugWidgetTemplate, &parent, 10);
    }
    if (_menuBody) {
        _menuScrim = _menuBody->GetComponent<UIImage>();
        if (_menuScrim && _customVisualization)
            _menuScrim->setColor(_customVisualization->menuScrimColor());
    }
    // The root has no parent. It is claimed here and returned in DestroyInternal; between the two,
    // registered items are added to it and removed through it.
    _menuBase = &Menu::Claim();
    _menuBase->parent = nullptr;
    if (_menuUI)
        _menuUI->Initialize();
    if (_menuBody)
        _menuBody->SetActive(false);

    // On phones the reference resolution shrinks to three quarters, so 1600 by 900 would become
    // 1200 by 675. The menu's left edge and the widget area's right edge each move in by 50 units.
    const RuntimePlatform platform = Platform::current();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IOS) {
        if (CanvasScaler* scaler = GetComponent<CanvasScaler>())
            scaler->referenceResolution = scaler->referenceResolution * 0.75F;
        if (_menuBody) {
            if (auto* rect = _menuBody->GetComponent<RectTransform>())
                rect->setOffsetMin({50, 0});
        }
        if (_widgetParent) {
            if (auto* rect = _widgetParent->GetComponent<RectTransform>())
                rect->setOffsetMax({-50, 0});
        }
    }
    ApplyDebugButtonCustomizations();
}

void DebugOverlay::DestroyInternal() {
    // The menu tree goes back to its pools, and with it every item and view.
    if (_menuBase)
        Menu::Return(*_menuBase);
    _menuBase = nullptr;
    // The map is swapped for an empty one before the loop, so isRegistered already answers false
    // while the records are being returned, and nothing can change the map being walked.
    for (auto& [obj, data] : std::exchange(_objectToObjectDataMapping, {})) {
        if (data)
            ObjectData::Return(*data);
    }
    // Requests still waiting are dropped, and the counts must go with them: a count left above
    // zero would make Enqueue believe that a request is still queued.
    _registrationRequests.clear();
    _referenceCount.clear();
}

// Places and fades the debug button as the game controller's configuration says. If the
// configuration, the button or its RectTransform is missing, the button keeps the look it has in
// the scene.
void DebugOverlay::ApplyDebugButtonCustomizations() {
    if (!_debugButton || !ProjectPreferences::instance() || !Game::doesInstanceExist())
        return;
    const Ref<IGameController> controller = Game::instance()->gameController();
    const Ref<GameControllerConfiguration> configuration =
        controller ? controller->gameControllerConfiguration() : Ref<GameControllerConfiguration>();
    auto* rect = _debugButton->GetComponent<RectTransform>();
    if (!configuration || !rect)
        return;
    // Anchors are fractions of the parent, so values outside 0 to 1 are pulled to the nearest end:
    // 1.3 becomes 1 and -0.2 becomes 0.
    const Vector2 anchor{std::clamp(configuration->normalizedDebugButtonX(), 0.0F, 1.0F),
                         std::clamp(configuration->normalizedDebugButtonY(), 0.0F, 1.0F)};
    // Minimum and maximum get the same point, which pins the button to one spot instead of
    // stretching it with its parent.
    rect->setAnchorMin(anchor);
    rect->setAnchorMax(anchor);
    if (auto* image = _debugButton->GetComponent<UIImage>()) {
        // Only alpha is replaced; red, green and blue stay as the image has them.
        Color color = image->color();
        color.a = std::clamp(configuration->debugButtonAlpha(), 0.0F, 1.0F);
        image->setColor(color);
    }
}

void DebugOverlay::BWStart() {
    // _isMenuVisible starts out true, so this first toggle turns it false and leaves the menu
    // hidden at start.
    Toggle();
}

// Requests.

void DebugOverlay::RegisterDebuggableObject(const Ref<Object>& obj) {
    // With debugging switched off nothing is queued, so the queue and the counts do not grow for
    // objects that would not be shown.
    if (!obj || (_debugService && !_debugService->isDebugEnabled()))
        return;
    Enqueue(obj, true);
}

void DebugOverlay::RemoveDebuggableObject(const Ref<Object>& obj) {
    if (!obj || (_debugService && !_debugService->isDebugEnabled()))
        return;
    Enqueue(obj, false);
}

// Example: an unregistered object is registered and then removed before the next update. The first
// request brings its count to 1; the second is taken because one is waiting, and makes it 2.
// BWUpdate skips the first, as the count is still 1 after it, and hands the second to Process,
// which finds the object unregistered already and does nothing.
void DebugOverlay::Enqueue(const Ref<Object>& obj, bool register_) {
    // While requests wait for the object, either kind is taken: the last one decides. Without any, a request that
    // would change nothing is dropped.
    const auto pending = _referenceCount.find(obj);
    const bool isQueued = pending != _referenceCount.end() && pending->second > 0;
    if (!isQueued && isRegistered(obj) == register_)
        return;
    _registrationRequests.push_back(RegistrationRequest::Create(obj, register_));
    IncrementReferenceCount(obj);
}

void DebugOverlay::IncrementReferenceCount(const Ref<Object>& obj) {
    // A missing entry is created as zero, so the first request for an object gives 1.
    ++_referenceCount[obj];
}

void DebugOverlay::DecrementReferenceCount(const Ref<Object>& obj) {
    // The entry stays in the map at zero, which is why Enqueue tests for a count above zero and
    // not just for an entry.
    --_referenceCount[obj];
}

void DebugOverlay::BWUpdate(float) {
    // While the menu is hidden, 45 waiting requests take three frames: 20, 20 and 5. Skipped
    // requests use up the budget too. While it is shown the loop runs until the queue is empty, so
    // the menu does not lag behind.
    int budget = _isMenuVisible ? std::numeric_limits<int>::max() : _kRegistrationRequestsPerFrame;
    while (!_registrationRequests.empty() && budget-- > 0) {
        // Copied, since pop_front destroys the element. The request leaves the queue and the count
        // before Process runs, so an error thrown from there does not bring the same request back
        // next frame.
        const RegistrationRequest request = _registrationRequests.front();
        _registrationRequests.pop_front();
        DecrementReferenceCount(request.obj);
        // A later request for the same object is queued: that one decides.
        if (_referenceCount[request.obj] == 0)
            Process(request);
    }

    EventSystem* events = EventSystem::current();
    if (!events || !_isMenuVisible)
        return;
    // Claimed again in each frame in which the menu is visible, and not at all while it is hidden.
    if (Game::doesInstanceExist() && Game::instance()->services()) {
        if (const Ref<IInputService> input = Game::instance()->services()->GetInputService())
            input->ClaimPointerInput(10000);
    }
    // If the selected control has gone or become inactive, for example after another menu was
    // presented, the selection moves to the first usable one.
    SceneObject* selected = events->selectedObject();
    if (!selected || !selected->activeInHierarchy()) {
        if (Selectable* first = FindFirstSelectable())
            events->SetSelectedObject(&first->sceneObject());
    }
}

void DebugOverlay::Process(const RegistrationRequest& request) {
    // The last request asks for the state the object is in already: nothing to do.
    if (isRegistered(request.obj) == request.register_)
        return;
    if (request.register_)
        Register(request.obj);
    else
        Unregister(request.obj);
}

void DebugOverlay::Register(const Ref<Object>& obj) {
    if (!_menuBase || !obj)
        return;
    // The record is filled first and entered in the map last, so isRegistered turns true only
    // after labels, buttons and widget have all been added.
    ObjectData& data = ObjectData::Claim(obj);
    try {
        RegisterLabels(data);
        RegisterButtons(data);
        RegisterWidget(data);
    } catch (...) {
        // A marked member of the wrong shape: what was added stays, the object is not registered.
        ObjectData::Return(data);
        throw;
    }
    _objectToObjectDataMapping[obj] = &data;
}

void DebugOverlay::Unregister(const Ref<Object>& obj) {
    const auto found = _objectToObjectDataMapping.find(obj);
    if (found == _objectToObjectDataMapping.end())
        return;
    // The record is copied out of the map because erasing makes the iterator invalid.
    // UnregisterItems has to come before Return, which empties the lists it reads.
    const Ref<ObjectData> data = found->second;
    _objectToObjectDataMapping.erase(found);
    if (data) {
        UnregisterItems(*data);
        ObjectData::Return(*data);
    }
}

// The label goes into the record as well as into the menu; UnregisterItems finds it again through
// the record alone.
void DebugOverlay::RegisterLabels(ObjectData& data) {
    const Object& object = *data.obj;
    for (const DebugLabelData& labelData : DebugMenuReflectionLookup::GetDebugLabelData(object)) {
        Label& label = ClaimInitialized<Label>(data.obj, *labelData.memberInfo,
                                               labelData.menuLabelAttribute->GetSplitMenuPath(data.obj));
        data.labels.emplace_back(&label);
        _menuBase->AddLabel(label, 0, label.splitMenuPath);
    }
}

void DebugOverlay::RegisterButtons(ObjectData& data) {
    if (!data.obj)
        return;
    const Object& object = *data.obj;
    for (const DebugMenuButtonData& buttonData : DebugMenuReflectionLookup::GetDebugButtonData(object)) {
        std::vector<std::string> path = buttonData.menuButtonAttribute->GetSplitMenuPath(data.obj);
        // A method with parameters becomes a ComplexButton, one without becomes a SimpleButton.
        // The record keeps them in separate lists because the menu has a separate remove call for
        // each kind.
        if (!buttonData.methodInfo->parameters.empty()) {
            ComplexButton& button = ClaimInitialized<ComplexButton>(data.obj, *buttonData.methodInfo, path);
            data.complexButtons.emplace_back(&button);
            _menuBase->AddComplexButton(button, 0, button.splitMenuPath);
        } else {
            SimpleButton& button = ClaimInitialized<SimpleButton>(data.obj, *buttonData.methodInfo, path);
            data.simpleButtons.emplace_back(&button);
            _menuBase->AddSimpleButton(button, 0, button.splitMenuPath);
        }
    }
}

// An object has at most one widget, and none without the widget attribute. The widget is built in
// full first; what enters the menu tree is a WidgetToggle that refers to it.
void DebugOverlay::RegisterWidget(ObjectData& data) {
    const Object& object = *data.obj;
    const DebugWidgetData& widgetData = DebugMenuReflectionLookup::GetDebugWidgetData(object);
    if (!widgetData.widgetAttribute)
        return;
    Widget& widget = Widget::Claim();
    // A label or update member that is refused ends the build, and the widget goes back to its
    // pool before the toggle is claimed, so no toggle for an unfinished widget reaches the menu.
    try {
        widget.Initialize(data.obj, *widgetData.widgetAttribute);
        for (const DebugWidgetLabelData& labelData : widgetData.widgetLabelData)
            widget.AddWidgetLabel(ClaimInitialized<WidgetLabel>(data.obj, *labelData.memberInfo));
        for (const DebugWidgetUpdateData& updateData : widgetData.widgetUpdateData)
            widget.AddWidgetUpdate(ClaimInitialized<WidgetUpdate>(data.obj, *updateData.methodInfo));
    } catch (...) {
        Widget::Return(widget);
        throw;
    }
    WidgetToggle& toggle = WidgetToggle::Claim();
    toggle.Initialize(data.obj, widget, *widgetData.widgetAttribute,
                      widgetData.widgetAttribute->GetSplitMenuPath(data.obj));
    data.widgetToggle = &toggle;
    _menuBase->AddWidgetToggle(toggle, 0, toggle.splitMenuPath);
}

// Takes out of the tree what the three register methods put in. The lists themselves stay filled
// until ObjectData::Return clears them.
void DebugOverlay::UnregisterItems(ObjectData& data) {
    for (const Ref<Label>& label : data.labels) {
        if (label) {
            // The path is copied so that the menu does not read it from the very item it is
            // removing. The other three kinds are handled the same way.
            const std::vector<std::string> path = label->splitMenuPath;
            _menuBase->RemoveLabel(*label, 0, path);
        }
    }
    for (const Ref<SimpleButton>& button : data.simpleButtons) {
        if (button) {
            const std::vector<std::string> path = button->splitMenuPath;
            _menuBase->RemoveSimpleButton(*button, 0, path);
        }
    }
    for (const Ref<ComplexButton>& button : data.complexButtons) {
        if (button) {
            const std::vector<std::string> path = button->splitMenuPath;
            _menuBase->RemoveComplexButton(*button, 0, path);
        }
    }
    if (data.widgetToggle) {
        const std::vector<std::string> path = data.widgetToggle->splitMenuPath;
        _menuBase->RemoveWidgetToggle(*data.widgetToggle, 0, path);
    }
}

// Showing.

void DebugOverlay::Toggle() {
    // The flag flips first, and the objects below follow it. Activation has to come before the
    // search for a control at the end, because FindFirstSelectable passes over inactive ones.
    _isMenuVisible = !_isMenuVisible;
    if (_menuBody)
        _menuBody->SetActive(_isMenuVisible);
    if (_menuScrim)
        _menuScrim->setEnabled(_isMenuVisible);
    if (_menuContent)
        _menuContent->sceneObject().SetActive(_isMenuVisible);
    if (_menuParent)
        _menuParent->SetActive(_isMenuVisible);
    if (_widgetParent)
        _widgetParent->SetActive(_isMenuVisible || _widgetParent->transform().childCount() > 0);
    if (!_isMenuVisible)
        return;
    if (_menuUI) {
        // Opens at the menu shown last, or at the root if there has been none.
        const Ref<Menu> last = _menuUI->currentMenu();
        PresentMenu(last ? last.Get() : _menuBase.Get());
    }
    if (Selectable* first = FindFirstSelectable()) {
        if (EventSystem* events = EventSystem::current())
            events->SetSelectedObject(&first->sceneObject());
    }
}

void DebugOverlay::ToggleDebugButton() {
    _isDebugButtonVisible = !_isDebugButtonVisible;
    if (_debugButton)
        _debugButton->SetActive(_isDebugButtonVisible);
}

void DebugOverlay::PresentMenu(Menu* menu) {
    if (!menu)
        menu = _menuBase.Get();
    if (_menuUI && menu)
        _menuUI->PresentMenu(*menu);
}

void DebugOverlay::SetTooltipText(std::string tooltip) {
    if (_menuUI)
        _menuUI->setTooltip(std::move(tooltip));
}

// Switching on a widget that has a view already initialises that view again instead of claiming a
// second one. Without a pool and without a view, nothing happens.
void DebugOverlay::SetWidgetActive(Widget& widget, bool active) {
    const Ref<Widget> key = &widget;
    const auto found = _widgetToWidgetUIMapping.find(key);
    if (active) {
        Ref<WidgetUI> view = found != _widgetToWidgetUIMapping.end() ? found->second : Ref<WidgetUI>();
        if (!view && _widgetUIPool) {
            view = _widgetUIPool->Claim<WidgetUI>();
            if (!view)
                return;
            // Entered only after a successful claim, so a failed one leaves no null view in the
            // map and can be tried again later.
            _widgetToWidgetUIMapping[key] = view;
            if (_widgetContent)
                view->transform().SetParent(&_widgetContent->transform(), Keep::LocalPose);
        }
        if (view)
            view->Initialize(widget);
        return;
    }
    if (found == _widgetToWidgetUIMapping.end())
        return;
    const Ref<WidgetUI> view = found->second;
    // Removed from the map before it is returned, so widgetUIOf no longer hands out a view that is
    // on its way back to the pool.
    _widgetToWidgetUIMapping.erase(found);
    if (view)
        view->Return();
}

Ref<ObjectPool> DebugOverlay::AdoptPool(Own<ObjectPool> pool) {
    // Taken before the move, after which pool no longer holds anything. A null pool is not stored,
    // and the result is null.
    const Ref<ObjectPool> adopted = pool;
    if (pool)
        _sharedPools.push_back(std::move(pool));
    return adopted;
}

Ref<WidgetUI> DebugOverlay::widgetUIOf(const Widget& widget) const {
    // The map's key is a Ref to a non-const Widget, hence the cast; it serves the lookup only, and
    // the widget is not changed.
    const auto found = _widgetToWidgetUIMapping.find(Ref<Widget>(const_cast<Widget*>(&widget)));
    return found != _widgetToWidgetUIMapping.end() ? found->second : Ref<WidgetUI>();
}

Selectable* DebugOverlay::FindFirstSelectable() const {
    // Stops at the first match; null when no control under the overlay is both active and
    // interactable.
    for (const Ref<Selectable>& selectable : GetComponentsInChildren<Selectable>()) {
        if (selectable && selectable->sceneObject().activeInHierarchy() && selectable->IsInteractable())
            return selectable.Get();
    }
    return nullptr;
}

} // namespace BrindleTools::Debugging::Menus
