/*
 * Cuts a texture into named sprites and strings them into sequences, as a sheet file describes.
 * SpriteSheet::Read parses the file into plain structs, loads the texture, then makes the sprites
 * and after them the sequences, which look their frames up by name. The sheet owns all these parts
 * in one map, while sequences only refer to their sprites. Content errors are thrown from within
 * the reader's nested scopes.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/core/OrderedMap.h"

namespace Engine {
namespace {

struct SpriteEntry {
    /// x, y, width and height, from the top left as an image editor shows them.
    Vector4 rect;
    // When absent, the pivot of the whole sheet applies.
    std::optional<Vector2> pivot;
    Vector4 border;
};

struct SequenceEntry {
    std::vector<std::string> frames;
    float fps = 10;
    bool loop = true;
};

struct SheetFile {
    std::string texture;
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    Vector2 pivot{0.5, 0.5};
    std::optional<TextureFilter> filter;
    std::optional<TextureWrap> wrap;
    OrderedMap<std::string, SpriteEntry> sprites;
    OrderedMap<std::string, SequenceEntry> sequences;
};

DESCRIBE_VALUE(SpriteEntry) {
    type.PublicField("rect", &SpriteEntry::rect)
        .PublicField("pivot", &SpriteEntry::pivot)
        .PublicField("border", &SpriteEntry::border);
}

DESCRIBE_VALUE(SequenceEntry) {
    type.PublicField("frames", &SequenceEntry::frames)
        .PublicField("fps", &SequenceEntry::fps)
        .PublicField("loop", &SequenceEntry::loop);
}

DESCRIBE_VALUE(SheetFile) {
    type.PublicField("texture", &SheetFile::texture)
        .PublicField("pixelsPerUnit", &SheetFile::pixelsPerUnit)
        .PublicField("pivot", &SheetFile::pivot)
        .PublicField("filter", &SheetFile::filter)
        .PublicField("wrap", &SheetFile::wrap)
        .PublicField("sprites", &SheetFile::sprites)
        .PublicField("sequences", &SheetFile::sequences);
}

Texture& LoadTexture(const SheetFile& file) {
    Texture* texture = Assets::Load<Texture>(file.texture);
    if (!texture) {
        RepeatFaultOf(file.texture);
        throw ContentError(Format("there is no texture \"{0}\"", file.texture));
    }
    // These settings go onto the loaded texture itself, so whoever else holds it sees them too. A
    // sheet that leaves them out keeps the texture's own.
    texture->filter = file.filter.value_or(texture->filter);
    texture->wrap = file.wrap.value_or(texture->wrap);
    return *texture;
}

Own<Sprite> MakeSprite(const SpriteEntry& entry, const SheetFile& file, Texture& texture) {
    const auto [x, top, width, height] = entry.rect;
    // Turns the editor's downward y into one from the bottom: in a texture 100 high, a top of 10
    // and a height of 20 give y = 70.
    const Rect rect(x, static_cast<float>(texture.height()) - top - height, width, height);
    // A rect that reaches outside is cut by the intersection and so differs from itself.
    if (width <= 0 || height <= 0 || rect.Intersection({{}, Vector2(texture.size())}) != rect)
        throw ContentError(Format("the rect is empty, or not within the texture's size of {0}", texture.size()));
    return Make<Sprite>(texture, rect, entry.pivot.value_or(file.pivot), file.pixelsPerUnit, entry.border);
}

Own<SpriteSequence> MakeSequence(const SequenceEntry& entry, const SpriteSheet& sheet) {
    Own<SpriteSequence> sequence = Make<SpriteSequence>();
    sequence->fps = entry.fps;
    sequence->loop = entry.loop;
    for (const std::string& name : entry.frames) {
        // The name of a sequence fails here as well, since FindSprite answers null for a part of
        // another type.
        if (!sequence->frames.emplace_back(sheet.FindSprite(name)))
            throw ContentError(Format("there is no sprite \"{0}\"", name));
    }
    return sequence;
}

} // namespace

DESCRIBE(Sprite) {}

Sprite::Sprite(Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(texture), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {
    // The lower limit of 1 keeps the division defined for a texture without a size.
    const Vector2 texel(1.0F / Math::Max(texture.width(), 1), 1.0F / Math::Max(texture.height(), 1));
    _uvRect = {Vector2::Scale(rect.position(), texel), Vector2::Scale(rect.size(), texel)};
    const Vector2 size = rect.size() / pixelsPerUnit;
    // Places the pivot at the origin: 200 by 100 pixels at 100 per unit with pivot (0.5, 0) give a
    // size of (2, 1) that starts at (-1, 0).
    _localRect = {-Vector2::Scale(size, pivot), size};
}

DESCRIBE(SpriteSequence) {
    type.PublicField("frames", &SpriteSequence::frames)
        .PublicField("fps", &SpriteSequence::fps)
        .PublicField("loop", &SpriteSequence::loop);
}

Sprite* SpriteSequence::FrameAt(double seconds) const {
    if (frames.empty())
        return nullptr;
    // At 10 fps, 0.5 seconds give a count of 5. With four frames, a loop shows frame 5 % 4 = 1,
    // and a sequence that does not loop stays on the last, 3.
    const auto count = Math::ToInteger<std::size_t>(seconds * fps);
    return frames[loop ? count % frames.size() : Math::Min(count, frames.size() - 1)].Get();
}

DESCRIBE(SpriteSheet) {
    type.Attribute(FileEnding{".sheet"}).Attribute(ShortForm(&SpriteSheet::Read));
}

Sprite* SpriteSheet::FindSprite(std::string_view name) const {
    return dynamic_cast<Sprite*>(Find(name));
}

SpriteSequence* SpriteSheet::FindSequence(std::string_view name) const {
    return dynamic_cast<SpriteSequence*>(Find(name));
}

Object* SpriteSheet::FindSubAsset(std::string_view name) {
    return Find(name);
}

void SpriteSheet::Read(SpriteSheet& sheet, const Json& json, FieldReader& reader) {
    const auto file = reader.ReadAs<SheetFile>(json);
    // The Sprite constructor divides by this number.
    if (file.pixelsPerUnit <= 0)
        reader.Fail("pixelsPerUnit must be above 0");
    sheet._texture = LoadTexture(file);

    // Sprites must come before sequences, whose frames are looked up among the parts already
    // added.
    reader.Within("sprites", [&] {
        for (const auto& [name, entry] : file.sprites)
            reader.Within(name, [&] { sheet.Add(name, MakeSprite(entry, file, *sheet._texture)); });
    });
    reader.Within("sequences", [&] {
        for (const auto& [name, entry] : file.sequences) {
            reader.Within(name, [&] { sheet.Add(name, MakeSequence(entry, sheet)); });
            // The map of parts has no order, so this list keeps that of the file.
            sheet._sequences.emplace_back(sheet.FindSequence(name));
        }
    });
}

void SpriteSheet::Add(const std::string& name, Own<Asset> part) {
    part->setName(name);
    // Sprites and sequences share one set of names. try_emplace leaves the first holder of a name
    // in place.
    if (!_parts.try_emplace(name, std::move(part)).second)
        throw ContentError("a sprite has this name already");
}

Asset* SpriteSheet::Find(std::string_view name) const {
    const auto found = _parts.find(name);
    return found == _parts.end() ? nullptr : found->second.Get();
}

} // namespace Engine
