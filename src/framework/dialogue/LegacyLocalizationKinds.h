/*
 * Binds the generic localization templates to five kinds of value: strings, audio clips, textures,
 * sprites and optional lip-sync data. Each kind is a chain of four classes: an entry for the
 * value, a database of those entries, a localization database that names both and the value type,
 * and a package around that. They are declared in this order because the later classes take the
 * earlier ones as template arguments. Behaviour comes mostly from the templates; text and lip-sync
 * entries add their own test for a default value, and audio adds state.
 */
#pragma once

#include "framework/dialogue/LegacyLocalization.h"

namespace BrindleTools::Legacy {

class TextEntry final : public LocalizationEntry<std::string> {
    // The second argument repeats the base class, value type included, so a change of base must be
    // made in both places.
    REFLECTED(TextEntry, LocalizationEntry<std::string>);

public:
    using LocalizationEntry::LocalizationEntry;
    // Only a string of length zero counts as default; a single space is already a value.
    bool IsDefaultValue() const override { return localization().empty(); }
};
class TextDatabase final : public Database<TextEntry> {
    REFLECTED(TextDatabase, Database<TextEntry>);
};
// The value type is spelled out here as well as in the base of the entry, so the two must change
// together.
class TextLocalizationDatabase final : public LocalizationDatabase<TextDatabase, TextEntry, std::string> {
    REFLECTED(TextLocalizationDatabase, LocalizationDatabase<TextDatabase, TextEntry, std::string>);
};
class TextLocalizationPackage final : public LocalizationPackage<TextLocalizationDatabase> {
    REFLECTED(TextLocalizationPackage, LocalizationPackage<TextLocalizationDatabase>);
};

class AudioEntry final : public LocalizationEntry<Ref<AudioClip>> {
    REFLECTED(AudioEntry, LocalizationEntry<Ref<AudioClip>>);

public:
    using LocalizationEntry::LocalizationEntry;
    float clipLength() const { return _clipLength; }
    void setClipLength(float length) { _clipLength = length; }

private:
    // Kept apart from the clip: the setter stores what it is given without looking at the clip.
    // The inherited constructors leave it at 0, which is also the answer of `GetClipLength` for an
    // unknown id.
    float _clipLength = 0;
};
class AudioDatabase final : public Database<AudioEntry> {
    REFLECTED(AudioDatabase, Database<AudioEntry>);
};
class AudioLocalizationDatabase final : public LocalizationDatabase<AudioDatabase, AudioEntry, Ref<AudioClip>> {
    REFLECTED(AudioLocalizationDatabase, LocalizationDatabase<AudioDatabase, AudioEntry, Ref<AudioClip>>);

public:
    /// 0 for an id that it lacks.
    float GetClipLength(std::string_view id) const;
    AudioDataLoadStrategyReference& audioDataLoadStrategyReference() { return _audioDataLoadStrategyReference; }

private:
    // Starts out naming the type `AudioClipDataLoadStrategy`. The accessor returns this member by
    // reference, so a caller can change the choice for this database.
    AudioDataLoadStrategyReference _audioDataLoadStrategyReference{TypeOf<AudioClipDataLoadStrategy>()};
};
class AudioLocalizationPackage final : public LocalizationPackage<AudioLocalizationDatabase> {
    REFLECTED(AudioLocalizationPackage, LocalizationPackage<AudioLocalizationDatabase>);
};

class ImageEntry final : public LocalizationEntry<Ref<Texture>> {
    REFLECTED(ImageEntry, LocalizationEntry<Ref<Texture>>);

public:
    using LocalizationEntry::LocalizationEntry;
};
class ImageDatabase final : public Database<ImageEntry> {
    REFLECTED(ImageDatabase, Database<ImageEntry>);
};
class ImageLocalizationDatabase final : public LocalizationDatabase<ImageDatabase, ImageEntry, Ref<Texture>> {
    REFLECTED(ImageLocalizationDatabase, LocalizationDatabase<ImageDatabase, ImageEntry, Ref<Texture>>);
};
class ImageLocalizationPackage final : public LocalizationPackage<ImageLocalizationDatabase> {
    REFLECTED(ImageLocalizationPackage, LocalizationPackage<ImageLocalizationDatabase>);
};

class SpriteEntry final : public LocalizationEntry<Ref<Sprite>> {
    REFLECTED(SpriteEntry, LocalizationEntry<Ref<Sprite>>);

public:
    using LocalizationEntry::LocalizationEntry;
};
class SpriteDatabase final : public Database<SpriteEntry> {
    REFLECTED(SpriteDatabase, Database<SpriteEntry>);
};
class SpriteLocalizationDatabase final : public LocalizationDatabase<SpriteDatabase, SpriteEntry, Ref<Sprite>> {
    REFLECTED(SpriteLocalizationDatabase, LocalizationDatabase<SpriteDatabase, SpriteEntry, Ref<Sprite>>);
};
class SpriteLocalizationPackage final : public LocalizationPackage<SpriteLocalizationDatabase> {
    REFLECTED(SpriteLocalizationPackage, LocalizationPackage<SpriteLocalizationDatabase>);
};

/// Timed lip-sync data of each line, in each language.
class LipSyncEntry final : public LocalizationEntry<std::optional<LipSyncData>> {
    REFLECTED(LipSyncEntry, LocalizationEntry<std::optional<LipSyncData>>);

public:
    using LocalizationEntry::LocalizationEntry;
    /// No data, or data of no length.
    bool IsDefaultValue() const override;
};
class LipSyncDatabase final : public Database<LipSyncEntry> {
    REFLECTED(LipSyncDatabase, Database<LipSyncEntry>);
};
// The value is an optional rather than a `Ref`, so a line without data is an empty optional.
class LipSyncLocalizationDatabase final
    : public LocalizationDatabase<LipSyncDatabase, LipSyncEntry, std::optional<LipSyncData>> {
    REFLECTED(LipSyncLocalizationDatabase,
              LocalizationDatabase<LipSyncDatabase, LipSyncEntry, std::optional<LipSyncData>>);
};
class LipSyncLocalizationPackage final : public LocalizationPackage<LipSyncLocalizationDatabase> {
    REFLECTED(LipSyncLocalizationPackage, LocalizationPackage<LipSyncLocalizationDatabase>);
};

} // namespace BrindleTools::Legacy
