#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/AudioDataLoadStrategy.h"

namespace Engine {
class AudioClip;
class FieldReader;
class Json;
class Sprite;
class Texture;
} // namespace Engine

namespace BrindleTools {

enum class LocalizationStatus {
    /// The draft is the value in every language.
    Draft,
    /// The value is in the package's table. The draft, if there is one, stands in where no table has it.
    Localized,
};

/// One value of a package.
template <class TLocalization>
class LocalizationEntry {
    REFLECTED_TEMPLATE(LocalizationEntry) {
        type.Field("_localizationId", &LocalizationEntry::_localizationId);
        type.Field("_draftLocalization", &LocalizationEntry::_draftLocalization);
        type.Field("_status", &LocalizationEntry::_status);
        type.Field("_localizationNotes", &LocalizationEntry::_localizationNotes);
    }

public:
    LocalizationEntry() = default;
    explicit LocalizationEntry(std::string localizationId, TLocalization draft = {})
        : _localizationId(std::move(localizationId)), _draftLocalization(std::move(draft)) {}

    const std::string& localizationId() const { return _localizationId; }
    const TLocalization& draftLocalization() const { return _draftLocalization; }
    LocalizationStatus status() const { return _status; }
    void setStatus(LocalizationStatus status) { _status = status; }

private:
    std::string _localizationId;
    TLocalization _draftLocalization;
    LocalizationStatus _status = LocalizationStatus::Draft;
    /// For translators.
    std::string _localizationNotes;
};

using TextLocalizationEntry = LocalizationEntry<std::string>;
using AudioLocalizationEntry = LocalizationEntry<Ref<AudioClip>>;
using ImageLocalizationEntry = LocalizationEntry<Ref<Texture>>;
using SpriteLocalizationEntry = LocalizationEntry<Ref<Sprite>>;

class ILocalizationPackage {
public:
    virtual ~ILocalizationPackage() = default;

    virtual const std::string& packageCode() const = 0;
    virtual std::string GetLocalizationTableName() const = 0;
};

/// The localized values of one piece of content. Texts are in the table that `GetLocalizationTableName` names, assets
/// in the one whose name is the bare package code.
template <class TLocalization>
class LocalizationPackage : public Asset, public ILocalizationPackage {
    REFLECTED_TEMPLATE(LocalizationPackage, Asset, ILocalizationPackage) {
        type.Field("_packageCode", &LocalizationPackage::_packageCode);
        type.Field("_localizationEntries", &LocalizationPackage::_localizationEntries);
    }

public:
    using Entry = LocalizationEntry<TLocalization>;

    const std::string& packageCode() const final { return _packageCode; }
    const std::vector<Entry>& localizationEntries() const { return _localizationEntries; }

    /// In the selected locale. An id that it lacks gives an error and the empty value.
    TLocalization GetLocalizationAsset(std::string_view localizationId) const;
    /// The same, answered at once or in a later frame.
    void GetLocalizationAssetAsync(std::string_view localizationId, Action<const TLocalization&> onAssetLoaded) const;

    /// These prepare and release what its values need, and say whether that worked.
    void LoadPackageAssets(const Action<bool>& onComplete) const { onComplete(true); }
    void UnloadPackageAssets(const Action<bool>& onComplete) const { onComplete(true); }

    bool HasLocalizationEntry(std::string_view localizationId) const { return GetLocalizationEntry(localizationId); }
    /// The first with that id, or null.
    const Entry* GetLocalizationEntry(std::string_view localizationId) const;
    /// Also 0 for an id that it lacks.
    int GetLocalizationEntryIndex(std::string_view localizationId) const;
    const Entry* GetLocalizationEntryAtIndex(int index) const;
    Entry GetNewLocalizationEntryObject(std::string localizationId) const { return Entry(std::move(localizationId)); }

    /// For importers. The value is that of the language that the content is written in, which tables may translate.
    void setPackageCode(std::string packageCode) { _packageCode = std::move(packageCode); }
    void AddSourceValue(std::string localizationId, TLocalization value);

protected:
    /// Reads `{"id": value, ...}`.
    static void ReadShortForm(LocalizationPackage& package, const Json& json, FieldReader& reader);

private:
    /// Logs an error in the name of `operation` when there is none.
    const Entry* FindOrReport(std::string_view localizationId, std::string_view operation) const;
    std::string tableName() const;
    bool UsesDraft(const Entry& entry) const;

    std::string _packageCode;
    std::vector<Entry> _localizationEntries;
};

extern template class LocalizationPackage<std::string>;
extern template class LocalizationPackage<Ref<AudioClip>>;
extern template class LocalizationPackage<Ref<Texture>>;
extern template class LocalizationPackage<Ref<Sprite>>;

class TextLocalizationPackage final : public LocalizationPackage<std::string> {
    REFLECTED(TextLocalizationPackage, LocalizationPackage<std::string>);

public:
    std::string GetLocalizationTableName() const override { return packageCode() + "_StringTable"; }
};

class AudioLocalizationPackage final : public LocalizationPackage<Ref<AudioClip>> {
    REFLECTED(AudioLocalizationPackage, LocalizationPackage<Ref<AudioClip>>);

public:
    std::string GetLocalizationTableName() const override { return packageCode() + "_AudioTable"; }
    AudioDataLoadStrategyReference& audioDataLoadStrategyReference() { return _audioDataLoadStrategyReference; }

    /// Runs its strategy; a call through the base does not. Unloading leaves the clips as they are.
    void LoadPackageAssets(const Action<bool>& onComplete);

private:
    AudioDataLoadStrategyReference _audioDataLoadStrategyReference{TypeOf<AudioClipDataLoadStrategy>()};
};

class ImageLocalizationPackage final : public LocalizationPackage<Ref<Texture>> {
    REFLECTED(ImageLocalizationPackage, LocalizationPackage<Ref<Texture>>);

public:
    std::string GetLocalizationTableName() const override { return packageCode() + "_ImageTable"; }
};

class SpriteLocalizationPackage final : public LocalizationPackage<Ref<Sprite>> {
    REFLECTED(SpriteLocalizationPackage, LocalizationPackage<Ref<Sprite>>);

public:
    std::string GetLocalizationTableName() const override { return packageCode() + "_SpriteTable"; }
};

/// Names a package, for authoring tools.
template <class TLocalizationPackage>
class LocalizationPackageReference {
    REFLECTED_TEMPLATE(LocalizationPackageReference) {
        type.Field("_packageCode", &LocalizationPackageReference::_packageCode);
    }

public:
    const std::string& packageCode() const { return _packageCode; }

private:
    std::string _packageCode;
};

using TextLocalizationPackageReference = LocalizationPackageReference<TextLocalizationPackage>;
using AudioLocalizationPackageReference = LocalizationPackageReference<AudioLocalizationPackage>;
using ImageLocalizationPackageReference = LocalizationPackageReference<ImageLocalizationPackage>;
using SpriteLocalizationPackageReference = LocalizationPackageReference<SpriteLocalizationPackage>;

} // namespace BrindleTools
