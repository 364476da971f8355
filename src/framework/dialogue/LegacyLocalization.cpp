/*
 * Registers the fields of the older localization types and holds the parts of them that need no
 * template. The helpers in Detail serve the templates of the header: one finds a tag for databases
 * that store just a language name, another finds an asset that is already in memory so that no
 * second load starts.
 */
#include "framework/dialogue/LegacyLocalization.h"

#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "framework/dialogue/LanguageHelper.h"
#include "framework/dialogue/LegacyLocalizationKinds.h"
#include "framework/instancing/ProjectPreferences.h"

namespace BrindleTools::Legacy {

// These register the enumerators by name, so a new one has to be added here as well as in the
// header.
DESCRIBE_ENUM(LocalizationStatus, Unassigned, Unapproved, Approved);
DESCRIBE_ENUM(LocalizationEntryStatus, None, Removed);
DESCRIBE_ENUM(AudioLocalizationLoadState, Unloaded, Loading, Failed, Incomplete, Loaded);

DESCRIBE_VALUE(LocalizationDatabaseReference) {
    type.PublicField("asset", &LocalizationDatabaseReference::asset);
    type.PublicField("_ietfTag", &LocalizationDatabaseReference::_ietfTag);
}

DESCRIBE(LocalizationPackageDatabaseEntry) {
    type.Field("_status", &LocalizationPackageDatabaseEntry::_status);
}
DESCRIBE(LocalizationPackageDatabase) {}

DESCRIBE(TextEntry) {}
DESCRIBE(TextDatabase) {}
DESCRIBE(TextLocalizationDatabase) {}
DESCRIBE(TextLocalizationPackage) {}
DESCRIBE(AudioEntry) {
    type.Field("_clipLength", &AudioEntry::_clipLength);
}
DESCRIBE(AudioDatabase) {}
DESCRIBE(AudioLocalizationDatabase) {
    type.Field("_audioDataLoadStrategyReference", &AudioLocalizationDatabase::_audioDataLoadStrategyReference);
}
DESCRIBE(AudioLocalizationPackage) {}
DESCRIBE(ImageEntry) {}
DESCRIBE(ImageDatabase) {}
DESCRIBE(ImageLocalizationDatabase) {}
DESCRIBE(ImageLocalizationPackage) {}
DESCRIBE(SpriteEntry) {}
DESCRIBE(SpriteDatabase) {}
DESCRIBE(SpriteLocalizationDatabase) {}
DESCRIBE(SpriteLocalizationPackage) {}
DESCRIBE(LipSyncEntry) {}
DESCRIBE(LipSyncDatabase) {}
DESCRIBE(LipSyncLocalizationDatabase) {}
DESCRIBE(LipSyncLocalizationPackage) {}

// Goes from an English name to the culture's tag, and from there to the code of the project's
// language that matches it. If the culture's tag is "fr" and the project has "fr-FR" with the
// alias "fr", the result is "fr-FR". An unknown name gives an empty tag.
std::string Detail::MigratedTag(const std::string& language) {
    const Culture* culture = LanguageHelper::SystemLanguageToCultureInfo(language);
    const std::string tag = culture ? culture->tag : std::string();
    // The project's language of that culture, where it has one.
    if (const Ref<ProjectPreferences> preferences = ProjectPreferences::instance()) {
        if (const Ref<LanguageSupportSettings> settings = preferences->languageSupport()) {
            // An empty tag is not looked up, because a language without a locale has an empty code
            // and would match it.
            if (const LanguageSupportInfo* info = tag.empty() ? nullptr : settings->GetLanguageSupportInfo(tag))
                return info->GetLanguageCode();
        }
    }
    return tag;
}

void Detail::LogUnloadFailure(const std::string& databaseName) {
    Log::Error(Format("Could not unload localization database \"{0}\".", databaseName));
}

Object* Detail::AlreadyLoaded(const AssetReference& reference, const Type& type) {
    if (!reference.isSet())
        return nullptr;
    for (const Ref<Object>& asset : Assets::Loaded(type)) {
        // Assets are compared by their catalogue key, so this finds the asset without starting a
        // load.
        if (asset && Catalogue::ReferenceTo(*asset) == reference.key)
            return asset.Get();
    }
    return nullptr;
}

// An empty or unknown id gives 0, the same as a clip without a stored length.
float AudioLocalizationDatabase::GetClipLength(std::string_view id) const {
    const AudioEntry* entry = id.empty() ? nullptr : database().GetEntryByName(id);
    return entry ? entry->clipLength() : 0;
}

bool LipSyncEntry::IsDefaultValue() const {
    // Data of almost no length counts as untranslated too, so approving such an entry leaves it
    // Unassigned.
    return !localization() || Math::Approximately(localization()->length(), 0);
}

} // namespace BrindleTools::Legacy
