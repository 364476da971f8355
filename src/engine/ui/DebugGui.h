#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <string_view>

namespace Engine {

struct GuiStyle {
    /// In pixels.
    int fontSize = 16;
    Color textColor = Color::white;
    Color background = Color::clear;
};

/// Labels for debug readouts, over everything else. They are given afresh in every frame, from a listener of
/// `onDraw`, in pixels from the screen's top left. Calls from anywhere else do nothing.
namespace DebugGui {

/// Fired once a frame, before drawing.
Event<>& onDraw();

/// A label at a place of its own.
void Label(const Rect& area, std::string_view text, const GuiStyle& style = {});

/// A label after the last thing in the open group. Outside any group things go down from the top left.
void Label(std::string_view text, const GuiStyle& style = {});
void Space(float pixels);

/// Groups nest; each has the background of its style.
void BeginVertical(const GuiStyle& style = {});
void BeginHorizontal(const GuiStyle& style = {});
void EndGroup();

} // namespace DebugGui
} // namespace Engine
