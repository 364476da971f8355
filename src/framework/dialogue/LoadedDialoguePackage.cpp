/*
 * Keeps the lines and choices of a loaded dialogue package by id and looks after them until they
 * are torn down. Adding an object also sets it up, and looking up an unknown id throws. Unload
 * tears down the objects first, then asks both localization packages to release their assets, and
 * a coroutine fires the callback once both have answered.
 */
#include "framework/dialogue/LoadedDialoguePackage.h"

#include "engine/core/Pending.h"
#include "framework/dialogue/LocalizationPackage.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {
namespace {

template <class T>
void Add(OrderedMap<std::string, Shared<T>>& objects, const Shared<T>& object) {
    // The insertion comes before Setup, so a duplicate throws without being set up and the object
    // stored first stays. Lines and choices have separate maps, so a line and a choice may share
    // an id.
    if (!objects.emplace(object->id(), object).second)
        throw InvalidArgument(Format("The dialogue id \"{0}\" is used twice.", object->id()));
    object->Setup();
}

template <class T>
Shared<T> Get(const OrderedMap<std::string, Shared<T>>& objects, std::string_view id, std::string_view packageCode) {
    const Shared<T>* object = objects.TryGet(id);
    if (!object)
        throw InvalidArgument(Format("The dialogue package {0} has no \"{1}\".", packageCode, id));
    return *object;
}

/// Without a package it has succeeded already.
template <class Package>
Pending<bool> UnloadAssetsOf(const Ref<Package>& package) {
    const Pending<bool> unloaded;
    if (package)
        package->UnloadPackageAssets(unloaded.Callback());
    else
        unloaded.Complete(true);
    return unloaded;
}

// The parameters are taken by value because the coroutine can outlive the call to Unload, whose
// locals are then gone. A failed unload only logs a warning, so the callback is fired either way.
Routine IEReportUnload(Pending<bool> text, Pending<bool> audio, Action<> callback) {
    co_yield text;
    co_yield audio;
    if (!*text)
        Log::Warning("Could not unload the text localization databse.");
    if (!*audio)
        Log::Warning("Could not unload the audio localization databse.");
    ActionHelper::FireAction(callback);
}

} // namespace

DESCRIBE(LoadedDialoguePackage) {}

void LoadedDialoguePackage::SetLocalizationPackages(Ref<TextLocalizationPackage> textLocalizationPackage,
                                                    Ref<AudioLocalizationPackage> audioLocalizationPackage) {
    _textLocalizationPackage = textLocalizationPackage;
    _audioLocalizationPackage = audioLocalizationPackage;
}

void LoadedDialoguePackage::AddLine(const Shared<LoadedDialogueLine>& line) {
    Add(_loadedLines, line);
}

void LoadedDialoguePackage::AddChoice(const Shared<LoadedDialogueChoice>& choice) {
    Add(_loadedChoices, choice);
}

Shared<LoadedDialogueLine> LoadedDialoguePackage::GetLine(std::string_view id) const {
    return Get(_loadedLines, id, _packageCode);
}

Shared<LoadedDialogueChoice> LoadedDialoguePackage::GetChoice(std::string_view id) const {
    return Get(_loadedChoices, id, _packageCode);
}

void LoadedDialoguePackage::Unload(Action<> callback) {
    for (const auto& [id, line] : _loadedLines)
        line->Teardown();
    for (const auto& [id, choice] : _loadedChoices)
        choice->Teardown();
    // Both unloads are started before the coroutine waits for either, so neither has to finish for
    // the other to begin.
    const Pending<bool> text = UnloadAssetsOf(_textLocalizationPackage);
    const Pending<bool> audio = UnloadAssetsOf(_audioLocalizationPackage);
    AsyncHelper::StartBWCoroutine(IEReportUnload(text, audio, std::move(callback)), CoroutineType::Core);
}

} // namespace BrindleTools
