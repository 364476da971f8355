/*
 * Opens the desktop window through SDL with an OpenGL ES context, then ties the frame loop to it.
 * Opening creates the context first, attaches the pipeline to the device, and registers two
 * callbacks: one polls desktop events when input is collected, the other applies settings,
 * presents and sleeps until the next frame is due. Minimising and closing leave marks that the end
 * of a frame reads, so that it finishes without showing anything. An offscreen window registers
 * neither callback and just finishes the device's work.
 */
#include "engine/platform/Window.h"

#include "engine/core/Describe.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopInput.h"
#include "engine/render/Device.h"
#include "engine/render/Pipeline.h"
#include "engine/scene/Time.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vector2Int kSmallestSize{160, 90};
constexpr int kMinimizedFrameRate = 10;
/// How many frames the game still gets once the window is closed.
constexpr int kClosingFrames = 30;
/// Displays that report a density outside this range do not know theirs.
constexpr float kLowestDpi = 50;
constexpr float kHighestDpi = 1000;
/// Frames that wait for the display must not be held back further. This rate only limits a driver that does not wait.
constexpr double kRateAboveDisplay = 1.25;

[[noreturn]] void Fail(std::string_view what) {
    throw WindowError(Format("{0} ({1}).", what, SDL_GetError()));
}

bool HasVariable(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as missing.
    return value && *value;
}

/// Left alone, the library falls back to drawing where nobody can see it.
void ChooseDriver(bool isOffscreen) {
    // Override priority beats an SDL_VIDEODRIVER in the environment. The plain hints below give
    // way to it, and a list is tried from left to right.
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (HasVariable("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

/// Graphics drivers keep tables that they never free. Unloaded with the window, they would leave those as leaks.
void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    // The names are gathered first, so that no library is opened while the loader is still walking
    // its list.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    // NOLOAD touches just what is loaded already, and NODELETE keeps it there. This must run after
    // the context exists, when the driver's libraries are in.
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The desktop's window with its OpenGL ES context.
class NativeWindow {
public:
    explicit NativeWindow(const WindowOptions& options) : _video(options.isOffscreen) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);

        const Vector2Int size = Screen::ClampSize(options.size);
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        // Without a window the context stays null too, so one check covers both failures. When it
        // throws, the members built so far are destroyed.
        _context.reset(_window ? SDL_GL_CreateContext(_window.get()) : nullptr);
        if (!_context)
            Fail("OpenGL ES 3.0 is not available");
        KeepLibrariesLoaded();
    }

    SDL_Window* get() const { return _window.get(); }

private:
    // Holds SDL's video subsystem. The hints must be set before it starts, and a failed start
    // throws, so that the destructor does not quit what never ran.
    struct Video {
        explicit Video(bool isOffscreen) {
            ChooseDriver(isOffscreen);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            // Touches would otherwise arrive a second time as mouse events.
            SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
            // The click that brings the window to the front also counts as a click in the game.
            SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                Fail("There is no display to open a window on");
        }
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    // Members are destroyed from last to first: the context, then its window, then the video
    // subsystem that both need.
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, &SDL_GL_DeleteContext};
};

std::vector<Resolution> ResolutionsOf(int display) {
    std::vector<Resolution> resolutions;
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0)
            resolutions.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    // A display can list one size and rate several times, for different pixel formats. Sorting
    // brings equals together, which `unique` needs. If the display cannot be read, the list stays
    // empty.
    std::ranges::sort(resolutions);
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

Screen::Display MeasureDisplay(SDL_Window* window) {
    const int index = SDL_GetWindowDisplayIndex(window);
    Screen::Display display{.brightness = SDL_GetWindowBrightness(window), .resolutions = ResolutionsOf(index)};
    // Size in pixels, which on a dense display can be more than the units the window was created
    // with.
    SDL_GL_GetDrawableSize(window, &display.windowSize.x, &display.windowSize.y);
    if (float dpi = 0; SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) == 0 && dpi > kLowestDpi && dpi < kHighestDpi)
        display.dpi = dpi;
    // SDL reports a rate of 0 when it does not know. The default then stays, as it does for the
    // density.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
        display.refreshRate = mode.refresh_rate;
    return display;
}

class WindowSystem final : public System {
    REFLECTED(WindowSystem, System);

public:
    void Open(const WindowOptions& options);

private:
    void TearDown() override;

    void PumpEvents();
    void Handle(const SDL_WindowEvent& event);
    void Close();
    void EndFrame();
    void ApplySettings();
    void Present();
    void WaitForNextFrame();
    double frameRate() const;

    std::optional<NativeWindow> _window;
    std::optional<DesktopInput> _input;
    bool _isMinimized = false;
    bool _isFullScreen = false;
    // Empty until settings are first applied, so that the first comparison differs and the swap
    // interval gets set.
    std::optional<bool> _hasVerticalSync;
    // Empty while the window is open. Its presence alone marks the window as closing.
    std::optional<int> _framesUntilQuit;
    Clock::time_point _frameEnd;
};

DESCRIBE(WindowSystem) {}

void WindowSystem::Open(const WindowOptions& options) {
    if (_window)
        throw InvalidOperation("The window is open already.");
    // If this throws, `_window` stays empty and opening can be tried again.
    _window.emplace(options);
    GetSystem<Pipeline>().Attach(GetSystem<Device>());
    if (options.isOffscreen) {
        Screen::setDisplay({.windowSize = options.size});
        RunIn(Phase::EndOfFrame, Bind(this, [] { GetSystem<Device>().Finish(); }));
        return;
    }

    SDL_SetWindowMinimumSize(_window->get(), kSmallestSize.x, kSmallestSize.y);
    Screen::setIsFullScreen(options.isFullScreen);
    // Full screen comes before measuring, so that the first measured size can already reflect it.
    ApplySettings();
    Screen::setDisplay(MeasureDisplay(_window->get()));
    // Must exist before the callbacks are registered, because both use it without a check.
    _input.emplace(*_window->get());
    Input::onCollect().Add(this, &WindowSystem::PumpEvents);
    RunIn(Phase::EndOfFrame, {this, &WindowSystem::EndFrame});
}

void WindowSystem::TearDown() {
    // The input was built on the SDL window, so it goes first.
    _input.reset();
    _window.reset();
    System::TearDown();
}

void WindowSystem::PumpEvents() {
    // Once closing has begun, polling stops, and a second quit event cannot restart the countdown.
    for (SDL_Event event; !_framesUntilQuit && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Close();
        else if (event.type == SDL_WINDOWEVENT)
            Handle(event.window);
        else
            _input->Handle(event);
    }
}

void WindowSystem::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Screen::setDisplay(MeasureDisplay(_window->get()));
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // Maximising or restoring ends the minimised state, whichever comes.
        _isMinimized = event.event == SDL_WINDOWEVENT_MINIMIZED;
        return Frame::SetPaused(_isMinimized);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Frame::SetFocused(true);
    // Keys released while another window has the focus are not reported here, so input is reset on
    // the way out.
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::Post(InputEvents::Reset{}); return Frame::SetFocused(false);
    case SDL_WINDOWEVENT_LEAVE: return Input::Post(InputEvents::MouseLeave{});
    default: return;
    }
}

void WindowSystem::Close() {
    // The window vanishes at once, but frames go on. With a 60 Hz display that paces them and no
    // lower target, they run at up to 75 a second, so 30 frames take at least about 0.4 seconds.
    _framesUntilQuit = kClosingFrames;
    SDL_HideWindow(_window->get());
    Input::Post(InputEvents::Reset{});
    Frame::SetPaused(true);
}

void WindowSystem::EndFrame() {
    if (_framesUntilQuit && --*_framesUntilQuit <= 0)
        Frame::RequestQuit();
    if (_framesUntilQuit || _isMinimized) {
        GetSystem<Device>().Finish();
    } else {
        ApplySettings();
        Present();
    }
    _input->ApplyOutputs();
    WaitForNextFrame();
}

void WindowSystem::ApplySettings() {
    // `exchange` stores the new value and answers the old, so SDL is called just on a change.
    if (std::exchange(_isFullScreen, Screen::isFullScreen()) != Screen::isFullScreen())
        SDL_SetWindowFullscreen(_window->get(), _isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (std::exchange(_hasVerticalSync, Graphics::hasVerticalSync()) != Graphics::hasVerticalSync())
        SDL_GL_SetSwapInterval(*_hasVerticalSync ? 1 : 0);
    if (Screen::allowsSleep())
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void WindowSystem::Present() {
    GetSystem<Device>().Present(GetSystem<Pipeline>().surface(), Screen::areaInWindow());
    SDL_GL_SwapWindow(_window->get());
}

double WindowSystem::frameRate() const {
    // A closing window is exempt, or its last 30 frames would take three seconds at this rate.
    if (_isMinimized && !_framesUntilQuit)
        return kMinimizedFrameRate;
    const int displayRate = Screen::display().refreshRate;
    const int wanted = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : displayRate;
    // Asks for the interval in force rather than the setting, since a driver can refuse it. At 60
    // Hz with waiting, a target of 60 gives 75 and a target of 30 gives 30. Without waiting, 60
    // gives 60.
    const bool displayKeepsPace = SDL_GL_GetSwapInterval() != 0 && wanted >= displayRate;
    return displayKeepsPace ? displayRate * kRateAboveDisplay : wanted;
}

void WindowSystem::WaitForNextFrame() {
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / frameRate()));
    // Counting from the last deadline keeps small oversleeps from adding up. A late frame starts
    // afresh from now, so no burst follows: with steps of 16 ms after 100, a frame done at 130
    // sets 130, not 116, and does not sleep.
    _frameEnd = std::max(_frameEnd + length, Clock::now());
    std::this_thread::sleep_until(_frameEnd);
}

} // namespace

void Window::Open(const WindowOptions& options) {
    GetSystem<WindowSystem>().Open(options);
}

} // namespace Engine
