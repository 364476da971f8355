/*
 * Converts between PNG bytes and images by way of SDL surfaces, and pastes one image into another.
 * Decoding has `MeasurePng` check the header first, so that the size is bounded before SDL unpacks
 * any pixels. Both directions use a surface of four bytes per pixel and copy row by row, since a
 * surface starts at the top and an image at the bottom.
 */
#include "engine/render/Image.h"

#include "engine/core/Exception.h"
#include "engine/math/Geometry.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The length is given because the text contains zero bytes, at the first of which it would
// otherwise end. These 16 bytes and two sides of 4 bytes make up `kPngHeaderSize`.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
// With both sides at this limit the pixels take 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr std::uint32_t kMaxPngSide = 16384;

std::uint32_t ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Where `char` is signed, a byte from 0x80 up would spread its sign over the higher bits
    // without the cast. The bytes 0, 0, 1, 2 give 258.
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// A surface's rows run from the top.
void* RowOf(const SDL_Surface& surface, int y) {
    // For a height of 3, the image's row 0 is the surface's row 2. The step is `pitch` and not the
    // width, as SDL may pad its rows.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

// The stream only borrows `bytes`, which has to outlive it. Closing frees the stream and leaves
// the string alone.
Stream AppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

// Negative sides become 0. `_size` is declared before `_pixels` and so is ready when the pixels
// are counted, and the cast makes the product a `std::size_t` before it could overflow an `int`.
Image::Image(Vector2Int size, Color32 fill)
    : _size(Vector2Int::Max(size, {})), _pixels(static_cast<std::size_t>(_size.x) * _size.y, fill) {}

std::optional<Vector2Int> Image::MeasurePng(std::string_view bytes) {
    if (!bytes.starts_with(kPngStart) || bytes.size() < kPngHeaderSize)
        return std::nullopt;
    const std::uint32_t width = ReadBigEndian(bytes.substr(kPngStart.size(), 4));
    const std::uint32_t height = ReadBigEndian(bytes.substr(kPngStart.size() + 4, 4));
    if (std::min(width, height) == 0 || std::max(width, height) > kMaxPngSide)
        return std::nullopt;
    return Vector2Int(static_cast<int>(width), static_cast<int>(height));
}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    if (!MeasurePng(bytes))
        return std::nullopt;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface decoded(IMG_LoadPNG_RW(stream.get()));
    // A PNG may decode to a palette or to three bytes per pixel, which could not be copied
    // straight into `Color32`. When the data after the header is damaged, `decoded` is null and so
    // is this.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return std::nullopt;

    Image image({rgba->w, rgba->h});
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.Row(y).data(), RowOf(*rgba, y), image.Row(y).size_bytes());
    return image;
}

std::string Image::EncodePng() const {
    if (isEmpty())
        throw InvalidOperation("An image without pixels cannot be a PNG.");
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw InvalidOperation(SDL_GetError());
    for (int y = 0; y < height(); ++y)
        std::memcpy(RowOf(*surface, y), Row(y).data(), Row(y).size_bytes());

    std::string bytes;
    // The 0 leaves closing to the temporary `Stream`, which lives until the end of this condition.
    if (IMG_SavePNG_RW(surface.get(), AppendingTo(bytes).get(), 0) != 0)
        throw InvalidOperation(SDL_GetError());
    return bytes;
}

void Image::Paste(const Image& source, Vector2Int corner) {
    // The part that both share: a 4 by 4 source at (-1, 2) in a 10 by 5 image gives `from` (0, 2)
    // and `to` (3, 5), so columns 1 to 3 of its rows 0 to 2 are copied.
    const Vector2Int from = Vector2Int::Max(corner, {});
    const Vector2Int to = Vector2Int::Min(RectInt(corner, source.size()).max(), _size);
    // A negative width would become a huge count in `subspan`. An empty height needs no test, as
    // the loop then does not run.
    if (from.x >= to.x)
        return;
    for (int y = from.y; y < to.y; ++y)
        std::ranges::copy(source.Row(y - corner.y).subspan(from.x - corner.x, to.x - from.x), &At(from.x, y));
}

} // namespace Engine
