/*
 * Keeps translations in one database for each language and lets a package switch between them. An
 * entry pairs an id with its translation and approval, a LocalizationDatabase looks entries up by
 * id, and a LocalizationPackage picks the database for a tag. Databases are either embedded in the
 * package or loaded through the catalogue on request. LoadLocalizationDatabase tries what is at
 * hand before it starts a load and makes the result current, so currentDatabase depends on the
 * last request that finished. The interfaces without template parameters let callers handle every
 * kind of content alike.
 */
#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/core/DatabaseAsset.h"
#include "framework/core/DatabaseEntry.h"
#include "framework/dialogue/AudioDataLoadStrategy.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/dialogue/LipSyncData.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/BTLogger.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class Sprite;
class Texture;
} // namespace Engine

namespace BrindleTools {

/// The older localization, whose packages keep one database asset for each language, named by its IETF tag.
namespace Legacy {

// The approval of one translation. Unassigned means that there is nothing to approve yet.
enum class LocalizationStatus { Unassigned = 0, Unapproved = 1, Approved = 2 };
// Tested as bits, not compared: 1025 has the Removed bit 1024 set and still counts as removed.
// None is 1, not 0.
enum class LocalizationEntryStatus { None = 1, Removed = 1024 };
/// Declared for audio databases; nothing reads it.
enum class AudioLocalizationLoadState { Unloaded = 0, Loading = 1, Failed = 2, Incomplete = 3, Loaded = 4 };

namespace Detail {
/// The tag of a database stored before tags were: from the project's languages, else from the language's culture.
std::string MigratedTag(const std::string& language);
void LogUnloadFailure(const std::string& databaseName);
/// The asset behind the reference when the catalogue has it loaded already, else null.
Object* AlreadyLoaded(const AssetReference& reference, const Type& type);
} // namespace Detail

/// The translation of one id, with its approval.
template <class TLocalization>
class LocalizationEntry : public DatabaseEntry {
    // Registered inside the template, so that every kind of localization gets these fields for its
    // own type.
    REFLECTED_TEMPLATE(LocalizationEntry, DatabaseEntry) {
        type.Field("_localization", &LocalizationEntry::_localization).Field("_status", &LocalizationEntry::_status);
    }

public:
    LocalizationEntry() = default;
    // The id is kept as the entry's name, which is what the databases search by.
    explicit LocalizationEntry(std::string localizationId) { setEntryName(std::move(localizationId)); }
    LocalizationEntry(std::string localizationId, TLocalization localization) : _localization(std::move(localization)) {
        setEntryName(std::move(localizationId));
    }

    virtual TLocalization GetDefaultValue() const { return TLocalization{}; }
    // Tells whether there is a translation at all. A type that cannot be compared is never taken
    // for the default, so a kind that needs a finer test has to override this.
    virtual bool IsDefaultValue() const {
        if constexpr (std::equality_comparable<TLocalization>)
            return _localization == GetDefaultValue();
        else
            return false;
    }

    const TLocalization& localization() const { return _localization; }
    LocalizationStatus status() const { return _status; }
    // Sets the status as given, without the check for a default value that Approve and Unapprove
    // make.
    void setStatus(LocalizationStatus status) { _status = status; }

    // An entry without a translation cannot be approved. For text, "Bonjour" becomes Approved,
    // while an empty string goes back to Unassigned.
    void Approve() { _status = IsDefaultValue() ? LocalizationStatus::Unassigned : LocalizationStatus::Approved; }
    void Unapprove() { _status = IsDefaultValue() ? LocalizationStatus::Unassigned : LocalizationStatus::Unapproved; }

protected:
    // Changing this does not touch the status; a subclass that does so has to call Approve or
    // Unapprove to bring it up to date.
    TLocalization _localization{};

private:
    LocalizationStatus _status = LocalizationStatus::Unassigned;
};

// What a caller can do with a database without knowing its kind.
class ILocalizationDatabase {
public:
    virtual ~ILocalizationDatabase() = default;
    virtual const std::string& code() const = 0;
    // Not const, because the first read may fill the tag in.
    virtual const std::string& ietfTag() = 0;
    virtual void Initialize(const LanguageSupportInfo& language, std::string code) = 0;
};

/// One language of one package.
template <class TDatabase, class TEntry, class TLocalization>
class LocalizationDatabase : public DatabaseAsset<TDatabase, TEntry>, public ILocalizationDatabase {
    using Base = DatabaseAsset<TDatabase, TEntry>;
    REFLECTED_TEMPLATE(LocalizationDatabase, Base, ILocalizationDatabase) {
        type.Field("_code", &LocalizationDatabase::_code).Field("_ietfTag", &LocalizationDatabase::_ietfTag);
        type.Field("_language", &LocalizationDatabase::_language);
    }

public:
    /// What `_language` reads once the database has its tag.
    static constexpr const char* kUnknownLanguage = "Unknown";

    const std::string& code() const override { return _code; }
    /// Filled on the first read of a database that has only its language.
    const std::string& ietfTag() override {
        // Runs at most once, as the language is then set to kUnknownLanguage, even if no tag was
        // found. A database with the default "English" and no tag asks MigratedTag("English") on
        // its first read and returns the stored result from then on.
        if (_ietfTag.empty() && _language != kUnknownLanguage) {
            _ietfTag = Detail::MigratedTag(_language);
            _language = kUnknownLanguage;
        }
        return _ietfTag;
    }
    const std::string& language() const { return _language; }
    void Initialize(const LanguageSupportInfo& language, std::string code) override;

    bool HasLocalization(std::string_view id) const {
        // The base class depends on template parameters, so its members are found only through
        // "this->". An empty id never reaches the lookup.
        return !id.empty() && this->database().ContainsEntryWithName(id);
    }
    // A missing entry and an untranslated one both give a default value; HasLocalization tells
    // them apart.
    TLocalization GetLocalization(std::string_view id) const {
        const TEntry* entry = id.empty() ? nullptr : this->database().GetEntryByName(id);
        return entry ? entry->localization() : TLocalization{};
    }

    // There is nothing to fetch by default, so it reports success at once. A kind whose data loads
    // separately overrides this.
    virtual void Load(Action<bool> onComplete) { ActionHelper::FireAction(onComplete, true); }
    void Unload(Action<bool> onComplete) {
        // The name is copied and the database itself is not captured, so the callback can still
        // log a failure after the database is gone.
        UnloadInternal([name = this->name(), onComplete](bool ok) {
            if (!ok)
                Detail::LogUnloadFailure(name);
            ActionHelper::FireAction(onComplete, ok);
        });
    }

protected:
    // The step for a kind to override. An override has to call onComplete, or the caller of Unload
    // never hears back.
    virtual void UnloadInternal(Action<bool> onComplete) { ActionHelper::FireAction(onComplete, true); }

private:
    // Stands until Initialize sets the package's code.
    std::string _code = "[CHANGE ME]";
    std::string _ietfTag;
    // Since this is not kUnknownLanguage, a database that was never initialized takes the tag for
    // English.
    std::string _language = "English";
};

// An id that the package knows, without any translation; those are in the language databases.
class LocalizationPackageDatabaseEntry final : public DatabaseEntry {
    REFLECTED(LocalizationPackageDatabaseEntry, DatabaseEntry);

public:
    LocalizationPackageDatabaseEntry() = default;
    explicit LocalizationPackageDatabaseEntry(std::string localizationId) { setEntryName(std::move(localizationId)); }

    bool isRemoved() const {
        return (static_cast<int>(_status) & static_cast<int>(LocalizationEntryStatus::Removed)) != 0;
    }

private:
    LocalizationEntryStatus _status = LocalizationEntryStatus::None;
};

class LocalizationPackageDatabase final : public Database<LocalizationPackageDatabaseEntry> {
    REFLECTED(LocalizationPackageDatabase, Database<LocalizationPackageDatabaseEntry>);
};

class ILocalizationPackage {
public:
    virtual ~ILocalizationPackage() = default;
    virtual const std::string& packageCode() const = 0;
    // This and SupportsLanguage are not const, as they read the tags of embedded databases, which
    // may be filled in on the way.
    virtual std::vector<std::string> GetSupportedLanguages() = 0;
    virtual bool SupportsLanguage(std::string_view iso) = 0;
    virtual const Type& databaseType() const = 0;
    virtual const LocalizationPackageDatabase& database() const = 0;
};

/// A language database that the catalogue loads when it is asked for.
struct LocalizationDatabaseReference {
    AssetReference asset;
    // Kept beside the asset reference, so a package can say which languages it has without loading
    // a database.
    std::string _ietfTag;

    const std::string& ietfTag() const { return _ietfTag; }
};

/// The ids of one piece of content, and its language databases. It holds one current database at a time.
template <class TLocalizationDatabase>
class LocalizationPackage : public DatabaseAsset<LocalizationPackageDatabase, LocalizationPackageDatabaseEntry>,
                            public ILocalizationPackage {
    using Base = DatabaseAsset<LocalizationPackageDatabase, LocalizationPackageDatabaseEntry>;
    REFLECTED_TEMPLATE(LocalizationPackage, Base, ILocalizationPackage) {
        type.Field("_packageCode", &LocalizationPackage::_packageCode);
        type.Field("_embeddedDatabases", &LocalizationPackage::_embeddedDatabases);
        type.Field("_loadableDatabases", &LocalizationPackage::_loadableDatabases);
    }

public:
    const std::string& packageCode() const final { return _packageCode; }
    const Type& databaseType() const final { return TypeOf<TLocalizationDatabase>(); }
    // The qualifier matters: a plain database() would call this function again without end.
    const LocalizationPackageDatabase& database() const final { return Base::database(); }
    TLocalizationDatabase* currentDatabase() const { return _currentLocDb.Get(); }

    // Says that the package knows the id, not that any language has a translation for it.
    bool HasLocalization(std::string_view id) const { return Base::database().ContainsEntryWithName(id); }

    // Tags are compared whole, so "fr" is not found when the package has only "fr-FR".
    bool SupportsLanguage(std::string_view iso) final {
        for (const Ref<TLocalizationDatabase>& database : _embeddedDatabases) {
            if (database && database->ietfTag() == iso)
                return true;
        }
        return std::ranges::any_of(_loadableDatabases,
                                   [iso](const auto& reference) { return reference.ietfTag() == iso; });
    }
    bool SupportsLanguage(const LanguageSupportInfo& language);

    std::vector<std::string> GetSupportedLanguages() final {
        std::vector<std::string> tags;
        // A language that is both embedded and loadable is listed once, at its embedded place.
        auto add = [&tags](const std::string& tag) {
            if (std::ranges::find(tags, tag) == tags.end())
                tags.push_back(tag);
        };
        for (const Ref<TLocalizationDatabase>& database : _embeddedDatabases) {
            if (database)
                add(database->ietfTag());
        }
        for (const LocalizationDatabaseReference& reference : _loadableDatabases)
            add(reference.ietfTag());
        return tags;
    }

    /// Makes the database of that tag current and hands it over, or none when the package lacks the tag or its
    /// address. With `allowAsync` false it waits for a database that the catalogue loads.
    void LoadLocalizationDatabase(const std::string& iso, Action<TLocalizationDatabase*> onDatabaseLoadedCallback,
                                  bool allowAsync);

private:
    static BTLoggerBase& log();
    /// The kind's own class, such as the text package's.
    std::string className() const { return runtimeType().name(); }
    // The database becomes current before the callback runs, so the callback can already use
    // currentDatabase. A null database leaves the package without a current one.
    void Found(TLocalizationDatabase* database, const Action<TLocalizationDatabase*>& callback) {
        _currentLocDb = database;
        ActionHelper::FireAction(callback, database);
    }

    std::string _packageCode;
    // Searched before the loadable ones, so an embedded database wins when both have the same tag.
    std::vector<Ref<TLocalizationDatabase>> _embeddedDatabases;
    std::vector<LocalizationDatabaseReference> _loadableDatabases;
    Ref<TLocalizationDatabase> _currentLocDb;
    // The latest load that was started through the catalogue. It is kept so that its asset can be
    // released on a change of language, and so that a finished load can tell whether it is still
    // the latest.
    Shared<AssetLoad> _currentLocDbAddressableRef;
};

template <class TDatabase, class TEntry, class TLocalization>
void LocalizationDatabase<TDatabase, TEntry, TLocalization>::Initialize(const LanguageSupportInfo& language,
                                                                        std::string code) {
    // With the tag set, ietfTag has no need to derive one from the language name.
    _ietfTag = language.GetLanguageCode();
    _code = std::move(code);
}

template <class TLocalizationDatabase>
bool LocalizationPackage<TLocalizationDatabase>::SupportsLanguage(const LanguageSupportInfo& language) {
    return SupportsLanguage(language.GetLanguageCode());
}

template <class TLocalizationDatabase>
BTLoggerBase& LocalizationPackage<TLocalizationDatabase>::log() {
    // A static in a template exists once for each kind of package, so each kind makes and
    // registers one logger, on first use.
    static const Own<BTLogger<LocalizationPackage>> logger = [] {
        Own<BTLogger<LocalizationPackage>> made = Make<BTLogger<LocalizationPackage>>(Color::green);
        made->RegisterForDebug();
        return made;
    }();
    return *logger;
}

template <class TLocalizationDatabase>
void LocalizationPackage<TLocalizationDatabase>::LoadLocalizationDatabase(
    const std::string& iso, Action<TLocalizationDatabase*> onDatabaseLoadedCallback, bool allowAsync) {
    // Checked before anything changes, so a request for a missing language leaves the current
    // database in place.
    if (!SupportsLanguage(iso)) {
        log().LogWarning(Format("Tried to load a localization package {0} in language {1}, which is not supported.",
                                _packageCode, iso));
        ActionHelper::FireAction(onDatabaseLoadedCallback, nullptr);
        return;
    }
    // Nothing is loaded outside play, and the callback is not called there.
    if (!Platform::isPlaying())
        return;
    // With "en" current and "fr" requested, "en" is dropped before "fr" is looked for, so there is
    // no current database while "fr" loads. The asset is released before the reference to its load
    // is cleared, since it is reached through that reference.
    if (_currentLocDb && _currentLocDb->ietfTag() != iso) {
        _currentLocDb = nullptr;
        if (_currentLocDbAddressableRef && _currentLocDbAddressableRef->template asset<TLocalizationDatabase>()) {
            log().LogFormat(LogLevel::Log, "Addressable ref for {0} database {1} released.", _packageCode, className());
            Assets::Release(_currentLocDbAddressableRef->template asset<TLocalizationDatabase>());
            _currentLocDbAddressableRef = nullptr;
        }
    }
    // A database with another tag was dropped above, so whatever is still current has the tag
    // asked for.
    if (_currentLocDb) {
        log().LogFormat(LogLevel::Log, "currentLocDb was already found for {0} in package {1}", className(),
                        _packageCode);
        ActionHelper::FireAction(onDatabaseLoadedCallback, _currentLocDb.Get());
        return;
    }
    for (const Ref<TLocalizationDatabase>& database : _embeddedDatabases) {
        if (database && database->ietfTag() == iso) {
            log().LogFormat(LogLevel::Log, "Found embedded {0} database for {1}.", className(), _packageCode);
            Found(database.Get(), onDatabaseLoadedCallback);
            return;
        }
    }
    if (_currentLocDbAddressableRef && _currentLocDbAddressableRef->template asset<TLocalizationDatabase>()) {
        log().LogFormat(LogLevel::Log, "{0} Database for {1} already cached.", className(), _packageCode);
        Found(_currentLocDbAddressableRef->template asset<TLocalizationDatabase>(), onDatabaseLoadedCallback);
        return;
    }
    // The tag is supported and no embedded database had it, so it is expected among these. The
    // check keeps the end of the list from being dereferenced.
    const auto reference =
        std::ranges::find(_loadableDatabases, iso, [](const LocalizationDatabaseReference& r) { return r.ietfTag(); });
    if (reference == _loadableDatabases.end())
        return;
    // A database that something else has loaded is used as it is. No load is recorded for it. The
    // cast gives null for a missing asset or one of another type, and the search goes on.
    if (auto* loaded = dynamic_cast<TLocalizationDatabase*>(
            Detail::AlreadyLoaded(reference->asset, TypeOf<TLocalizationDatabase>()))) {
        log().LogFormat(LogLevel::Log, "Reference database {0} for {1} already loaded.", className(), _packageCode);
        Found(loaded, onDatabaseLoadedCallback);
        return;
    }
    if (!Assets::Exists(reference->asset.key)) {
        // The caller hears back, as it does for a tag that the package lacks.
        log().LogError(Format("Localization Package attempted to load package {0} with language {1} but the "
                              "localization address is invalid.",
                              _packageCode, iso));
        ActionHelper::FireAction(onDatabaseLoadedCallback, nullptr);
        return;
    }
    // Stored before WhenDone, so the callback finds its own load here even if it runs at once.
    _currentLocDbAddressableRef = reference->asset.template LoadAsync<TLocalizationDatabase>();
    const Ref<LocalizationPackage> self(this);
    // Held separately, because a later request replaces the member. If "fr" starts load A and "de"
    // then starts load B, A no longer equals the member when it ends: its caller gets the "fr"
    // database, but only B can become current.
    const Shared<AssetLoad> load = _currentLocDbAddressableRef;
    load->WhenDone([self, load, onDatabaseLoadedCallback] {
        TLocalizationDatabase* database = load->template asset<TLocalizationDatabase>();
        if (self) {
            self->log().LogFormat(LogLevel::Log, "Reference database loaded for {0}, package code {1}.",
                                  self->className(), self->_packageCode);
        }
        // A load that a later request has overtaken still answers its caller; only the latest becomes current.
        if (self && self->_currentLocDbAddressableRef == load)
            self->Found(database, onDatabaseLoadedCallback);
        else
            ActionHelper::FireAction(onDatabaseLoadedCallback, database);
    });
    // Comes after WhenDone, so the callback is in place before the wait begins.
    if (!allowAsync)
        load->Finish();
}

} // namespace Legacy
} // namespace BrindleTools
