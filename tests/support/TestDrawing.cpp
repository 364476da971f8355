/*
 * Opens an offscreen window for the engine, then reads the drawn screen back as pixels or as a
 * PNG. Saving depends on `TARN_TEST_PICTURES`: without it, `DrawPicture` still draws its frames
 * but writes nothing.
 */
#include "support/TestDrawing.h"

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "support/TestEngine.h"
#include "support/TestFolder.h"

#include <cstdlib>
#include <utility>

namespace Testing {

using namespace Engine;

namespace {

// The bounds are inclusive: for an expected 100 and a tolerance of 2, a channel may be 98 to 102.
MATCHER_P2(IsNear, expected, tolerance, "is near " + expected.ToString()) {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

} // namespace

void StartDrawing(Vector2Int size) {
    Window::Open({.size = size, .isOffscreen = true});
}

Color32 ScreenPixel(int x, int y) {
    // Reads the whole screen back for a single pixel, so many calls in a row are slow.
    return Graphics::ReadScreen().At(x, y);
}

void KeepPicture(std::string_view name) {
    if (const char* folder = std::getenv("TARN_TEST_PICTURES"))
        WriteFile(Format("{0}/{1}.png", folder, name), Graphics::ReadScreen().EncodePng());
}

void DrawPicture(std::string_view name) {
    // The exchange returns the old value, so the window is opened only on the first call in the
    // process.
    if (static bool isDrawing = false; !std::exchange(isDrawing, true))
        StartDrawing({1280, 720});
    TestEngine::Step(2);
    KeepPicture(name);
}

void Photograph(std::string_view name) {
    if (std::getenv("TARN_TEST_PICTURES"))
        DrawPicture(name);
}

testing::Matcher<Color32> IsColor(Color32 expected, int tolerance) {
    return IsNear(expected, tolerance);
}

} // namespace Testing
