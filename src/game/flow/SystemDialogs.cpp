#include "game/flow/SystemDialogs.h"

#include "engine/core/Describe.h"
#include "engine/scene/Instantiate.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "uitools/screens/UIUtilityScreen.h"

namespace Tarn {

using Texts = TarnSystemText;

DESCRIBE(TarnSystemText) {
    type.PublicField("retryButtonText", &Texts::retryButtonText)
        .PublicField("continueButtonText", &Texts::continueButtonText)
        .PublicField("okButtonText", &Texts::okButtonText)
        .PublicField("cancelButtonText", &Texts::cancelButtonText)
        .PublicField("deleteButtonText", &Texts::deleteButtonText)
        .PublicField("yesButtonText", &Texts::yesButtonText)
        .PublicField("noButtonText", &Texts::noButtonText)
        .PublicField("quitButtonText", &Texts::quitButtonText)
        .PublicField("userChangeHeaderDefault", &Texts::userChangeHeaderDefault)
        .PublicField("userChangeMessageDefault", &Texts::userChangeMessageDefault)
        .PublicField("saveFailSpaceHeaderDefault", &Texts::saveFailSpaceHeaderDefault)
        .PublicField("saveFailSpaceMessageDefault", &Texts::saveFailSpaceMessageDefault)
        .PublicField("saveFailOtherHeaderDefault", &Texts::saveFailOtherHeaderDefault)
        .PublicField("saveFailOtherMessageDefault", &Texts::saveFailOtherMessageDefault)
        .PublicField("loadFailCorruptHeaderDefault", &Texts::loadFailCorruptHeaderDefault)
        .PublicField("loadFailCorruptMessageDefault", &Texts::loadFailCorruptMessageDefault)
        .PublicField("loadFailMissingHeaderDefault", &Texts::loadFailMissingHeaderDefault)
        .PublicField("loadFailMissingMessageDefault", &Texts::loadFailMissingMessageDefault)
        .PublicField("loadFailOtherHeaderDefault", &Texts::loadFailOtherHeaderDefault)
        .PublicField("loadFailOtherMessageDefault", &Texts::loadFailOtherMessageDefault)
        .PublicField("deleteFailMissingHeaderDefault", &Texts::deleteFailMissingHeaderDefault)
        .PublicField("deleteFailMissingMessageDefault", &Texts::deleteFailMissingMessageDefault)
        .PublicField("deleteFailOtherHeaderDefault", &Texts::deleteFailOtherHeaderDefault)
        .PublicField("deleteFailOtherMessageDefault", &Texts::deleteFailOtherMessageDefault)
        .PublicField("cloudConflictTitle", &Texts::cloudConflictTitle)
        .PublicField("cloudConflictBody", &Texts::cloudConflictBody)
        .PublicField("cloudConflictRemote", &Texts::cloudConflictRemote)
        .PublicField("cloudConflictLocal", &Texts::cloudConflictLocal);
}

DESCRIBE(SystemDialogs) {}

SystemDialogs::SystemDialogs(Ref<UtilityScreen> screenTemplate, Ref<TarnSystemText> texts) : _texts(texts) {
    if (!screenTemplate)
        return;
    _utilityScreen = Instantiate(*screenTemplate);
    _utilityScreen->sceneObject().SetActive(false);
    BWBaseBehaviour::DontDestroyObjectOnLoad(_utilityScreen->sceneObject(), false);
}

void SystemDialogs::ShowUserChange(Action<bool> callback) {
    Enqueue({Words(&Texts::userChangeHeaderDefault),
             Words(&Texts::userChangeMessageDefault),
             {Ok(true)},
             std::move(callback)});
}

void SystemDialogs::ShowCloudConflict(Action<bool> callback) {
    const Choice remote{Words(&Texts::cloudConflictRemote, "Cloud"), true};
    const Choice local{Words(&Texts::cloudConflictLocal, "This device"), false};
    Enqueue(
        {Words(&Texts::cloudConflictTitle), Words(&Texts::cloudConflictBody), {remote, local}, std::move(callback)});
}

void SystemDialogs::ShowSaveError(SaveOperationResultType result, Action<bool> callback) {
    const bool isFull = result == SaveOperationResultType::InsufficientStorage;
    Enqueue({Words(isFull ? &Texts::saveFailSpaceHeaderDefault : &Texts::saveFailOtherHeaderDefault),
             Words(isFull ? &Texts::saveFailSpaceMessageDefault : &Texts::saveFailOtherMessageDefault),
             {Ok(false)},
             std::move(callback)});
}

void SystemDialogs::ShowLoadError(LoadOperationResultType result, Action<bool> callback) {
    if (result == LoadOperationResultType::NoData)
        return ActionHelper::FireAction(callback, false);

    const bool isCorrupt = result == LoadOperationResultType::CorruptedData;
    const Choice retry{Words(&Texts::retryButtonText, "Retry"), true};
    const Choice remove{Words(&Texts::deleteButtonText, "Delete"), false};
    Enqueue(
        {Words(isCorrupt ? &Texts::loadFailCorruptHeaderDefault : &Texts::loadFailOtherHeaderDefault, "Loading failed"),
         Words(isCorrupt ? &Texts::loadFailCorruptMessageDefault : &Texts::loadFailOtherMessageDefault,
               "Your saved game could not be loaded."),
         {retry, remove},
         std::move(callback)});
}

void SystemDialogs::ShowDeleteError(DeleteOperationResultType result, Action<bool> callback) {
    const bool isMissing = result == DeleteOperationResultType::DoesNotExist;
    Enqueue({Words(isMissing ? &Texts::deleteFailMissingHeaderDefault : &Texts::deleteFailOtherHeaderDefault),
             Words(isMissing ? &Texts::deleteFailMissingMessageDefault : &Texts::deleteFailOtherMessageDefault),
             {Ok(false)},
             std::move(callback)});
}

std::string SystemDialogs::Words(TextLocalizationReference TarnSystemText::* text, std::string_view builtIn) const {
    return _texts ? ((*_texts).*text).GetValue() : std::string(builtIn);
}

SystemDialogs::Choice SystemDialogs::Ok(bool answer) const {
    return {Words(&Texts::okButtonText, "OK"), answer};
}

void SystemDialogs::Enqueue(Dialog dialog) {
    if (!_utilityScreen)
        return ActionHelper::FireAction(dialog.callback, dialog.choices.back().answer);
    _dialogs.push_back(std::move(dialog));
    if (_dialogs.size() == 1)
        ShowFirst();
}

void SystemDialogs::ShowFirst() {
    const Dialog& dialog = _dialogs.front();
    std::vector<std::string> labels;
    std::vector<BT::Packages::UITools::UtilityCallback> actions;
    for (const Choice& choice : dialog.choices) {
        labels.push_back(choice.label);
        actions.emplace_back([callback = dialog.callback, answer = choice.answer] {
            ActionHelper::FireAction(callback, answer);
            return true;
        });
    }
    _utilityScreen->Prep(dialog.title, dialog.message, labels, std::move(actions));
    _utilityScreen->onHidden = {this, &SystemDialogs::OnHidden};
    _utilityScreen->Show();
}

void SystemDialogs::OnHidden() {
    if (!_dialogs.empty())
        _dialogs.pop_front();
    if (!_dialogs.empty())
        ShowFirst();
}

} // namespace Tarn
