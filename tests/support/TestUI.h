#pragma once

#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Testing {

/// The screen point of a fraction of an object's rectangle, whatever its canvas.
Engine::Vector2 ScreenPointOf(const Engine::Component& onObject, Engine::Vector2 fraction = {0.5f, 0.5f});

/// Each posts what one finger or key does, and runs the frames in which that takes effect.
void FingerDown(Engine::Vector2 point, int id = 0);
void FingerMove(Engine::Vector2 point, int id = 0);
void FingerUp(Engine::Vector2 point, int id = 0);
void TapAt(Engine::Vector2 point);
void TapOn(const Engine::Component& onObject);
void DragFinger(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
void StrikeKey(Engine::KeyCode key);
void TypeText(std::string text);

} // namespace Testing
