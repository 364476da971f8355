#include "framework/core/TextureUtility.h"

namespace BrindleTools::TextureUtility {

Own<Texture> CreateTexture(int width, int height, Color col) {
    return Make<Texture>(Image({width, height}, col));
}

Own<Texture> MakeTex(int width, int height, Color col) {
    return CreateTexture(width, height, col);
}

Texture& FillWithColor(Texture& tex, Color col) {
    tex.SetPixels(Image(tex.size(), col));
    return tex;
}

} // namespace BrindleTools::TextureUtility
