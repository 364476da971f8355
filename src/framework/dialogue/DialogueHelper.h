#pragma once

#include "framework/dialogue/LoadedDialogue.h"

namespace BrindleTools::DialogueHelper {

/// Where the catalogue has the package: "intr.hello1" is at "INTRHELLO1_DialoguePackage".
std::string GetDialoguePackageAddress(std::string_view packageCode);
/// What messages call it.
std::string GetDialoguePackageName(std::string_view packageCode);

/// A stand-in line from "Name: text", red unless the name is a character's. Empty unless there is exactly one colon.
Shared<LoadedDialogueLine> ConstructFakeLoadedDialogueLine(std::string_view draftLine);
/// The same from its two parts.
Shared<LoadedDialogueLine> ConstructFakeLoadedDialogueLine(std::string_view characterName, std::string text);

} // namespace BrindleTools::DialogueHelper
