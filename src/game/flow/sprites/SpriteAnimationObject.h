#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

#include <unordered_map>

namespace Tarn {

enum class SpriteAnimationType { Looping, PlayOnce };

/// Named frames. Content may write one as the key of a sheet's sequence, or of a sprite.
class SpriteAnimation final : public Object {
    REFLECTED(SpriteAnimation, Object);

public:
    std::string Name;
    int FPS = 0;
    std::vector<Ref<Sprite>> Frames;
    SpriteAnimationType animationType = SpriteAnimationType::Looping;
    /// The frame at which a loop goes on after its last.
    int LoopStart = 0;

    SpriteAnimation() = default;
    explicit SpriteAnimation(const SpriteSequence& sequence) { Take(sequence); }

    int frameCount() const { return static_cast<int>(Frames.size()); }

private:
    static void Read(SpriteAnimation& animation, const Json& json, FieldReader& reader);
    void TakeFrom(const std::string& key, FieldReader& reader);
    void Take(const SpriteSequence& sequence);
};

/// A ".sprites" file: the animations that an animator can play.
class SpriteAnimationObject final : public Asset {
    REFLECTED(SpriteAnimationObject, Asset);

public:
    /// The first is the default one.
    std::vector<Shared<SpriteAnimation>> SpriteAnimations;

    /// The last of that name among those that it had at the first call; null when there is none.
    SpriteAnimation* TryGetAnimation(std::string_view name);

private:
    static void Read(SpriteAnimationObject& object, const Json& json, FieldReader& reader);
    SpriteAnimation& ReadAnimation(const Json& json, FieldReader& reader, std::string_view step);

    std::optional<std::unordered_map<std::string, Ref<SpriteAnimation>, Hasher, std::equal_to<>>> _runtimeCache;
};

} // namespace Tarn
