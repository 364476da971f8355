/*
 * Reads sprite animations from JSON and finds them by name. An animation is written as an asset
 * key, or as an object whose own fields may override those of a sequence. A file collects its
 * animations in a fixed order: the plain field first, then "animations", then whatever the sheet
 * adds under names not yet taken. The table for lookups by name is built at the first lookup, so
 * the list should be complete by then.
 */
#include "game/flow/sprites/SpriteAnimationObject.h"

#include "engine/assets/Assets.h"

namespace Tarn {

DESCRIBE_ENUM(SpriteAnimationType, Looping, PlayOnce);

DESCRIBE(SpriteAnimation) {
    using C = SpriteAnimation;
    type.Attribute(ShortForm(&C::Read));
    type.PublicField("Name", &C::Name).PublicField("FPS", &C::FPS).PublicField("Frames", &C::Frames);
    type.PublicField("SpriteAnimationType", &C::animationType).PublicField("LoopStart", &C::LoopStart);
}

void SpriteAnimation::Read(SpriteAnimation& animation, const Json& json, FieldReader& reader) {
    if (json.isString())
        return animation.TakeFrom(json.AsString(), reader);
    // A copy, because "sequence" is no field of the type and has to go before `ReadFields` sees
    // the rest.
    Json fields = json;
    if (const Json* key = json.Find("sequence")) {
        // The sequence comes first so that the fields beside it win: with an "FPS" of 12 next to
        // it, the frames are the sequence's but the rate is 12.
        animation.TakeFrom(key->AsString(), reader);
        fields.Remove("sequence");
    }
    reader.ReadFields(fields, Instance::Of(animation));
}

void SpriteAnimation::TakeFrom(const std::string& key, FieldReader& reader) {
    const Ref<Asset> source = Assets::Load<Asset>(key);
    if (const auto* sequence = dynamic_cast<SpriteSequence*>(source.Get()))
        return Take(*sequence);
    auto* still = dynamic_cast<Sprite*>(source.Get());
    if (!still) {
        // Only an asset that did not load goes through `RepeatFaultOf`; one of another type goes
        // straight to the message. The lines after this block rely on `Fail` not returning, since
        // `still` is null here.
        if (!source)
            RepeatFaultOf(key);
        reader.Fail(Format("\"{0}\" is neither a sequence nor a sprite", key));
    }
    Name = still->name();
    // The rate is left alone. In a new animation it is 0, at which `SpriteAnimator` does not
    // advance.
    Frames = {still};
}

void SpriteAnimation::Take(const SpriteSequence& sequence) {
    Name = sequence.name();
    // A rate of 11.6 becomes 12, but one of 0.4 becomes 0 and stands still. `LoopStart` is not
    // taken from the sequence.
    FPS = Math::RoundToInt(sequence.fps);
    Frames = sequence.frames;
    animationType = sequence.loop ? SpriteAnimationType::Looping : SpriteAnimationType::PlayOnce;
}

DESCRIBE(SpriteAnimationObject) {
    type.Attribute(FileEnding{".sprites"}).Attribute(ShortForm(&SpriteAnimationObject::Read));
    type.PublicField("SpriteAnimations", &SpriteAnimationObject::SpriteAnimations);
}

void SpriteAnimationObject::Read(SpriteAnimationObject& object, const Json& json, FieldReader& reader) {
    Json fields = json;
    // Both keys are shorthand and not fields of the type, so they are split off before the fields
    // are read.
    const Json brief = fields.Take({"animations", "sheet"});
    reader.ReadFields(fields, Instance::Of(object));

    if (const Json* animations = brief.Find("animations"); animations && animations->isArray()) {
        for (const Json& entry : animations->AsArray())
            object.ReadAnimation(entry, reader, "animations");
    } else if (animations) {
        // The name is set after the entry is read, so the key wins over a name from the entry or
        // its sequence.
        for (const auto& [name, entry] : animations->AsObject())
            object.ReadAnimation(entry, reader, name).Name = name;
    }

    const Json* key = brief.Find("sheet");
    if (!key)
        return;
    const Ref<SpriteSheet> sheet = Assets::Load<SpriteSheet>(key->AsString());
    if (!sheet) {
        RepeatFaultOf(key->AsString());
        reader.Fail(Format("\"{0}\" is no sprite sheet", key->AsString()));
    }
    for (const Ref<SpriteSequence>& sequence : sheet->sequences()) {
        const auto hasItsName = [&](const Shared<SpriteAnimation>& other) {
            return other && other->Name == sequence->name();
        };
        // The test runs against the growing list. It lets a written animation replace the sheet's
        // one of that name, and of two sequences with the same name only the first is added.
        if (std::ranges::none_of(object.SpriteAnimations, hasItsName))
            object.SpriteAnimations.push_back(MakeShared<SpriteAnimation>(*sequence));
    }
}

SpriteAnimation& SpriteAnimationObject::ReadAnimation(const Json& json, FieldReader& reader, std::string_view step) {
    // The reference is to the shared object and not to the vector's slot, so it stays valid when
    // the vector grows.
    SpriteAnimation& animation = *SpriteAnimations.emplace_back(MakeShared<SpriteAnimation>());
    reader.Read(json, animation, step);
    return animation;
}

SpriteAnimation* SpriteAnimationObject::TryGetAnimation(std::string_view name) {
    // Built once: animations added or renamed afterwards are not found under their new names.
    if (!_runtimeCache) {
        _runtimeCache.emplace();
        for (const Shared<SpriteAnimation>& animation : SpriteAnimations) {
            if (animation)
                (*_runtimeCache)[animation->Name] = animation.Get();
        }
    }
    const auto found = _runtimeCache->find(name);
    return found != _runtimeCache->end() ? found->second.Get() : nullptr;
}

} // namespace Tarn
