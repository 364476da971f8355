#pragma once

#include "engine/render/Image.h"

#include <gmock/gmock.h>

#include <ostream>

namespace Testing {

/// Has the running engine draw its frames from now on, without a display.
void StartDrawing(Engine::Vector2Int size);

/// Of the latest frame, counted from the bottom left.
Engine::Color32 ScreenPixel(int x, int y);

/// Writes the latest frame to NAME.png in the folder that `TARN_TEST_PICTURES` names, if it is set.
void KeepPicture(std::string_view name);

/// Draws from now on at 1280 by 720, runs two frames and keeps the picture NAME.png if `TARN_TEST_PICTURES` is set.
void DrawPicture(std::string_view name);

/// With `TARN_TEST_PICTURES` set, does what `DrawPicture` does; without it, does nothing.
void Photograph(std::string_view name);

/// Matches a colour whose channels are each within `tolerance` 255ths.
testing::Matcher<Engine::Color32> IsColor(Engine::Color32 expected, int tolerance = 2);

} // namespace Testing

namespace Engine {

inline void PrintTo(Color32 color, std::ostream* stream) {
    *stream << color.ToString();
}

} // namespace Engine
