#pragma once

#include "engine/core/Event.h"
#include "framework/instancing/Service.h"

namespace BrindleTools {

class LanguageSupportInfo;
class LanguageSupportSettings;
struct ApplySettingResult;

/// Holds the program's text language and audio language, and finds localization packages.
class ILocalizationService : public virtual IService {
public:
    /// With the new code, once the language's fonts are loaded.
    Event<const std::string&> onTextLanguageChanged;

    virtual Ref<LanguageSupportSettings> settings() const = 0;

    /// Answers in a later frame; with null when there is no such package.
    template <class M>
    void LoadLocalizationPackage(std::string_view packageCode, Action<M*> callback) {
        LoadPackage(TypeOf<M>(), packageCode, [callback](Object* package) { callback(static_cast<M*>(package)); });
    }
    template <class M>
    M* LoadLocalizationPackageNow(std::string_view packageCode) {
        return static_cast<M*>(LoadPackageNow(TypeOf<M>(), packageCode));
    }

    /// The index of the language that fits the user's. False, with 0, when none does.
    virtual bool GetDefaultLanguageSetting(int& setting) const = 0;
    /// A code that no supported language matches changes nothing.
    virtual void SetTextLanguage(std::string languageCode) = 0;
    virtual void SetAudioLanguage(std::string languageCode) = 0;

    /// As it was asked for, so perhaps with a region. All of these fall back on the default language.
    virtual std::string GetCurrentTextLanguageCode() const = 0;
    virtual std::string GetCurrentAudioLanguageCode() const = 0;
    /// Empty only when no language is supported.
    virtual Ref<LanguageSupportInfo> GetCurrentTextLanguageSupport() const = 0;
    virtual Ref<LanguageSupportInfo> GetCurrentAudioLanguageSupport() const = 0;
    virtual int GetCurrentTextLanguageIndex() const = 0;

    /// Their codes.
    virtual std::vector<std::string> GetSupportedLanguages() const = 0;
    virtual std::vector<std::string> GetSupportedTextLanguages() const = 0;
    virtual std::vector<std::string> GetSupportedAudioLanguages() const = 0;

protected:
    virtual void LoadPackage(const Type& packageType, std::string_view packageCode, Action<Object*> callback) = 0;
    virtual Object* LoadPackageNow(const Type& packageType, std::string_view packageCode) = 0;
};

/// Follows the user's language settings, and the device's language where there are none.
class LocalizationService : public Service, public ILocalizationService {
    REFLECTED(LocalizationService, Service, ILocalizationService);

public:
    /// With the new code.
    Event<const std::string&> onAudioLanguageChanged;

    /// It supports no language until the project's preferences give it some.
    LocalizationService();

    Ref<LanguageSupportSettings> settings() const override { return _languageSupportSettings; }

    /// The user's language code, supported or not; without one, that of the first supported language.
    virtual std::string GetDefaultLanguage() const;
    bool GetDefaultLanguageSetting(int& setting) const override;
    void SetTextLanguage(std::string languageCode) override { SetTextLanguageInternal(languageCode); }
    void SetAudioLanguage(std::string languageCode) override { SetAudioLanguageInternal(languageCode); }

    std::string GetCurrentTextLanguageCode() const override { return SupportedOrDefault(_currentTextLanguageCode); }
    std::string GetCurrentAudioLanguageCode() const override { return SupportedOrDefault(_currentAudioLanguageCode); }
    Ref<LanguageSupportInfo> GetCurrentTextLanguageSupport() const override;
    Ref<LanguageSupportInfo> GetCurrentAudioLanguageSupport() const override;
    int GetCurrentTextLanguageIndex() const override;

    std::vector<std::string> GetSupportedLanguages() const override;
    std::vector<std::string> GetSupportedTextLanguages() const override;
    std::vector<std::string> GetSupportedAudioLanguages() const override;

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void OnInitializedAllServicesInternal() override;
    void SetupInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;

    void LoadPackage(const Type& packageType, std::string_view packageCode, Action<Object*> callback) override;
    Object* LoadPackageNow(const Type& packageType, std::string_view packageCode) override;

    void SetTextLanguageInternal(const std::string& languageCode);
    void SetAudioLanguageInternal(const std::string& languageCode);

private:
    /// Both hold an index into the supported languages.
    static constexpr std::string_view _kLanguageTextSettingName = "language_text";
    static constexpr std::string_view _kLanguageAudioSettingName = "language_audio";

    void OnLoadSettings();
    void OnApplySetting(const ApplySettingResult& result);
    void OnFontsLoaded(Ref<LanguageSupportInfo> previous);

    std::string LanguageOfSetting(std::string_view settingName) const;
    std::string SupportedOrDefault(const std::string& languageCode) const;

    Ref<LanguageSupportSettings> _languageSupportSettings;
    std::string _currentTextLanguageCode;
    std::string _currentAudioLanguageCode;
    Ref<LanguageSupportInfo> _currentTextLanguageSupport;
    Ref<LanguageSupportInfo> _currentAudioLanguageSupport;
};

} // namespace BrindleTools
