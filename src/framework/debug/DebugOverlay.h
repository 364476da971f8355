/*
 * Declares the overlay that shows a debug menu, together with the colour set its views read.
 * Callers hand objects in and out through the public register and remove methods, which fill a
 * queue of RegistrationRequest; the private update step works through it and keeps one ObjectData
 * for each registered object. The containers depend on one another: the count of an object has to
 * match its requests in the queue, and an object counts as registered exactly while the object map
 * has an entry for it. Widget views are tracked apart from that, by widget, and only while they
 * are switched on.
 */
#pragma once

#include "engine/math/Color.h"
#include "framework/core/BWScriptableObject.h"
#include "framework/runtime/BWSingletonBehaviour.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace Engine {
class RectTransform;
class Selectable;
class UIImage;
} // namespace Engine

namespace BrindleTools {
class IDebugService;
class ObjectPool;
} // namespace BrindleTools

namespace BrindleTools::Debugging::Menus {

class ComplexButton;
class Label;
class Menu;
class MenuUI;
class SimpleButton;
class Widget;
class WidgetToggle;
class WidgetUI;

/// The colours of the overlay's views.
class DebugMenuCustomVisualization final : public BWScriptableObject<> {
    REFLECTED(DebugMenuCustomVisualization, BWScriptableObject<>);

public:
    const Color& menuScrimColor() const { return _menuScrimColor; }
    const Color& debugConsoleScrimColor() const { return _debugConsoleScrimColor; }
    const Color& widgetScrimColor() const { return _widgetScrimColor; }
    const Color& menuButtonColor() const { return _menuButtonColor; }
    const Color& menuFunctionButtonColor() const { return _menuFunctionButtonColor; }
    const Color& menuButtonHighlightedColor() const { return _menuButtonHighlightedColor; }
    const Color& menuFunctionParameterColor() const { return _menuFunctionParameterColor; }
    const Color& menuToggleColor() const { return _menuToggleColor; }
    const Color& menuPrimaryTextColor() const { return _menuPrimaryTextColor; }
    const Color& menuSecondaryTextColor() const { return _menuSecondaryTextColor; }
    const Color& menuTertiaryTextColor() const { return _menuTertiaryTextColor; }
    const Color& debugConsoleButtonColor() const { return _debugConsoleButtonColor; }
    const Color& debugConsoleToggleColor() const { return _debugConsoleToggleColor; }
    const Color& debugConsolePlainTextColor() const { return _debugConsolePlainTextColor; }
    const Color& debugConsoleLogNormalTextColor() const { return _debugConsoleLogNormalTextColor; }
    const Color& debugConsoleLogWarningTextColor() const { return _debugConsoleLogWarningTextColor; }
    const Color& debugConsoleLogErrorTextColor() const { return _debugConsoleLogErrorTextColor; }
    const Color& widgetPrimaryTextColor() const { return _widgetPrimaryTextColor; }
    const Color& widgetSecondaryTextColor() const { return _widgetSecondaryTextColor; }
    const Color& widgetTertiaryTextColor() const { return _widgetTertiaryTextColor; }

private:
    // Opaque white stands in for any colour that is not set, so an unset entry shows up plainly.
    Color _menuScrimColor = Color::white;
    Color _debugConsoleScrimColor = Color::white;
    Color _widgetScrimColor = Color::white;
    Color _menuButtonColor = Color::white;
    Color _menuFunctionButtonColor = Color::white;
    Color _menuButtonHighlightedColor = Color::white;
    Color _menuFunctionParameterColor = Color::white;
    Color _menuToggleColor = Color::white;
    Color _menuPrimaryTextColor = Color::white;
    Color _menuSecondaryTextColor = Color::white;
    Color _menuTertiaryTextColor = Color::white;
    Color _debugConsoleButtonColor = Color::white;
    Color _debugConsoleToggleColor = Color::white;
    Color _debugConsolePlainTextColor = Color::white;
    Color _debugConsoleLogNormalTextColor = Color::white;
    Color _debugConsoleLogWarningTextColor = Color::white;
    Color _debugConsoleLogErrorTextColor = Color::white;
    Color _widgetPrimaryTextColor = Color::white;
    Color _widgetSecondaryTextColor = Color::white;
    Color _widgetTertiaryTextColor = Color::white;
};

/// The in-game developer menu. Objects handed to it show their marked members in one tree of menus; registration is
/// queued and carried out a few at a time while the menu is hidden, all at once while it is shown.
class DebugOverlay final : public BWSingletonBehaviour<DebugOverlay> {
    REFLECTED(DebugOverlay, BWSingletonBehaviour<DebugOverlay>);

public:
    // Limit per update while the menu is hidden. Requests that a later one overrides count towards
    // it.
    static constexpr int _kRegistrationRequestsPerFrame = 20;

    DebugOverlay();
    ~DebugOverlay() override;

    // The overlay also works without a game; the code that uses Game checks for an instance first.
    bool requiresGameInstance() const override { return false; }
    /// The instance when there is one; never makes one.
    static Ref<DebugOverlay> existing() { return doesInstanceExist() ? instance() : Ref<DebugOverlay>(); }

    // Takes effect in a later update, not at once, so isRegistered can still be false right after
    // the call. Null is ignored.
    void RegisterDebuggableObject(const Ref<Object>& obj);
    // Queued as well, so the object's items stay in the menu until the request has been carried
    // out.
    void RemoveDebuggableObject(const Ref<Object>& obj);
    // Flips between shown and hidden; a caller that wants a certain state has to check
    // isMenuVisible first.
    void Toggle();
    void ToggleDebugButton();
    /// Null shows the root menu.
    void PresentMenu(Menu* menu);
    void SetTooltipText(std::string tooltip);
    // Gives the widget a view from the pool, or takes the view away and returns it. Switching off
    // a widget that has no view does nothing.
    void SetWidgetActive(Widget& widget, bool active);
    /// The first active, interactable control under the overlay, in hierarchy order.
    Selectable* FindFirstSelectable() const;

    Ref<MenuUI> menuUI() const { return _menuUI; }
    bool isMenuVisible() const { return _isMenuVisible; }
    // Same answer as isMenuVisible; the debug button and the widget area do not count.
    bool isVisible() const { return _isMenuVisible; }
    bool isDebugButtonVisible() const { return _isDebugButtonVisible; }
    Ref<DebugMenuCustomVisualization> customVisualization() const { return _customVisualization; }
    Ref<RectTransform> menu() const { return _menuContent; }
    Ref<RectTransform> widget() const { return _widgetContent; }
    /// The root of the menu tree; null before initialisation.
    Ref<Menu> menuBase() const { return _menuBase; }
    // Tells what has been carried out, not what is queued. Enqueue and Process compare it with the
    // state a request asks for.
    bool isRegistered(const Ref<Object>& obj) const { return _objectToObjectDataMapping.contains(obj); }
    // Counts requests, not objects: one object registered and then removed before an update adds
    // two.
    int queuedRequests() const { return static_cast<int>(_registrationRequests.size()); }
    /// Keeps a pool that views share, until the overlay goes.
    Ref<ObjectPool> AdoptPool(Own<ObjectPool> pool);
    /// The view of a widget that is switched on, or null.
    Ref<WidgetUI> widgetUIOf(const Widget& widget) const;

protected:
    void InitializeInternal() override;
    void DestroyInternal() override;

public:
    // One wish for one object: true to register it, false to remove it. The order in the queue
    // matters, as the last one for an object wins.
    struct RegistrationRequest {
        Ref<Object> obj;
        bool register_ = true;
        static RegistrationRequest Create(const Ref<Object>& obj, bool register_) { return {obj, register_}; }
    };

    // What one registered object has put into the menu, kept so that the same items can be found
    // and removed. Records are pooled and should be obtained with Claim and given back with
    // Return.
    class ObjectData final : public Object {
        REFLECTED(ObjectData, Object);

    public:
        Ref<Object> obj;
        std::vector<Ref<ComplexButton>> complexButtons;
        std::vector<Ref<SimpleButton>> simpleButtons;
        std::vector<Ref<Label>> labels;
        // Null when the object's class has no widget attribute.
        Ref<WidgetToggle> widgetToggle;

        static ObjectData& Claim(const Ref<Object>& obj);
        static void Return(ObjectData& data);
    };

private:
    void BWStart();
    // Does the queued work first, then, while the menu is visible, claims pointer input and keeps
    // a control selected.
    void BWUpdate(float deltaTime);

    // Drops a request that would change nothing, unless others for the same object are still
    // waiting.
    void Enqueue(const Ref<Object>& obj, bool register_);
    void IncrementReferenceCount(const Ref<Object>& obj);
    void DecrementReferenceCount(const Ref<Object>& obj);
    void Process(const RegistrationRequest& request);
    void Register(const Ref<Object>& obj);
    void Unregister(const Ref<Object>& obj);
    void RegisterLabels(ObjectData& data);
    void RegisterButtons(ObjectData& data);
    void RegisterWidget(ObjectData& data);
    // Needs the record with its lists intact, so it comes before ObjectData::Return.
    void UnregisterItems(ObjectData& data);
    void ApplyDebugButtonCustomizations();

    // Without a template no widget pool is made, and widgets that are switched on get no view.
    Ref<SceneObject> _debugWidgetTemplate;
    Ref<MenuUI> _menuUI;
    Ref<DebugMenuCustomVisualization> _customVisualization;
    Ref<SceneObject> _menuBody;
    Ref<RectTransform> _menuContent;
    Ref<RectTransform> _widgetContent;
    Ref<SceneObject> _menuParent;
    Ref<SceneObject> _widgetParent;
    Ref<SceneObject> _debugButton;
    Own<ObjectPool> _widgetUIPool;
    std::vector<Own<ObjectPool>> _sharedPools;
    /// Queued requests per object, of either kind.
    std::unordered_map<Ref<Object>, std::int32_t> _referenceCount;
    // First in, first out: requests are added at the back and taken from the front, which lets the
    // count show whether a later one exists.
    std::deque<RegistrationRequest> _registrationRequests;
    // Written only after a registration has succeeded, and erased before the record is returned.
    std::unordered_map<Ref<Object>, Ref<ObjectData>> _objectToObjectDataMapping;
    // Holds only widgets that are switched on. The views come from _widgetUIPool.
    std::unordered_map<Ref<Widget>, Ref<WidgetUI>> _widgetToWidgetUIMapping;
    Ref<Menu> _menuBase;
    // Found on _menuBody during initialisation; stays null if that has no UIImage.
    Ref<UIImage> _menuScrim;
    // Starts true so that the first Toggle, made at start, hides the menu.
    bool _isMenuVisible = true;
    bool _isDebugButtonVisible = true;
    // Looked up once during initialisation and not owned. Null means that no service is asked, and
    // registration is allowed.
    IDebugService* _debugService = nullptr;
};

} // namespace BrindleTools::Debugging::Menus
