#pragma once

#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class UIImage;
class Selectable;
class Sprite;

/// The tints of a widget's graphic in each state.
struct StateColors {
    Color normal = Color::white;
    Color highlighted{0.94f, 0.94f, 0.94f};
    Color pressed{0.78f, 0.78f, 0.78f};
    Color selected{0.88f, 0.88f, 0.88f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    /// Of real time.
    float fadeSeconds = 0.1f;
};

/// What a widget's image shows in each state in place of its own sprite, where one is given.
struct StateSprites {
    Ref<Sprite> highlighted;
    Ref<Sprite> pressed;
    Ref<Sprite> selected;
    Ref<Sprite> disabled;
};

enum class NavigationMode { Automatic, Explicit, None };

/// Where the arrow keys and the gamepad go from a widget: to the nearest one that way, or to those named.
struct NavigationLinks {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> left;
    Ref<Selectable> up;
    Ref<Selectable> right;
    Ref<Selectable> down;
};

/// The base of the widgets: it can be pointed at, pressed, selected and locked, and shows which on a graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    REFLECTED(Selectable, Component, IPointerDownHandler, IPointerUpHandler, IPointerEnterHandler, IPointerExitHandler,
              ISelectHandler, IDeselectHandler, IMoveHandler);

public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    NavigationLinks navigation;

    /// Its own flag.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    State state() const;

    const StateColors& colors() const { return _colors; }
    void setColors(const StateColors& colors);
    /// What shows the state: the graphic on its own object, unless it names another.
    Graphic* targetGraphic() const;
    /// That graphic, if it is an image.
    UIImage* image() const;
    RectTransform& rectTransform() const { return *GetComponent<RectTransform>(); }

    /// Makes it the event system's selection.
    void Select();
    /// Where navigation goes from here, or null.
    Selectable* FindNeighbour(MoveDirection direction) const;
    /// Where the tab key goes from here: the next one on its canvas in the order of the tree, or the one before, coming
    /// round at the end; null when there is no other.
    Selectable* FindNextInTurn(bool backwards) const;
    /// Where the tab key goes while nothing is selected: the first one in the order of the tree on the topmost canvas
    /// that has one, or the last with `backwards`; null when there is none.
    static Selectable* FindFirstInTurn(bool backwards);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

protected:
    virtual void OnEnable();
    virtual void OnDisable();

    /// Whether it is enabled, active and interactable.
    bool IsOperable() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    friend class CanvasGroup;

    void OnParentChanged() { ShowState(); }

    bool CanBeNavigatedTo() const;
    bool IsCovered(const Canvas& canvas) const;
    Selectable* FindNearest(Vector2 direction) const;
    void ShowState();
    void Show(State state, float fadeSeconds) const;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    StateColors _colors;
    StateSprites _sprites;

    bool _isPointerInside = false;
    bool _isPointerDown = false;
    /// Not when a pointer selected it: only keys and gamepads need to see where they are.
    bool _showsSelection = false;
};

} // namespace Engine
