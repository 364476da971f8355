/*
 * Looks up texts and assets by table and key through a chain of locales. Each lookup goes through
 * `FindValue`, which takes the codes from `SearchOrder`, loads the table for each and stops at the
 * first value that is not empty. For an asset that value is in turn the key to load. The selected
 * locale and its event live together in the `LocaleSelection` system, and `LocalizedString`
 * listens to that event to fire its own.
 */
#include "engine/localization/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Tasks.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

constexpr std::string_view kLocaleEnding = ".locale";

class LocaleSelection final : public System {
    REFLECTED(LocaleSelection, System);

public:
    Ref<Locale> locale;
    Event<Locale*> onChanged;
};

DESCRIBE(LocaleSelection) {}

/// A table's file may be its entries alone.
void ReadTable(LocalizationTable& table, const Json& json, FieldReader& reader) {
    // Only an object under "entries" marks the full form, so a bare table may still have a text
    // whose key is "entries".
    if (json["entries"].isObject())
        reader.ReadFields(json, table);
    else
        reader.Read(json, table.entries);
}

/// The codes in which to look for a value, in order.
OrderedSet<std::string> SearchOrder(const Locale* locale) {
    // "pt-BR" with the fallback "es-MX" gives "pt-BR", "pt", "es-MX", "es", "en". The set drops
    // repeats, so no table is tried twice.
    OrderedSet<std::string> codes;
    OrderedSet<const Locale*> visited;
    // `visited` ends the walk when fallbacks form a circle.
    for (; locale && visited.insert(locale).second; locale = locale->fallback()) {
        codes.insert(locale->code());
        // Without a hyphen `find` gives `npos`, `substr` returns the whole code, and the set
        // ignores it.
        codes.insert(locale->code().substr(0, locale->code().find('-')));
    }
    codes.insert(std::string(Localization::kDefaultCode));
    return codes;
}

// The result points into the loaded table, so callers copy or use it at once.
const std::string* FindValue(std::string_view tableName, std::string_view key, const Locale* locale) {
    for (const std::string& code : SearchOrder(locale)) {
        const auto* table = Assets::Load<LocalizationTable>(Format("localization/{0}/{1}.table", code, tableName));
        const std::string* value = table ? table->entries.TryGet(key) : nullptr;
        // A table that is absent, a key that is absent and an empty text all pass the search on to
        // the next code.
        if (value && !value->empty())
            return value;
    }
    return nullptr;
}

std::string StringIn(const Locale* locale, std::string_view table, std::string_view key) {
    if (const std::string* value = FindValue(table, key, locale))
        return *value;
    Log::Warning(Format("The table \"{0}\" has no text for \"{1}\".", table, key));
    return Format("[{0}/{1}]", table, key);
}

// Takes two loads: the table for the asset's key, then the asset. Unlike `StringIn`, it logs
// nothing itself when the entry is missing.
Object* AssetIn(const Locale* locale, std::string_view table, std::string_view key, const Type& type) {
    const std::string* assetKey = FindValue(table, key, locale);
    return assetKey ? Assets::Load(*assetKey, type) : nullptr;
}

// May still return null when no locale is selected; `SearchOrder` then yields the default code
// alone.
const Locale* OrSelected(const Locale* locale) {
    return locale ? locale : Localization::selectedLocale();
}

} // namespace

DESCRIBE(Locale) {
    type.Attribute(FileEnding{kLocaleEnding}).Field("code", &Locale::_code).Field("fallback", &Locale::_fallback);
}

DESCRIBE(LocalizationTable) {
    type.Attribute(FileEnding{".table"})
        .Attribute(ShortForm(&ReadTable))
        .PublicField("entries", &LocalizationTable::entries);
}

std::vector<Ref<Locale>> Localization::locales() {
    std::vector<Ref<Locale>> locales;
    for (const std::string& key : Assets::keys()) {
        // The ending is tested first, so that other assets are not loaded just to be listed. A
        // locale that fails to load is left out.
        if (Locale* locale = key.ends_with(kLocaleEnding) ? Assets::Load<Locale>(key) : nullptr)
            locales.emplace_back(locale);
    }
    return locales;
}

Locale* Localization::FindLocale(std::string_view code) {
    for (const Ref<Locale>& locale : locales()) {
        // An exact match: "pt" does not find "pt-BR".
        if (locale->code() == code)
            return locale.Get();
    }
    return nullptr;
}

Locale* Localization::selectedLocale() {
    return GetSystem<LocaleSelection>().locale.Get();
}

void Localization::setSelectedLocale(Locale* locale) {
    if (locale == selectedLocale())
        return;
    // Stored before the event fires, because listeners such as `LocalizedString` read the selected
    // locale again and would otherwise get the old language.
    GetSystem<LocaleSelection>().locale = locale;
    onSelectedLocaleChanged().Fire(locale);
}

Event<Locale*>& Localization::onSelectedLocaleChanged() {
    return GetSystem<LocaleSelection>().onChanged;
}

std::string Localization::GetString(std::string_view table, std::string_view key, const Locale* locale) {
    return StringIn(OrSelected(locale), table, key);
}

Object* Localization::GetAsset(std::string_view table, std::string_view key, const Type& type, const Locale* locale) {
    return AssetIn(OrSelected(locale), table, key, type);
}

bool Localization::HasValue(std::string_view table, std::string_view key) {
    return FindValue(table, key, selectedLocale()) != nullptr;
}

void Localization::GetStringAsync(std::string_view table, std::string_view key, Action<std::string> onLoaded,
                                  const Locale* locale) {
    // The task runs after this call returns, so it owns copies of the names, whose views may be
    // gone by then. The locale is settled here, so a later selection does not change the answer.
    Tasks::Post([table = std::string(table), key = std::string(key), locale = Ref<const Locale>(OrSelected(locale)),
                 onLoaded] { onLoaded(StringIn(locale.Get(), table, key)); });
}

void Localization::GetAssetAsync(std::string_view table, std::string_view key, const Type& type,
                                 Action<Object*> onLoaded, const Locale* locale) {
    // Only the address of `type` is kept, so it must outlive the task.
    Tasks::Post([table = std::string(table), key = std::string(key), locale = Ref<const Locale>(OrSelected(locale)),
                 type = &type, onLoaded] { onLoaded(AssetIn(locale.Get(), table, key, *type)); });
}

DESCRIBE(LocalizedString) {}

LocalizedString::LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {
    // The locale passed in is ignored, since `value` reads the selected one, which is already set.
    // Nothing fires on construction; call `Refresh` for the first text.
    Localization::onSelectedLocaleChanged().Add(Bind(this, [this](Locale*) { Refresh(); }));
}

} // namespace Engine
