/*
 * Keeps a character's name cached in the current text language. `Setup` asks for the name and
 * subscribes to language changes, each change asks again, and the answer arrives through a
 * callback that overwrites the cache.
 */
#include "framework/scene/Character.h"

#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"

namespace BrindleTools {

DESCRIBE_ENUM(Character::Categorization, Other, Primary, Secondary);

DESCRIBE(Character) {
    type.Field("_localizedCharacterName", &Character::_localizedCharacterName);
    type.Field("_characterCategorization", &Character::_characterCategorization);
    type.Field("_characterColor", &Character::_characterColor);
    type.Field("_avatarPrefab", &Character::_avatarPrefab);
}

void Character::Setup() {
    if (_isSetup)
        return;
    const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>();
    if (!localization)
        return;
    // Set only once the service is found, so a call that comes too early leaves the next one, such
    // as from `localizedName`, to try again.
    _isSetup = true;
    RequestName();
    localization->onTextLanguageChanged.Add(this, &Character::OnTextLanguageChanged);
}

void Character::Teardown() {
    // The flag is cleared even when the service is already gone. The cached name stays, and a
    // later `Setup` subscribes afresh.
    if (!std::exchange(_isSetup, false))
        return;
    if (const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>())
        localization->onTextLanguageChanged.Remove(this, &Character::OnTextLanguageChanged);
}

const std::string& Character::localizedName() {
    Setup();
    return _cachedCharacterName;
}

void Character::RequestName() {
    _localizedCharacterName.GetValue({this, &Character::OnLocalizationLoaded});
}

} // namespace BrindleTools
