/*
 * Reads PNG files lazily and tracks which rows the device must be sent again. A texture is first
 * measured from its file header, and the full decode waits until `pixels()` finds that the held
 * image does not have the measured size. `SetPixels` cuts the texture off from its file, after
 * which the pixels in memory are the only copy. Dropping the pixels keeps the size, so a texture
 * from a file decodes again on the next request. A render texture shares the size and the dropping
 * but has no file to decode.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FileCheck.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Device.h"

#include <array>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {

std::ifstream OpenFile(const Asset& asset) {
    return std::ifstream(Assets::PathOf(asset.key()), std::ios::binary);
}

std::uint32_t ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended where `char` is signed, which
    // would set all the bits above it. The bytes 00 00 01 02 give 258.
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// The checksum of PNG chunks, with the polynomial that the format gives.
std::uint32_t Crc32(std::string_view bytes) {
    // Built once, on the first call. Entry n is what eight single-bit steps make of the byte n, so
    // the loop below needs one lookup for each byte.
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes)
        crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

/// Why the bytes are no whole PNG; nothing when they are one. Every chunk is there and its checksum is right, but
/// nothing is decoded, which takes many times as long.
std::optional<std::string> FindPngDamage(std::string_view bytes) {
    // The length is given because the literal holds zero bytes: without it the view would end at
    // the first of them, after the signature. The second half is the length 13 and the name of the
    // header chunk.
    constexpr std::string_view kStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    constexpr std::string_view kSignature = kStart.substr(0, 8);
    if (!bytes.starts_with(kSignature))
        return "it does not begin as a PNG does";
    // Each chunk is its length, its name, its data and the checksum of its name and data.
    constexpr std::size_t kFraming = 12;
    bool hasPixels = false;
    for (std::size_t at = kSignature.size(); at < bytes.size();) {
        const std::string_view chunk = bytes.substr(at);
        // The size is tested first, so the subtraction cannot wrap below zero. A chunk that claims
        // 100 bytes of data needs 112: with 111 left, 100 > 99 reports the cut.
        if (chunk.size() < kFraming || ReadBigEndian(chunk.substr(0, 4)) > chunk.size() - kFraming)
            return Format("it ends within the chunk at byte {0}: the file is cut short", at);
        const std::uint32_t length = ReadBigEndian(chunk.substr(0, 4));
        if (ReadBigEndian(chunk.substr(8 + length, 4)) != Crc32(chunk.substr(4, 4 + length)))
            return Format("the chunk at byte {0} is damaged", at);
        // Bytes after this chunk are not looked at. The header chunk is examined only here, so a
        // file that is cut or damaged gets that reason first.
        if (chunk.substr(4, 4) == "IEND") {
            if (!bytes.starts_with(kStart))
                return "it does not begin as a PNG does";
            if (!Image::MeasurePng(bytes))
                return "its width or height is 0 or too large";
            return hasPixels ? std::nullopt : std::optional<std::string>("it has no pixels");
        }
        hasPixels |= chunk.substr(4, 4) == "IDAT";
        at += kFraming + length;
    }
    // Reached when the chunks stop exactly at the end of the file, or when nothing follows the
    // signature.
    return "it ends before its last chunk: the file is cut short";
}

/// Decoding waits until the picture is first drawn; a damaged file must not wait that long to be noticed.
void CheckPng(const std::string& path) {
    if (const std::optional<std::string> damage = FindPngDamage(Files::Read(path)))
        throw ContentError(Format("the file is not a whole PNG image: {0}", *damage));
}

} // namespace

DESCRIBE_ENUM(TextureFilter, Point, Bilinear);
DESCRIBE_ENUM(TextureWrap, Clamp, Repeat);

DESCRIBE(Texture) {
    type.Attribute(FileEnding{".png"})
        .Attribute(FileCheck{&CheckPng})
        .PublicField("filter", &Texture::filter)
        .PublicField("wrap", &Texture::wrap);
}

Vector2Int Texture::size() const {
    // A size of zero means not measured yet. Textures without a file return it as it stands.
    if (_size != Vector2Int::zero || !isFromFile())
        return _size;

    std::string header(Image::kPngHeaderSize, '\0');
    OpenFile(*this).read(header.data(), std::ssize(header));
    // A bad header counts as 1 by 1, which is not zero, so it is not measured and logged again on
    // each call. The size must be set before `ReportDamage`, which fills a picture of that size.
    _size = Image::MeasurePng(header).value_or(Vector2Int::one);
    if (!Image::MeasurePng(header))
        ReportDamage();
    return _size;
}

const Image& Texture::pixels() const {
    MarkUsed();
    // `size()` also makes sure that `_size` is set for the comparison after decoding.
    if (!isFromFile() || size() == _pixels.size())
        return _pixels;

    std::ifstream file = OpenFile(*this);
    std::optional<Image> decoded = Image::DecodePng(std::string(std::istreambuf_iterator<char>(file), {}));
    // A picture that decodes to another size than its header gave counts as damaged. The magenta
    // one has the measured size, so the next call returns it without decoding again.
    if (decoded && decoded->size() == _size)
        _pixels = std::move(*decoded);
    else
        ReportDamage();
    return _pixels;
}

// Once edited, the texture no longer counts as one from a file: `pixels()` will not decode over
// the new picture, and `ReleaseData` will not drop it.
void Texture::SetPixels(Image pixels) {
    _isEdited = true;
    _pixels = std::move(pixels);
    _size = _pixels.size();
    _changedRows = {0, static_cast<std::size_t>(_size.y)};
}

void Texture::SetPixels(const Image& part, Vector2Int corner) {
    // `pixels()` has to run before `_isEdited` is set, because it decodes the file only until
    // then, and the part must land on the rest of the picture.
    const RectInt area(corner, part.size());
    if (!area.Overlaps({{}, pixels().size()}))
        return;
    _isEdited = true;
    _pixels.Paste(part, corner);
    // The rows are clipped to the picture. In one 64 high, a part 16 high at y = 56 marks 8 rows
    // from row 56; at y = -4 it marks 12 rows from row 0.
    const int firstRow = Math::Max(area.yMin(), 0);
    _changedRows.Include(firstRow, Math::Min(area.yMax(), _size.y) - firstRow);
}

void Texture::OnEnable() {
    // So that a file that is no picture is reported as it loads.
    size();
}

// Only pixels that can be decoded again are let go; edited ones exist nowhere else.
void Texture::ReleaseData() {
    if (isFromFile())
        DropPixels();
}

void Texture::DropPixels() {
    _pixels = {};
    _changedRows = {};
    if (Device* device = FindSystem<Device>())
        device->Forget(*this);
}

bool Texture::isFromFile() const {
    return !_isEdited && key().ends_with(".png");
}

void Texture::ReportDamage() const {
    Log::Error(Format("{0}: the file is not a whole PNG image.", key()), this);
    _pixels = Image(_size, Color::magenta);
}

DESCRIBE(RenderTexture) {
    type.Attribute(FileEnding{".target"})
        .Field("size", &RenderTexture::_size)
        .Field("depthBits", &RenderTexture::_depthBits);
}

// `_size` belongs to the base class, so it cannot stand in the initializer list.
RenderTexture::RenderTexture(Vector2Int size, int depthBits) : _depthBits(depthBits) {
    _size = Screen::ClampSize(size);
}

Image RenderTexture::ReadPixels() const {
    Device* device = FindSystem<Device>();
    return device ? device->ReadPixels(*this) : Image(size());
}

void RenderTexture::Release() {
    DropPixels();
}

// Loaded fields have not passed through the clamping of the constructor. A size that clamping
// would change is refused, not adjusted.
void RenderTexture::OnAfterDeserialize() {
    if (_size != Screen::ClampSize(_size))
        throw ContentError(Format("each side of the size must be from 1 to {0}", Screen::kMaxSide));
}

} // namespace Engine
