#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A language in which tables hold values.
class Locale final : public Asset {
    REFLECTED(Locale, Asset);

public:
    explicit Locale(std::string code = {}) : _code(std::move(code)) {}

    /// Its language tag, such as "pt-BR".
    const std::string& code() const { return _code; }
    /// Where to look for a value that it lacks, or null.
    Locale* fallback() const { return _fallback.Get(); }

private:
    std::string _code;
    Ref<Locale> _fallback;
};

/// The values of one table in one locale, by key: "localization/CODE/TABLE.table". An asset table holds catalogue keys.
class LocalizationTable final : public Asset {
    REFLECTED(LocalizationTable, Asset);

public:
    OrderedMap<std::string, std::string> entries;
};

/// The localization tables. Main thread only.
///
/// A value is looked for in the locale, then in its language without the region, in its fallbacks likewise, and last
/// in the default locale. An empty value counts as missing.
namespace Localization {

/// The code of the locale that the content is written in.
inline constexpr std::string_view kDefaultCode = "en";

/// The content's ".locale" assets, in the order of their keys.
std::vector<Ref<Locale>> locales();
Locale* FindLocale(std::string_view code);

/// Null until one is selected: values then come from the default locale.
Locale* selectedLocale();
void setSelectedLocale(Locale* locale);
Event<Locale*>& onSelectedLocaleChanged();

/// Each loads the table if need be. Without a `locale` it reads the selected one. A missing text logs a warning and
/// comes back as "[TABLE/KEY]"; a missing asset, or one of another type, as null.
std::string GetString(std::string_view table, std::string_view key, const Locale* locale = nullptr);
Object* GetAsset(std::string_view table, std::string_view key, const Type& type, const Locale* locale = nullptr);

/// Whether the selected locale, or one that it falls back on, has a value.
bool HasValue(std::string_view table, std::string_view key);

/// `GetString` and `GetAsset`, answered later in this frame or in the next, in the locale of the moment of the call.
void GetStringAsync(std::string_view table, std::string_view key, Action<std::string> onLoaded,
                    const Locale* locale = nullptr);
void GetAssetAsync(std::string_view table, std::string_view key, const Type& type, Action<Object*> onLoaded,
                   const Locale* locale = nullptr);

template <class T>
T* GetAsset(std::string_view table, std::string_view key, const Locale* locale = nullptr) {
    return dynamic_cast<T*>(GetAsset(table, key, TypeOf<T>(), locale));
}

} // namespace Localization

/// One entry of a string table that follows the selected locale.
class LocalizedString final : public Object {
    REFLECTED(LocalizedString, Object);

public:
    LocalizedString(std::string table, std::string key);

    /// Fired with the text by `Refresh`, and whenever the selected locale changes.
    Event<const std::string&> onChanged;

    std::string value() const { return Localization::GetString(_table, _key); }
    void Refresh() const { onChanged.Fire(value()); }

private:
    std::string _table;
    std::string _key;
};

} // namespace Engine
