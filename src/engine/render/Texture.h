#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/ChangedRange.h"
#include "engine/render/Image.h"

namespace Engine {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with: a PNG of the content, or pixels made at run time. (0, 0) is its bottom left.
class Texture : public Asset {
    REFLECTED(Texture, Asset);

public:
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    Texture() = default;
    explicit Texture(Image pixels) { SetPixels(std::move(pixels)); }

    /// A file is measured without being decoded.
    Vector2Int size() const;
    int width() const { return size().x; }
    int height() const { return size().y; }

    /// A file is decoded when this is first asked for; a damaged one logs an error and is magenta.
    const Image& pixels() const;
    /// Replaces the picture, and with it the size.
    void SetPixels(Image pixels);
    /// Overwrites a part. Only its rows go to the device again.
    void SetPixels(const Image& part, Vector2Int corner);

protected:
    void OnEnable() override;
    void ReleaseData() override;
    /// Drops the pixels, here and on the device. The size stays.
    void DropPixels();

    mutable Vector2Int _size;

private:
    friend class Device;

    bool isFromFile() const;
    void ReportDamage() const;

    mutable Image _pixels;
    mutable ChangedRange _changedRows;
    bool _isEdited = false;
};

/// A texture that cameras draw into, or a video plays in. It is transparent until then.
class RenderTexture final : public Texture {
    REFLECTED(RenderTexture, Texture);

public:
    explicit RenderTexture(Vector2Int size = {256, 256}, int depthBits = 24);

    /// 0 for none: opaque meshes then hide nothing.
    int depthBits() const { return _depthBits; }

    /// What has been drawn into it. Blank when nothing is being drawn at all.
    Image ReadPixels() const;
    /// Frees its memory on the device, and so its picture, until it is used again.
    void Release();

private:
    void OnAfterDeserialize();

    int _depthBits;
};

} // namespace Engine
