#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels in memory, with straight alpha. Like the screen, it starts at the bottom left.
class Image {
public:
    /// How many bytes `MeasurePng` needs.
    static constexpr std::size_t kPngHeaderSize = 24;

    Image() = default;
    explicit Image(Vector2Int size, Color32 fill = {});

    /// Nothing when the bytes are no whole PNG.
    static std::optional<Image> DecodePng(std::string_view bytes);
    /// The size that the start of a PNG gives.
    static std::optional<Vector2Int> MeasurePng(std::string_view bytes);
    /// Throws `InvalidOperation` for an image without pixels.
    std::string EncodePng() const;

    Vector2Int size() const { return _size; }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    bool isEmpty() const { return _pixels.empty(); }

    /// Row after row, from the bottom.
    std::span<Color32> pixels() { return _pixels; }
    std::span<const Color32> pixels() const { return _pixels; }
    /// These do not check their arguments.
    std::span<Color32> Row(int y) { return pixels().subspan(IndexOf(0, y), _size.x); }
    std::span<const Color32> Row(int y) const { return pixels().subspan(IndexOf(0, y), _size.x); }
    Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    /// Overwrites pixels with those of `source`, whose bottom left goes to `corner`. What lies outside is dropped.
    void Paste(const Image& source, Vector2Int corner);

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

    Vector2Int _size;
    std::vector<Color32> _pixels;
};

} // namespace Engine
