#pragma once

#include "engine/math/Color.h"

namespace Engine {

class TextLayout;
class UIMesh;

/// How a placed text becomes triangles.
struct TextPaint {
    /// Of what no tag colours. Its alpha fades everything.
    Color color = Color::white;
    Color shadowColor = Color::clear;
    /// In ems.
    Vector2 shadowOffset;
};

/// Adds the shadows, then the glyphs and sprites. What is fully transparent adds nothing.
void AddText(UIMesh& mesh, const TextLayout& layout, const TextPaint& paint);

} // namespace Engine
