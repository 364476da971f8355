/*
 * Ties a button to one named save and shows it as empty or full. Refresh loads the save by name
 * and hands the result to Prep, which chooses between PrepFull and PrepEmpty; a caller that has
 * the data already can start at Prep. Both ways end in SetHasData, which keeps the flag, the two
 * roots and the button's state in step.
 */
#include "uitools/saves/SaveProfileButton.h"

#include "engine/ui/Button.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/state/GameData.h"
#include "uitools/saves/SaveMetadataDisplay.h"

namespace BT::Packages::UITools {

DESCRIBE_ENUM(SaveEntryType, NewGame, Load, Delete, NewOrLoad);

DESCRIBE(SaveProfileButton) {
    type.Attribute(RequiresComponent{&TypeOf<Button>()})
        .Field("_saveEntryType", &SaveProfileButton::_saveEntryType)
        .Field("_saveFileName", &SaveProfileButton::_saveFileName)
        .Field("_noDataRoot", &SaveProfileButton::_noDataRoot)
        .Field("_dataRoot", &SaveProfileButton::_dataRoot)
        .Field("_metadataDisplays", &SaveProfileButton::_metadataDisplays);
}

void SaveProfileButton::Refresh(LoadCallback callback) {
    PrepEmpty();
    // Loading may outlast the button, so the reference is checked before use. The caller's
    // callback is fired either way, after the slot has been filled.
    const auto onLoaded = [slot = Ref<SaveProfileButton>(this), callback](const LoadOperationResult& result) {
        if (slot && result.loadResult == LoadOperationResultType::Success)
            Guarded(slot.Get(), [&] { slot->Prep(slot->_saveFileName, result.data.Get()); });
        ActionHelper::FireAction(callback, result);
    };
    const Ref<Game> game = Game::instance();
    game->services()->GetSaveService()->Load(game->socialPlatformController()->localUser(), _saveFileName, onLoaded);
}

void SaveProfileButton::Prep(std::string saveName, const GameData* data) {
    // The name is taken by value, so Refresh can pass this very field without it being moved onto
    // itself.
    _saveFileName = std::move(saveName);
    if (data)
        PrepFull(*data);
    else
        PrepEmpty();
}

void SaveProfileButton::PrepFull(const GameData& data) {
    // Switches to the data root before the displays are filled.
    SetHasData(true);
    for (const Ref<SaveMetadataDisplay>& display : _metadataDisplays)
        display->Set(data);
}

void SaveProfileButton::SetHasData(bool hasData) {
    // CanBePressed reads this flag, so it must be set before the button is updated.
    _fileHasData = hasData;
    GetComponent<Button>()->setInteractable(CanBePressed());
    _noDataRoot->SetActive(!hasData);
    _dataRoot->SetActive(hasData);
}

bool SaveProfileButton::CanBePressed() const {
    switch (_saveEntryType) {
    // A full slot thus refuses a new game, and an empty one can be neither loaded nor deleted.
    case SaveEntryType::NewGame: return !_fileHasData;
    case SaveEntryType::Load:
    case SaveEntryType::Delete: return _fileHasData;
    case SaveEntryType::NewOrLoad: break;
    }
    return true;
}

} // namespace BT::Packages::UITools
