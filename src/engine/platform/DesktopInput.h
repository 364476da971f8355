#pragma once

#include "engine/input/Devices.h"

#include <vector>

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// Turns the desktop's input into the engine's, and takes the cursor's state and rumble back to it.
class DesktopInput {
public:
    explicit DesktopInput(SDL_Window& window);
    DesktopInput(const DesktopInput&) = delete;
    ~DesktopInput();

    /// Passes over events that are not about input.
    void Handle(const SDL_Event& event);
    /// Once a frame.
    void ApplyOutputs();

private:
    struct Pad;

    void HandleGamepad(const SDL_Event& event);
    void AddPad(int deviceIndex);
    Ref<Gamepad> FindGamepad(int instanceId) const;
    /// From the window's own coordinates, which start at the top left and need not be pixels.
    Vector2 ToScreen(int x, int y) const;

    SDL_Window& _window;
    std::vector<Pad> _pads;
};

} // namespace Engine
