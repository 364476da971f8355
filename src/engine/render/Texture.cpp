#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Device.h"

#include <fstream>
#include <iterator>

namespace Engine {
namespace {

std::ifstream OpenFile(const Asset& asset) {
    return std::ifstream(Assets::PathOf(asset.key()), std::ios::binary);
}

} // namespace

DESCRIBE_ENUM(TextureFilter, Point, Bilinear);
DESCRIBE_ENUM(TextureWrap, Clamp, Repeat);

DESCRIBE(Texture) {
    type.Attribute(FileEnding{".png"}).PublicField("filter", &Texture::filter).PublicField("wrap", &Texture::wrap);
}

Vector2Int Texture::size() const {
    if (_size != Vector2Int::zero || !isFromFile())
        return _size;

    std::string header(Image::kPngHeaderSize, '\0');
    OpenFile(*this).read(header.data(), std::ssize(header));
    _size = Image::MeasurePng(header).value_or(Vector2Int::one);
    if (!Image::MeasurePng(header))
        ReportDamage();
    return _size;
}

const Image& Texture::pixels() const {
    MarkUsed();
    if (!isFromFile() || size() == _pixels.size())
        return _pixels;

    std::ifstream file = OpenFile(*this);
    std::optional<Image> decoded = Image::DecodePng(std::string(std::istreambuf_iterator<char>(file), {}));
    if (decoded && decoded->size() == _size)
        _pixels = std::move(*decoded);
    else
        ReportDamage();
    return _pixels;
}

void Texture::SetPixels(Image pixels) {
    _isEdited = true;
    _pixels = std::move(pixels);
    _size = _pixels.size();
    _changedRows = {0, static_cast<std::size_t>(_size.y)};
}

void Texture::SetPixels(const Image& part, Vector2Int corner) {
    const RectInt area(corner, part.size());
    if (!area.Overlaps({{}, pixels().size()}))
        return;
    _isEdited = true;
    _pixels.Paste(part, corner);
    const int firstRow = Math::Max(area.yMin(), 0);
    _changedRows.Include(firstRow, Math::Min(area.yMax(), _size.y) - firstRow);
}

void Texture::OnEnable() {
    // So that a file that is no picture is reported as it loads.
    size();
}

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

void RenderTexture::OnAfterDeserialize() {
    if (_size != Screen::ClampSize(_size))
        throw ContentError(Format("each side of the size must be from 1 to {0}", Screen::kMaxSide));
}

} // namespace Engine
