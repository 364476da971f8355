/*
 * Plays the part of the desktop: screen points and key codes become SDL events, which are pushed
 * into SDL's queue one at a time with an engine frame after each. A press and its release
 * therefore fall into different frames. `OpenDesktopWindow` comes first, since points are
 * converted by the size and place of the open window.
 */
#include "support/TestDesktop.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "support/TestEngine.h"
#include "support/TestUI.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace Testing {

using namespace Engine;

namespace {

/// Counted from the window's top left. The driver without a display has as many of the window's points as pixels.
SDL_Point WindowPointOf(Vector2 screenPoint) {
    const Rect area = Screen::areaInWindow();
    // The window shows the whole surface, in proportion.
    const Vector2 pixel = area.position() + screenPoint * (area.size().x / static_cast<float>(Screen::width()));
    // Screen points count upwards from the bottom, SDL's downwards from the top. In a window 720
    // high, row 0 becomes 719 and row 719 becomes 0.
    return {Math::FloorToInt(pixel.x), Screen::display().windowSize.y - 1 - Math::FloorToInt(pixel.y)};
}

SDL_Keycode DesktopKeyOf(KeyCode key) {
    switch (key) {
    case KeyCode::Enter: return SDLK_RETURN;
    case KeyCode::Space: return SDLK_SPACE;
    case KeyCode::Escape: return SDLK_ESCAPE;
    case KeyCode::Tab: return SDLK_TAB;
    case KeyCode::LeftArrow: return SDLK_LEFT;
    case KeyCode::RightArrow: return SDLK_RIGHT;
    case KeyCode::UpArrow: return SDLK_UP;
    case KeyCode::DownArrow: return SDLK_DOWN;
    // A key without a mapping fails the test at once, where a silent default would send the wrong
    // key.
    default: throw InvalidArgument(Format("No question is answered with {0}.", key));
    }
}

void SendAndStep(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0)
        throw InvalidOperation(Format("The desktop took no event ({0}).", SDL_GetError()));
    TestEngine::Step();
}

} // namespace

void OpenDesktopWindow() {
    // Set before the window opens, because SDL picks its driver when its video starts. The 1
    // replaces a value from the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open({.title = "Tarn"});
}

void ClickAt(Vector2 screenPoint) {
    const SDL_Point point = WindowPointOf(screenPoint);
    // The pointer arrives one frame before the button goes down.
    SendAndStep({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        SendAndStep({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y}});
}

void ClickOn(const Component& onObject) {
    ClickAt(ScreenPointOf(onObject));
}

void PressKey(KeyCode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
        SendAndStep({.key = {.type = type, .keysym = {.sym = DesktopKeyOf(key)}}});
}

} // namespace Testing
