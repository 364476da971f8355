#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace Engine {

/// A mode of the display.
struct Resolution {
    int width = 0;
    int height = 0;
    /// In hertz; 0 when it is not known.
    int refreshRate = 0;

    auto operator<=>(const Resolution&) const = default;
};

/// The surface that the game draws on, which the window shows as large as it fits. All pixels here and in the input
/// are the surface's, from its bottom left. Without a window it acts as if there were one.
namespace Screen {

inline constexpr Vector2Int kDefaultSize{1280, 720};
/// The longest side that a window or a surface can have.
inline constexpr int kMaxSide = 8192;

/// The nearest size whose sides are from 1 to `kMaxSide`.
Vector2Int ClampSize(Vector2Int size);

Vector2Int size();
int width();
int height();
/// The surface's pixels to an inch.
float dpi();
/// What no notch or rounded corner hides.
Rect safeArea();

/// Gives the surface that size and leaves the window as it is. When the window is resized, it follows in proportion.
void SetResolution(Vector2Int size);
/// The surface's size with the display's rate.
Resolution currentResolution();
/// What the display offers, the smallest first.
std::vector<Resolution> resolutions();

bool isFullScreen();
void setIsFullScreen(bool isFullScreen);

/// 0..1.
float brightness();
/// Whether the display may go dark when the player does nothing.
bool allowsSleep();
void setAllowsSleep(bool allowsSleep);

/// What the screen is shown on. The window keeps it up to date; a test may set it instead.
struct Display {
    Vector2Int windowSize = kDefaultSize;
    /// Of the window's pixels.
    float dpi = 96;
    /// How many of the window's pixels are hidden at the left, bottom, right and top.
    Vector4 hiddenMargins;
    int refreshRate = 60;
    float brightness = 1;
    std::vector<Resolution> resolutions;
};

const Display& display();
void setDisplay(Display display);

/// Where the surface lies in the window, in the window's pixels.
Rect areaInWindow();
/// Both count from the bottom left.
Vector2 FromWindow(Vector2 windowPixel);

} // namespace Screen
} // namespace Engine
