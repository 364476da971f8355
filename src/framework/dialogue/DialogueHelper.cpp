/*
 * Builds package asset names from package codes, and makeshift dialogue lines from draft text.
 */
#include "framework/dialogue/DialogueHelper.h"

#include "framework/core/StringExtensions.h"
#include "framework/scene/CharacterDatabase.h"

namespace BrindleTools {

// The code is filtered before it is upper-cased: `intro` gives `INTRO_DialoguePackage`.
std::string DialogueHelper::GetDialoguePackageAddress(std::string_view packageCode) {
    return Strings::ToUpper(StringExtensions::AlphaNumeric(packageCode, true)) + "_DialoguePackage";
}

std::string DialogueHelper::GetDialoguePackageName(std::string_view packageCode) {
    return GetDialoguePackageAddress(packageCode) + ".asset";
}

Shared<LoadedDialogueLine> DialogueHelper::ConstructFakeLoadedDialogueLine(std::string_view draftLine) {
    const std::vector<std::string> parts = Strings::Split(draftLine, ':');
    // Needs exactly one colon: `Guard:Halt` splits in two, while `Guard:Halt:Now` or a line
    // without a colon gives null.
    return parts.size() == 2 ? ConstructFakeLoadedDialogueLine(parts[0], parts[1]) : nullptr;
}

Shared<LoadedDialogueLine> DialogueHelper::ConstructFakeLoadedDialogueLine(std::string_view characterName,
                                                                           std::string text) {
    CharacterReference speaker;
    speaker.setCharacterReferenceName(characterName);
    const Character* character = speaker.GetCharacter();
    // Such lines share one fixed id, so they cannot be told apart by it. Red is used when no
    // character is found for the name.
    return MakeShared<LoadedDialogueLine>("NOCODE_NOCODE", speaker, std::move(text), DialogueData(),
                                          character ? character->characterColor() : Color::red);
}

} // namespace BrindleTools
