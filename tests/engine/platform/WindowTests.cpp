/*
 * Drives a real SDL window without a desktop and checks what the engine makes of it. The tests
 * push SDL events or change SDL's own state, run frames with Step, and then read Input, Screen or
 * Frame. In the other direction they set rumble or the cursor and look at what reached SDL.
 * Effects show up once a frame has run, so a Step stands between cause and check.
 */
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Frame.h"
#include "support/TestEngine.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdlib>

namespace Testing {
namespace {

using namespace Engine;

/// A window that takes events as one on a desktop does.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // Both variables are set before Window::Open so that SDL finds them as it starts. The
        // second lets joystick events through while the window has no focus.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        Window::Open({.size = {400, 200}});
        Step();
    }

    static void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }
};

TEST_F(WindowTest, ClicksAndKeysArriveInTheSurfacesPixels) {
    Screen::SetResolution({200, 100});
    // SDL counts y from the top of the window, the surface from its bottom. At half scale (100,
    // 20) becomes (50, 10) from the top, and 100 - 10 = 90.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}});
    ASSERT_EQ(Input::pointers().size(), 1U);
    EXPECT_EQ(Vector2Int::RoundToInt(Input::pointers()[0].position), Vector2Int(50, 90));

    const std::pair<SDL_Keycode, KeyCode> keys[] = {{SDLK_z, KeyCode::Z},        {SDLK_0, KeyCode::Digit0},
                                                    {SDLK_F12, KeyCode::F12},    {SDLK_KP_ENTER, KeyCode::Enter},
                                                    {SDLK_UP, KeyCode::UpArrow}, {SDLK_SLASH, KeyCode::Slash}};
    for (const auto& [native, code] : keys) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = native}}});
        EXPECT_TRUE(Input::WasKeyPressed(code)) << ToText(code);
    }
}

TEST_F(WindowTest, TheSurfaceFollowsTheWindowInProportion) {
    // Relies on the fixture's window having the SDL ID 1.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    Screen::SetResolution({200, 100});
    SDL_SetWindowSize(window, 800, 300);
    Step(2);
    EXPECT_EQ(Screen::display().windowSize, Vector2Int(800, 300));
    // The surface keeps its factor of one half: 800 by 300 gives 400 by 150.
    EXPECT_EQ(Screen::size(), Vector2Int(400, 150));

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 400, .y = 75}});
    ASSERT_EQ(Input::pointers().size(), 1U);
    // 75 halves to 37.5, and 150 - 37.5 = 112.5 is expected as 112.
    EXPECT_EQ(Vector2Int::RoundToInt(Input::pointers()[0].position), Vector2Int(200, 112));
}

TEST_F(WindowTest, AGamepadComesIsReadAndGoes) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Step();
    const Ref<Gamepad> gamepad = Input::gamepad();
    ASSERT_TRUE(gamepad);

    // SDL finds a joystick by its instance ID only while it is open, so this needs the Step above,
    // in which the engine opens it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
    // SDL's vertical axis grows downwards, so its minimum is a stick pushed fully up.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Step();
    EXPECT_TRUE(gamepad->button(GamepadButton::North).wasPressedThisFrame);
    EXPECT_EQ(gamepad->leftStick(), Vector2::up);

    SDL_JoystickDetachVirtual(index);
    Step();
    // The Ref turns false once the gamepad is gone, which is how a holder notices.
    EXPECT_FALSE(gamepad);
}

TEST_F(WindowTest, RumbleAndTheCursorReachTheDesktop) {
    // SDL takes plain function pointers, which a lambda with captures cannot become, so the values
    // pass through a static array.
    static std::array<Uint16, 4> felt;
    SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                        .naxes = SDL_CONTROLLER_AXIS_MAX,
                                        .nbuttons = SDL_CONTROLLER_BUTTON_MAX};
    description.Rumble = [](void*, Uint16 low, Uint16 high) {
        felt[0] = low;
        felt[1] = high;
        return 0;
    };
    description.RumbleTriggers = [](void*, Uint16 left, Uint16 right) {
        felt[2] = left;
        felt[3] = right;
        return 0;
    };
    SDL_JoystickAttachVirtualEx(&description);
    Step();
    Gamepad* gamepad = Input::gamepad();
    ASSERT_TRUE(gamepad && gamepad->hasTriggerMotors());
    gamepad->setMotorSpeeds({1, 0.5, 0.25, 0});
    Step();
    // Fractions are cut off: 65535 * 0.5 = 32767.5 arrives as 32767.
    EXPECT_EQ(felt, (std::array<Uint16, 4>{UINT16_MAX, UINT16_MAX / 2, UINT16_MAX / 4, 0}));

    Input::setIsCursorVisible(false);
    Step();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    // The mouse moving is enough to bring the hidden cursor back.
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 10}});
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(WindowTest, MinimisingPausesAndClosingPausesSomeFramesBeforeItQuits) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(Frame::isPaused());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(Frame::isPaused());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Frame::isPaused());
    EXPECT_FALSE(Frame::isQuitRequested());
    // The quit request comes within two further frames, so the game has run while paused before it
    // ends.
    EXPECT_TRUE(StepUntil(Frame::isQuitRequested, 2));
}

} // namespace
} // namespace Testing
