/*
 * Looks up localized texts, audio clips, textures and sprites by id, and takes each value from the
 * package's own entry or from the engine's localization tables. One template serves the four value
 * types, with Tables supplying the engine calls that differ between them. Both asset getters find
 * the entry through FindOrReport, then let UsesDraft choose the source. The packages are also
 * described as assets here, each with its file ending, its address and a reader for a short JSON
 * form.
 */
#include "framework/dialogue/LocalizationPackage.h"

#include "engine/assets/FileAddress.h"
#include "engine/assets/Serialization.h"
#include "engine/audio/AudioClip.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/dialogue/LocalizationHelper.h"

#include <algorithm>

namespace BrindleTools {
namespace {

/// How the engine's tables are asked for one kind of value.
template <class TValue>
struct Tables;

template <>
struct Tables<std::string> {
    // An empty text counts as no draft, so UsesDraft never lets it stand in for a missing table
    // value.
    static bool IsGiven(const std::string& value) { return !value.empty(); }
    static std::string Get(std::string_view table, std::string_view key) { return Localization::GetString(table, key); }

    static void GetAsync(std::string_view table, std::string_view key, Action<const std::string&> onLoaded) {
        Localization::GetStringAsync(table, key, [onLoaded](const std::string& text) { onLoaded(text); });
    }
};

template <class T>
struct Tables<Ref<T>> {
    static bool IsGiven(const Ref<T>& value) { return value.IsSet(); }
    static Ref<T> Get(std::string_view table, std::string_view key) { return Localization::GetAsset<T>(table, key); }

    static void GetAsync(std::string_view table, std::string_view key, Action<const Ref<T>&> onLoaded) {
        Localization::GetAssetAsync(table, key, TypeOf<T>(),
                                    [onLoaded](Object* asset) { onLoaded(dynamic_cast<T*>(asset)); });
    }
};

/// A file "CODE.ending" is the package with that code.
template <class Package>
void DescribeFile(TypeBuilder<Package>& type, std::string_view ending) {
    type.Attribute(FileEnding{ending}).Attribute(FileAddress{&LocalizationHelper::GetPackageAssetAddress<Package>});
}

} // namespace

DESCRIBE_ENUM(LocalizationStatus, Draft, Localized);

template <class TValue>
TValue LocalizationPackage<TValue>::GetLocalizationAsset(std::string_view localizationId) const {
    const Entry* entry = FindOrReport(localizationId, "GetLocalizationAsset");
    if (!entry)
        return {};
    return UsesDraft(*entry) ? entry->draftLocalization() : Tables<TValue>::Get(tableName(), localizationId);
}

// For an unknown id or a draft the callback runs before this returns, so callers must be ready for
// it by then. A draft is passed as a reference into the entry, and a handler that keeps it must
// copy it.
template <class TValue>
void LocalizationPackage<TValue>::GetLocalizationAssetAsync(std::string_view localizationId,
                                                            Action<const TValue&> onAssetLoaded) const {
    const Entry* entry = FindOrReport(localizationId, "GetLocalizationAssetAsync");
    if (!entry)
        onAssetLoaded({});
    else if (UsesDraft(*entry))
        onAssetLoaded(entry->draftLocalization());
    else
        Tables<TValue>::GetAsync(tableName(), localizationId, std::move(onAssetLoaded));
}

template <class TValue>
auto LocalizationPackage<TValue>::GetLocalizationEntry(std::string_view localizationId) const -> const Entry* {
    // A linear search, in which the first of several entries with the same id wins. The pointer
    // leads into the vector, so adding an entry can invalidate it.
    const auto found = std::ranges::find(_localizationEntries, localizationId, &Entry::localizationId);
    return found == _localizationEntries.end() ? nullptr : &*found;
}

template <class TValue>
int LocalizationPackage<TValue>::GetLocalizationEntryIndex(std::string_view localizationId) const {
    const Entry* entry = GetLocalizationEntry(localizationId);
    // The vector is contiguous, so the distance from its start is the index. As 0 is also the
    // first entry's index, use HasLocalizationEntry to tell a missing id apart.
    return entry ? static_cast<int>(entry - _localizationEntries.data()) : 0;
}

template <class TValue>
auto LocalizationPackage<TValue>::GetLocalizationEntryAtIndex(int index) const -> const Entry* {
    return index >= 0 && index < std::ssize(_localizationEntries) ? &_localizationEntries[index] : nullptr;
}

template <class TValue>
void LocalizationPackage<TValue>::AddSourceValue(std::string localizationId, TValue value) {
    // A new entry starts as Draft, which would fix this value for every language. As Localized, it
    // gives way to the table and stands in only where no table has the id. Ids are not checked for
    // duplicates here.
    _localizationEntries.emplace_back(std::move(localizationId), std::move(value))
        .setStatus(LocalizationStatus::Localized);
}

template <class TValue>
void LocalizationPackage<TValue>::ReadShortForm(LocalizationPackage& package, const Json& json, FieldReader& reader) {
    package._packageCode = FileStem(package.key());
    // This key marks the full form, which is read field by field and can replace the code just
    // taken from the file name.
    if (json.Contains("_localizationEntries"))
        return reader.ReadFields(json, Instance(package));
    for (const auto& [id, value] : json.AsObject()) {
        // Keys that start with '$' are skipped, so {"$note": "x", "hello": "Hi"} adds only the
        // entry "hello".
        if (!id.starts_with('$'))
            package.AddSourceValue(id, reader.ReadAs<TValue>(value, id));
    }
}

template <class TValue>
auto LocalizationPackage<TValue>::FindOrReport(std::string_view localizationId, std::string_view operation) const
    -> const Entry* {
    const Entry* entry = GetLocalizationEntry(localizationId);
    if (!entry) {
        Log::Error(Format("{0}.{1}(localization Id = {2}): No LocalizationEntry found", runtimeType().name(), operation,
                          localizationId),
                   this);
    }
    return entry;
}

template <class TValue>
std::string LocalizationPackage<TValue>::tableName() const {
    // Texts of the code "SYS.MENU" are in "SYS.MENU_StringTable", but its clips, textures and
    // sprites are in "SYS.MENU".
    return std::is_same_v<TValue, std::string> ? GetLocalizationTableName() : _packageCode;
}

template <class TValue>
bool LocalizationPackage<TValue>::UsesDraft(const Entry& entry) const {
    // Draft status settles it without asking the tables. A Localized entry uses its draft only if
    // it has one and the table has no value; with neither, the lookup still goes to the table.
    return entry.status() == LocalizationStatus::Draft ||
           (Tables<TValue>::IsGiven(entry.draftLocalization()) &&
            !Localization::HasValue(tableName(), entry.localizationId()));
}

// The member bodies are in this file and the header declares these instantiations extern, so a
// further value type needs a line in both places and a matching Tables.
template class LocalizationPackage<std::string>;
template class LocalizationPackage<Ref<AudioClip>>;
template class LocalizationPackage<Ref<Texture>>;
template class LocalizationPackage<Ref<Sprite>>;

DESCRIBE(TextLocalizationPackage) {
    DescribeFile(type.Attribute(ShortForm(&ReadShortForm)), ".texts");
}

DESCRIBE(AudioLocalizationPackage) {
    DescribeFile(type.Attribute(ShortForm(&ReadShortForm)), ".clips");
    type.Field("_audioDataLoadStrategyReference", &AudioLocalizationPackage::_audioDataLoadStrategyReference);
}

DESCRIBE(ImageLocalizationPackage) {
    DescribeFile(type.Attribute(ShortForm(&ReadShortForm)), ".images");
}

DESCRIBE(SpriteLocalizationPackage) {
    DescribeFile(type.Attribute(ShortForm(&ReadShortForm)), ".icons");
}

void AudioLocalizationPackage::LoadPackageAssets(const Action<bool>& onComplete) {
    if (AudioDataLoadStrategy* strategy = _audioDataLoadStrategyReference.GetOrCreateAudioDataLoadStrategy()) {
        strategy->LoadAudioData({this}, onComplete);
        return;
    }
    Log::Error(Format("Could not convert the load strategy reference to a valid type. No audio data was loaded from "
                      "package {0}.",
                      packageCode()),
               this);
    // Without a strategy nothing else would answer, so the failure is reported here and the caller
    // is not left waiting.
    onComplete(false);
}

} // namespace BrindleTools
