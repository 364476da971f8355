#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

/// Textures of one colour.
namespace BrindleTools::TextureUtility {

Own<Texture> CreateTexture(int width, int height, Color col);
Own<Texture> MakeTex(int width, int height, Color col);
Texture& FillWithColor(Texture& tex, Color col);

} // namespace BrindleTools::TextureUtility
