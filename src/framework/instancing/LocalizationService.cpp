/*
 * Keeps the current text and audio languages, and switches them when settings are loaded or
 * applied. A setting holds a position in the list of supported languages, which is turned into a
 * code for one of two setters. The audio setter stores and announces the language at once; the
 * text setter also selects the engine's locale and loads fonts, and the change is announced only
 * from `OnFontsLoaded`. The project's list has to be in place before the settings are read, since
 * the lookups go through it.
 */
#include "framework/instancing/LocalizationService.h"

#include "engine/core/Strings.h"
#include "engine/localization/Localization.h"
#include "engine/text/Font.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/dialogue/LocalizationHelper.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameEnvironmentMonitor.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/CharacterDatabase.h"

namespace BrindleTools {
namespace {

// No language gives an empty code.
std::string CodeOf(const LanguageSupportInfo* language) {
    return language ? language->GetLanguageCode() : "";
}

std::string UserLanguageCode() {
    return Game::instance()->gameController()->environmentMonitor()->GetUserLanguageCode();
}

} // namespace

DESCRIBE(LocalizationService) {}

LocalizationService::LocalizationService() : _languageSupportSettings(Assets::Create<LanguageSupportSettings>()) {}

// The user's code is returned even if the supported languages lack it; only a blank one gives way
// to the configured default.
std::string LocalizationService::GetDefaultLanguage() const {
    const std::string userCode = UserLanguageCode();
    return Strings::IsBlank(userCode) ? CodeOf(_languageSupportSettings->defaultLanguage()) : userCode;
}

// A user code that stands third in the list gives 2 and true. A missing or unlisted code gives 0
// and false, so only the return value tells it from the first language.
bool LocalizationService::GetDefaultLanguageSetting(int& setting) const {
    const std::string userCode = UserLanguageCode();
    const std::optional<int> index = userCode.empty() ? std::nullopt : _languageSupportSettings->IndexOf(userCode);
    setting = index.value_or(0);
    return index.has_value();
}

Ref<LanguageSupportInfo> LocalizationService::GetCurrentTextLanguageSupport() const {
    return _currentTextLanguageSupport ? _currentTextLanguageSupport : _languageSupportSettings->defaultLanguage();
}

Ref<LanguageSupportInfo> LocalizationService::GetCurrentAudioLanguageSupport() const {
    return _currentAudioLanguageSupport ? _currentAudioLanguageSupport : _languageSupportSettings->defaultLanguage();
}

// An unlisted code answers 0 as well, the index of the first language.
int LocalizationService::GetCurrentTextLanguageIndex() const {
    return _languageSupportSettings->IndexOf(_currentTextLanguageCode).value_or(0);
}

std::vector<std::string> LocalizationService::GetSupportedLanguages() const {
    return _languageSupportSettings->GetSupportedLanguageCodes();
}

std::vector<std::string> LocalizationService::GetSupportedTextLanguages() const {
    return LanguageSupportSettings::CodesOf(_languageSupportSettings->GetSupportedTextLanguages());
}

std::vector<std::string> LocalizationService::GetSupportedAudioLanguages() const {
    return LanguageSupportSettings::CodesOf(_languageSupportSettings->GetSupportedAudioLanguages());
}

void LocalizationService::InitializeInternal(Action<bool> onComplete) {
    // Without a list in the preferences, the one that the constructor made stays in use.
    if (const Ref<LanguageSupportSettings> configured = ProjectPreferences::instance()->languageSupport())
        _languageSupportSettings = configured;
    const Ref<IGameSettings> gameSettings = Game::instance()->gameController()->settings();
    gameSettings->onApplySetting.Add(this, &LocalizationService::OnApplySetting);
    gameSettings->onLoadSettings.Add(this, &LocalizationService::OnLoadSettings);
    // Called directly too, so that settings that are already there count without waiting for the
    // next event.
    OnLoadSettings();
    ActionHelper::FireAction(onComplete, true);
}

void LocalizationService::OnInitializedAllServicesInternal() {
    SetTextLanguageInternal(GetDefaultLanguage());
    SetAudioLanguageInternal(GetDefaultLanguage());
}

void LocalizationService::SetupInternal(Action<bool> onComplete) {
    if (SingletonCharacterDatabase* characters = SingletonCharacterDatabase::main()) {
        // Torn down first, so that a database that is already set up starts afresh.
        characters->Teardown();
        characters->Setup();
    }
    ActionHelper::FireAction(onComplete, true);
}

void LocalizationService::TeardownInternal() {
    if (SingletonCharacterDatabase* characters = SingletonCharacterDatabase::main())
        characters->Teardown();
}

// Returns without waiting for the asset, which goes to the callback. The address is built as in
// `LoadPackageNow`, so both find the same package.
void LocalizationService::LoadPackage(const Type& packageType, std::string_view packageCode, Action<Object*> callback) {
    const Shared<AssetLoad> load =
        Assets::LoadAsync(LocalizationHelper::GetPackageAssetAddress(packageType, packageCode), packageType);
    load->WhenDone(
        [load = Ref<AssetLoad>(load), callback] { ActionHelper::FireAction(callback, load->asset<Object>()); });
}

Object* LocalizationService::LoadPackageNow(const Type& packageType, std::string_view packageCode) {
    return Assets::Load(LocalizationHelper::GetPackageAssetAddress(packageType, packageCode), packageType);
}

void LocalizationService::SetTextLanguageInternal(const std::string& languageCode) {
    constexpr std::string_view kReport = "LocalizationService.SetTextLanguageInternal({0}): {1}";
    LanguageSupportInfo* language = _languageSupportSettings->GetLanguageSupportInfo(languageCode);
    // An unsupported code leaves the current language, its fonts and the engine's locale as they
    // were.
    if (!language) {
        _log->LogFormat(LogLevel::Log, kReport, languageCode, "Language not found in supported language list");
        return;
    }
    if (!language->locale()) {
        _log->LogFormat(LogLevel::Error, kReport, languageCode, "Language has no engine locale");
        return;
    }
    // Comes before the comparison of codes, so the engine's locale is set again even when the
    // language stays the same.
    Localization::setSelectedLocale(language->locale());
    if (languageCode == _currentTextLanguageCode)
        return;

    // Stored before the fonts are loaded, so the getters already name the new language while
    // listeners still wait for the event.
    _currentTextLanguageCode = languageCode;
    const Ref<LanguageSupportInfo> previous = std::exchange(_currentTextLanguageSupport, language);
    // The change has to be announced even if the game instance ends while the fonts load.
    AsyncHelper::StartBWCoroutine(
        language->LoadFontAssetsForLanguage(Bind(this, [this, previous] { OnFontsLoaded(previous); })),
        CoroutineType::Core);
}

// Unlike a text language, an unsupported code is stored and announced too. Its support is then
// empty, and `GetCurrentAudioLanguageSupport` falls back to the default language.
void LocalizationService::SetAudioLanguageInternal(const std::string& languageCode) {
    if (languageCode == _currentAudioLanguageCode)
        return;
    _currentAudioLanguageCode = languageCode;
    _currentAudioLanguageSupport = _languageSupportSettings->GetLanguageSupportInfo(languageCode);
    ActionHelper::FireAction(onAudioLanguageChanged, languageCode);
}

void LocalizationService::OnLoadSettings() {
    SetTextLanguageInternal(LanguageOfSetting(_kLanguageTextSettingName));
    SetAudioLanguageInternal(LanguageOfSetting(_kLanguageAudioSettingName));
}

void LocalizationService::OnApplySetting(const ApplySettingResult& result) {
    const LanguageSupportInfo* language = _languageSupportSettings->GetLanguageAt(result.intValue);
    // The value was looked up as a list position whatever the setting is about, so the type here
    // and the name below decide whether it means a language at all.
    if (result.settingType != SettingType::User || !language)
        return;
    if (result.settingName == _kLanguageTextSettingName)
        SetTextLanguageInternal(language->GetLanguageCode());
    else if (result.settingName == _kLanguageAudioSettingName)
        SetAudioLanguageInternal(language->GetLanguageCode());
}

// Compares with the language that is current when the fonts arrive, not with the one that was
// requested. After a quick switch from A to B and back to A, B's load finds A current again and
// keeps its fonts, while A's load releases those of B. The very first language has no predecessor
// to release.
void LocalizationService::OnFontsLoaded(Ref<LanguageSupportInfo> previous) {
    Font::ClearGlyphCache();
    // Two codes may select one language, whose fonts are then still in use.
    if (previous && previous != _currentTextLanguageSupport)
        previous->ReleaseFontAssetsForLanguage();
    // Passes a copy, so a listener that switches the language again does not alter the code that
    // is being announced.
    ActionHelper::FireAction(onTextLanguageChanged, std::string(_currentTextLanguageCode));
}

// The setting stores a position and not a code, so reordering the supported languages changes what
// a stored value means. A stored 1 selects the second language; a missing setting, or a position
// without a language, gives the default.
std::string LocalizationService::LanguageOfSetting(std::string_view settingName) const {
    int index = 0;
    const bool isStored =
        Game::instance()->gameController()->settings()->TryGetInt(SettingType::User, settingName, index);
    const LanguageSupportInfo* language = isStored ? _languageSupportSettings->GetLanguageAt(index) : nullptr;
    return language ? language->GetLanguageCode() : GetDefaultLanguage();
}

// Returns the code unchanged when it is supported. The fallback is the configured default and not
// the user's language, and is empty if there is no default.
std::string LocalizationService::SupportedOrDefault(const std::string& languageCode) const {
    return _languageSupportSettings->GetLanguageSupportInfo(languageCode)
               ? languageCode
               : CodeOf(_languageSupportSettings->defaultLanguage());
}

} // namespace BrindleTools
