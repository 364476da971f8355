/*
 * Relates the surface that the game draws on to the window that shows it. Only the display and a
 * scale for each axis are stored; the surface's size, its density and its place in the window are
 * worked out from them on each call, so they follow a new display at once. The surface is enlarged
 * evenly and centred, which leaves bars on two sides when the proportions differ.
 */
#include "engine/platform/Screen.h"

namespace Engine::Screen {
namespace {

Display theDisplay;
/// The surface's size over the window's.
Vector2 surfaceScale = Vector2::one;
// These two are only stored and read back here; setting them does not touch the window.
bool wantsFullScreen = false;
bool maySleep = false;

/// The window's pixels to one of the surface.
float Magnification() {
    const Vector2 window(theDisplay.windowSize);
    const Vector2 surface(size());
    // The smaller ratio lets the whole surface fit. A surface of 1280x960 in a window of 1920x1080
    // gives the smaller of 1.5 and 1.125, so it is shown at 1440x1080.
    return Math::Min(window.x / surface.x, window.y / surface.y);
}

} // namespace

Vector2Int ClampSize(Vector2Int size) {
    return Vector2Int::Min(Vector2Int::Max(size, Vector2Int::one), Vector2Int::one * kMaxSide);
}

Vector2Int size() {
    return ClampSize(Vector2Int::RoundToInt(Vector2::Scale(Vector2(theDisplay.windowSize), surfaceScale)));
}

int width() {
    return size().x;
}

int height() {
    return size().y;
}

float dpi() {
    // A surface pixel shown larger means fewer to an inch: 96 at a magnification of 1.5 gives 64.
    return theDisplay.dpi / Magnification();
}

Rect safeArea() {
    const auto [left, bottom, right, top] = theDisplay.hiddenMargins;
    const Vector2 min = FromWindow({left, bottom});
    const Vector2 max = FromWindow(Vector2(theDisplay.windowSize) - Vector2(right, top));
    // A margin that lies wholly within a bar maps to a point outside the surface, so the corners
    // are held to its edges.
    return Rect::FromMinMax(Vector2::Max(min, {}), Vector2::Min(max, Vector2(size())));
}

void SetResolution(Vector2Int size) {
    const Vector2 surface(ClampSize(size));
    const Vector2 window(theDisplay.windowSize);
    // Kept as a ratio so that the surface follows the window: 960x540 in a window of 1920x1080 is
    // 0.5, and a window of 2560x1440 then gives 1280x720.
    surfaceScale = {surface.x / window.x, surface.y / window.y};
}

Resolution currentResolution() {
    return {width(), height(), theDisplay.refreshRate};
}

std::vector<Resolution> resolutions() {
    if (theDisplay.resolutions.empty())
        return {{theDisplay.windowSize.x, theDisplay.windowSize.y, theDisplay.refreshRate}};
    return theDisplay.resolutions;
}

bool isFullScreen() {
    return wantsFullScreen;
}

void setIsFullScreen(bool isFullScreen) {
    wantsFullScreen = isFullScreen;
}

float brightness() {
    return theDisplay.brightness;
}

bool allowsSleep() {
    return maySleep;
}

void setAllowsSleep(bool allowsSleep) {
    maySleep = allowsSleep;
}

const Display& display() {
    return theDisplay;
}

void setDisplay(Display display) {
    theDisplay = std::move(display);
    // Sides of at least 1 keep the divisions by the window's size from dividing by zero.
    theDisplay.windowSize = ClampSize(theDisplay.windowSize);
}

Rect areaInWindow() {
    const Vector2 shown = Vector2(size()) * Magnification();
    // Half of what is left over goes to each side: 1440 shown in a width of 1920 starts at 240.
    return {(Vector2(theDisplay.windowSize) - shown) / 2, shown};
}

Vector2 FromWindow(Vector2 windowPixel) {
    return (windowPixel - areaInWindow().position()) / Magnification();
}

} // namespace Engine::Screen
