/*
 * Turns authored lines, choices and options into the loaded objects that are used at run time.
 * Each object looks up its text, and a line also its clip, in the given localization packages
 * under its own id. A missing text never stops the conversion, since a visible marker takes its
 * place. A choice converts its options along with itself.
 */
#include "framework/dialogue/DialogueObjects.h"

#include "engine/audio/AudioClip.h"
#include "framework/dialogue/DialogueObjectData.h"
#include "framework/dialogue/DialoguePackage.h"
#include "framework/dialogue/LocalizationPackage.h"
#include "framework/scene/CharacterDatabase.h"

namespace BrindleTools {

DESCRIBE(DialogueObject) {
    // The owning package is not among the fields, so a deserialized object knows it only after
    // Initialize has been called again.
    type.Field("_id", &DialogueObject::_id).Field("_data", &DialogueObject::_data);
}

void DialogueObject::Initialize(std::string id, Ref<DialoguePackage> package) {
    // Has to come first, since the next line moves the id away.
    setName(id);
    _id = std::move(id);
    _dialoguePackage = package;
}

std::string DialogueObject::TextIn(const TextLocalizationPackage* text) const {
    return text ? text->GetLocalizationAsset(_id) : "";
}

DESCRIBE(DialogueLine) {
    // Both forms of the character's id are fields, so an asset may hold either one; characterID()
    // resolves the pair.
    type.Field("_chrID", &DialogueLine::_chrID).Field("_chrNid", &DialogueLine::_chrNid);
    type.Field("_notes", &DialogueLine::_notes).Field("_def", &DialogueLine::_def);
}

void DialogueLine::InitializeWithText(std::string newId, std::string defText, Ref<DialoguePackage> package) {
    Initialize(std::move(newId), package);
    _def = std::move(defText);
}

void DialogueLine::setCharacterID(BTID characterId) {
    _chrNid = characterId;
    // Clears the text form so that characterID() has only the new id to go by.
    _chrID.clear();
}

std::string DialogueLine::referenceCharacterName() const {
    const CharacterEntry* entry = SingletonCharacterDatabase::FindEntry(characterID());
    return entry ? entry->entryName() : "";
}

Shared<LoadedDialogueLine> DialogueLine::ToLoadedRepresentation(const TextLocalizationPackage* text,
                                                                const AudioLocalizationPackage* audio) const {
    // A line without an audio package or without a clip is still converted, with a null clip and a
    // length of 0.
    const Ref<AudioClip> clip = audio ? audio->GetLocalizationAsset(id()) : nullptr;
    return MakeShared<LoadedDialogueLine>(id(), CharacterReference(characterID()), TextOrMarkedDefault(text), _data,
                                          characterColor(), clip, clip ? clip->length() : 0);
}

// Hands over raw audio bytes in place of a clip, and so passes no length.
Shared<LoadedDialogueLine> DialogueLine::ToLoadedRepresentationBinary(const TextLocalizationPackage* text,
                                                                      std::span<const std::uint8_t> audioBytes) const {
    return MakeShared<LoadedDialogueLine>(id(), CharacterReference(characterID()), TextOrMarkedDefault(text), _data,
                                          characterColor(), audioBytes);
}

std::string DialogueLine::TextOrMarkedDefault(const TextLocalizationPackage* text) const {
    // A null package and an empty entry count alike: with the default "Hello" both give
    // "[NL]Hello".
    const std::string localized = TextIn(text);
    return localized.empty() ? "[NL]" + _def : localized;
}

std::optional<Color> DialogueLine::characterColor() const {
    const Character* character = CharacterReference(characterID()).GetCharacter();
    return character ? std::optional(character->characterColor()) : std::nullopt;
}

DESCRIBE(DialogueOption) {}

Shared<LoadedDialogueOption> DialogueOption::ToLoadedRepresentation(const TextLocalizationPackage* text,
                                                                    const AudioLocalizationPackage*) const {
    // Unlike a line, an option has no default text to fall back on, so it shows a fixed marker and
    // logs its id.
    std::string localized = TextIn(text);
    if (localized.empty()) {
        Log::Warning(Format("Text Localization not found for option {0}.", id()));
        localized = "[NOT LOCALIZED]";
    }
    return MakeShared<LoadedDialogueOption>(id(), std::move(localized), _data);
}

DESCRIBE(DialogueChoice) {
    type.Field("_timer", &DialogueChoice::_timer).Field("_immediateInterrupt", &DialogueChoice::_immediateInterrupt);
    type.Field("_options", &DialogueChoice::_options);
}

Shared<LoadedDialogueChoice> DialogueChoice::ToLoadedRepresentation(const TextLocalizationPackage* text,
                                                                    const AudioLocalizationPackage* audio) const {
    LoadedDialogueChoice::Options options;
    // Empty slots are skipped, so positions can shift: if the second of three options is empty,
    // the third is at index 2 in options() but at index 1 in the loaded choice.
    for (const Own<DialogueOption>& option : _options) {
        if (option)
            options.push_back(option->ToLoadedRepresentation(text, audio));
    }
    return MakeShared<LoadedDialogueChoice>(id(), _timer, _immediateInterrupt, std::move(options), _data);
}

} // namespace BrindleTools
