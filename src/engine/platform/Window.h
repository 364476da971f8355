#pragma once

#include "engine/core/Exception.h"
#include "engine/platform/Screen.h"

#include <string>

namespace Engine {

/// There is no display, or no OpenGL ES 3.0. The message is one line for the player.
struct WindowError : Exception {
    using Exception::Exception;
};

struct WindowOptions {
    std::string title;
    Vector2Int size = Screen::kDefaultSize;
    bool isFullScreen = false;
    /// Draws without a display: nothing is shown, no input arrives and frames are not held back.
    bool isOffscreen = false;
};

/// The one window. Until it is opened nothing is drawn and nothing of the desktop is touched.
///
/// It feeds the input, shows each frame and keeps the frame rate. Minimising it pauses the application. Closing it
/// pauses too, and asks to quit a moment later, so that a save that the pause starts can end.
namespace Window {

/// After `Frame::Start`; it stays until shutdown. Throws `WindowError`.
void Open(const WindowOptions& options);

} // namespace Window
} // namespace Engine
