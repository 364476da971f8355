/*
 * Offers the screen's current state as labelled properties of a debug widget. The class keeps no
 * data: each getter asks `Screen` anew when it is read, and the description ties it to its label.
 * Most values pass through unchanged, but the resolution is made into text and the sleep setting
 * into a code.
 */
#include "game/debug/ScreenInfoDebug.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "framework/debug/DebugAttributes.h"

namespace Tarn {

DESCRIBE(ScreenInfoDebug) {
    type.Attribute(WidgetAttribute("System", "Screen Info", "Displays information about the screen."));
    type.Property("resolution", &ScreenInfoDebug::resolution).With(WidgetLabelAttribute("Resolution", 0));
    type.Property("dpi", &ScreenInfoDebug::dpi).With(WidgetLabelAttribute("DPI", 0));
    type.Property("brightness", &ScreenInfoDebug::brightness).With(WidgetLabelAttribute("Brightness:", 0));
    type.Property("sleepTimeout", &ScreenInfoDebug::sleepTimeout).With(WidgetLabelAttribute("Sleep Timeout:", 0));
    type.Property("fullscreen", &ScreenInfoDebug::fullscreen).With(WidgetLabelAttribute("Fullscreen:", 0));
    type.Property("safeArea", &ScreenInfoDebug::safeArea).With(WidgetLabelAttribute("Safe Area:", 0));
}

namespace {

// Both codes are negative, so neither can be mistaken for a length of time.
constexpr int kNeverSleep = -1;
constexpr int kSystemSetting = -2;

} // namespace

std::string ScreenInfoDebug::resolution() const {
    return Format("W:{0} H:{1}", Screen::width(), Screen::height());
}

float ScreenInfoDebug::dpi() const {
    return Screen::dpi();
}

float ScreenInfoDebug::brightness() const {
    return Screen::brightness();
}

int ScreenInfoDebug::sleepTimeout() const {
    // `Screen` is asked only whether sleep is allowed, so the result is one of the two codes and
    // never a number of seconds.
    return Screen::allowsSleep() ? kSystemSetting : kNeverSleep;
}

bool ScreenInfoDebug::fullscreen() const {
    return Screen::isFullScreen();
}

Rect ScreenInfoDebug::safeArea() const {
    return Screen::safeArea();
}

} // namespace Tarn
