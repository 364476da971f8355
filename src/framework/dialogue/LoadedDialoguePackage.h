#pragma once

#include "engine/core/Action.h"
#include "engine/core/OrderedMap.h"
#include "framework/dialogue/LoadedDialogue.h"

namespace BrindleTools {

class AudioLocalizationPackage;
class TextLocalizationPackage;

/// A `DialoguePackage` in one language. It is held in a `Shared`.
class LoadedDialoguePackage final : public Object {
    REFLECTED(LoadedDialoguePackage, Object);

public:
    const std::string& packageCode() const { return _packageCode; }
    void SetPackageCode(std::string packageCode) { _packageCode = std::move(packageCode); }
    void SetLocalizationPackages(Ref<TextLocalizationPackage> textLocalizationPackage,
                                 Ref<AudioLocalizationPackage> audioLocalizationPackage);

    /// Each sets its object up, and throws `InvalidArgument` for an id that is taken.
    void AddLine(const Shared<LoadedDialogueLine>& line);
    void AddChoice(const Shared<LoadedDialogueChoice>& choice);
    /// Each throws `InvalidArgument` for an id that it lacks.
    Shared<LoadedDialogueLine> GetLine(std::string_view id) const;
    Shared<LoadedDialogueChoice> GetChoice(std::string_view id) const;

    /// Tears its lines and choices down, and has the localization packages release their assets.
    void Unload(Action<> callback);

private:
    Ref<TextLocalizationPackage> _textLocalizationPackage;
    Ref<AudioLocalizationPackage> _audioLocalizationPackage;
    std::string _packageCode;
    OrderedMap<std::string, Shared<LoadedDialogueLine>> _loadedLines;
    OrderedMap<std::string, Shared<LoadedDialogueChoice>> _loadedChoices;
};

} // namespace BrindleTools
