/*
 * Holds the authored lines and choices of one package and builds their loaded form on request.
 * After deserialization the objects are cleared of empty entries and tied to this package, and the
 * lookups and Build rely on that by not checking for null. Load first waits for the audio, if the
 * package uses any, then builds on the main thread and hands the result to the callback. Its text
 * and audio come from the two localization packages.
 */
#include "framework/dialogue/DialoguePackage.h"

#include "engine/assets/FileAddress.h"
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "framework/dialogue/DialogueHelper.h"
#include "framework/dialogue/DialogueImporter.h"
#include "framework/dialogue/LoadedDialoguePackage.h"
#include "framework/dialogue/LocalizationPackage.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ThreadHelper.h"

#include <algorithm>
#include <regex>

namespace BrindleTools {
namespace {

template <class T>
std::vector<std::string> IdsOf(const std::vector<Own<T>>& objects) {
    std::vector<std::string> ids;
    for (const Own<T>& object : objects)
        ids.push_back(object->id());
    return ids;
}

template <class T>
T* FindById(const std::vector<Own<T>>& objects, std::string_view id) {
    // A linear search that reads the id through each pointer, so no entry may be empty. With
    // duplicate ids the first one wins.
    const auto found = std::ranges::find(objects, id, &T::id);
    return found == objects.end() ? nullptr : found->Get();
}

template <class T>
T& At(const std::vector<Own<T>>& objects, int index, const char* outOfRange) {
    // The signed size lets a negative index be compared correctly.
    if (index < 0 || index >= std::ssize(objects))
        throw InvalidArgument(outOfRange);
    return *objects[index];
}

/// Drops the empty ones, and tells the others which package they are in.
template <class T>
void Claim(std::vector<Own<T>>& objects, DialoguePackage& package) {
    std::erase_if(objects, [](const Own<T>& object) { return !object; });
    // Initialize takes the id by value, so an object can be given its own id even though that
    // overwrites the stored one.
    for (const Own<T>& object : objects)
        object->Initialize(object->id(), package);
}

} // namespace

// The inner packages are not a field: the importer, tied in here as the short form, creates them
// while it reads the file.
DESCRIBE(DialoguePackage) {
    type.Attribute(FileEnding{DialogueImporter::kFileEnding});
    type.Attribute(FileAddress{&DialogueHelper::GetDialoguePackageAddress});
    type.Attribute(ShortForm(&DialogueImporter::Read));
    type.Field("_code", &DialoguePackage::_code);
    type.Field("_hasAudio", &DialoguePackage::_hasAudio).Field("_hasLipSyncData", &DialoguePackage::_hasLipSyncData);
    type.Field("_lines", &DialoguePackage::_lines).Field("_choices", &DialoguePackage::_choices);
    type.Field("_textLocalizationPackage", &DialoguePackage::_textLocalizationPackage);
    type.Field("_audioLocalizationPackage", &DialoguePackage::_audioLocalizationPackage);
    type.Field("_aliasReferences", &DialoguePackage::_aliasReferences);
}

void DialoguePackage::setPackageCode(std::string_view value) {
    const Ref<ProjectPreferences> preferences = Game::doesInstanceExist() ? ProjectPreferences::instance() : nullptr;
    // Without a game instance there are no preferences to ask, and any code is accepted. The
    // pattern may match anywhere: with DEFAULT_CODE_REGEX "intr.hello1" passes, and so does
    // "xintr.hello1", but "intr.hello" does not, having five characters after the dot.
    if (preferences &&
        !std::regex_search(value.begin(), value.end(), std::regex(preferences->dialoguePackageRegex()))) {
        Log::Error(Format("Attempting to set a dialogue package code to ${0}, which does not match the format defined "
                          "in project preferences. Please use the format '{1}'",
                          value, preferences->dialoguePackageHumanReadableExampleCode()),
                   this);
        // The former code stays in place.
        return;
    }
    _code = Strings::ToUpper(value);
}

std::vector<std::string> DialoguePackage::lineKeys() const {
    return IdsOf(_lines);
}

std::vector<std::string> DialoguePackage::choiceKeys() const {
    return IdsOf(_choices);
}

DialogueLine* DialoguePackage::GetDialogueLine(std::string_view id) const {
    return FindById(_lines, id);
}

DialogueChoice* DialoguePackage::GetDialogueChoice(std::string_view id) const {
    return FindById(_choices, id);
}

DialogueLine& DialoguePackage::GetDialogueLine(int index) const {
    return At(_lines, index, "Dialogue line index out of range.");
}

DialogueChoice& DialoguePackage::GetDialogueChoice(int index) const {
    return At(_choices, index, "Dialogue option index out of range.");
}

void DialoguePackage::Load(LoadCallback onDialoguePackageLoaded) {
    // Without audio this is completed at once, so both cases go through the same coroutine and the
    // callback is reached in one way.
    const Pending<bool> audioLoaded;
    if (_hasAudio)
        _audioLocalizationPackage->LoadPackageAssets(audioLoaded.Callback());
    else
        audioLoaded.Complete(true);
    AsyncHelper::StartBWCoroutine(IEBuildAfter(audioLoaded, std::move(onDialoguePackageLoaded)),
                                  CoroutineType::Gameplay);
}

void DialoguePackage::OnAfterDeserialize() {
    // The field is read as it was written, so the upper case that packageCode() promises is
    // restored here.
    _code = Strings::ToUpper(_code);
    Claim(_lines, *this);
    Claim(_choices, *this);
    for (const Own<DialogueChoice>& choice : _choices) {
        // Options are not claimed like lines and choices: an empty one keeps its slot, which is
        // why it is checked for here and again when the choice is converted.
        for (const Own<DialogueOption>& option : choice->options()) {
            if (option)
                option->Initialize(option->id(), this);
        }
    }
}

// Takes its arguments by value because it goes on after Load has returned.
Routine DialoguePackage::IEBuildAfter(Pending<bool> audioLoaded, LoadCallback onDialoguePackageLoaded) {
    co_yield audioLoaded;
    // A failure is only logged. The package is still built and the callback still fires, so a
    // caller cannot tell from the call alone that audio is missing.
    if (!*audioLoaded)
        Log::Error(Format("Could not load audio localization assets in dialogue package {0}.", _code), this);
    // Build is called inside the bound function, so the conversion itself also happens on the main
    // thread and not just the callback.
    ThreadHelper::RunOnMainThread(
        Bind(this, [this, onDialoguePackageLoaded] { ActionHelper::FireAction(onDialoguePackageLoaded, Build()); }));
}

// Makes a new loaded package on each call, so two loads do not share one. Choices and lines keep
// their authored order.
Shared<LoadedDialoguePackage> DialoguePackage::Build() const {
    const TextLocalizationPackage* text = _textLocalizationPackage.Get();
    const AudioLocalizationPackage* audio = _audioLocalizationPackage.Get();
    const Shared<LoadedDialoguePackage> loaded = MakeShared<LoadedDialoguePackage>();
    loaded->SetPackageCode(_code);
    loaded->SetLocalizationPackages(_textLocalizationPackage, _audioLocalizationPackage);
    for (const Own<DialogueChoice>& choice : _choices)
        loaded->AddChoice(choice->ToLoadedRepresentation(text, audio));
    for (const Own<DialogueLine>& line : _lines)
        loaded->AddLine(line->ToLoadedRepresentation(text, audio));
    return loaded;
}

} // namespace BrindleTools
