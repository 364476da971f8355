#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace Engine {
class Component;
}

namespace Testing {

/// Opens the window as the program does, under a video driver that needs no display. Its clicks and keys then come
/// as the desktop's events, through the window's own pump.
void OpenDesktopWindow();

/// Each sends what the desktop sends for a click or a key, and runs the frames in which that takes effect.
void ClickAt(Engine::Vector2 screenPoint);
void ClickOn(const Engine::Component& onObject);
/// Only the keys that a player answers questions with.
void PressKey(Engine::KeyCode key);

} // namespace Testing
