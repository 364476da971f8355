#pragma once

#include "engine/core/Action.h"
#include "engine/core/Pending.h"
#include "framework/dialogue/DialogueObjects.h"
#include "framework/dialogue/DialogueReferences.h"

namespace BrindleTools {

class LoadedDialoguePackage;

/// Lines and choices that are loaded together. docs/content/DIALOGUE.md has the form of a ".dialogue" file.
class DialoguePackage final : public Asset {
    REFLECTED(DialoguePackage, Asset);

public:
    using LoadCallback = Action<const Shared<LoadedDialoguePackage>&>;

    static constexpr std::string_view DEFAULT_CODE_REGEX = "[0-9a-zA-Z]{4}[-._][0-9a-zA-Z]{6}";

    /// In upper case.
    const std::string& packageCode() const { return _code; }
    /// Refuses, with an error, a code in which the project's pattern does not occur.
    void setPackageCode(std::string_view value);

    bool useAudio() const { return _hasAudio; }
    void setUseAudio(bool useAudio) { _hasAudio = useAudio; }
    Ref<TextLocalizationPackage> textLocalizationPackage() const { return _textLocalizationPackage; }
    void setTextLocalizationPackage(Ref<TextLocalizationPackage> package) { _textLocalizationPackage = package; }
    Ref<AudioLocalizationPackage> audioLocalizationPackage() const { return _audioLocalizationPackage; }
    void setAudioLocalizationPackage(Ref<AudioLocalizationPackage> package) { _audioLocalizationPackage = package; }
    /// Other packages that it stands for, for authoring tools.
    const std::vector<DialoguePackageReference>& aliasReferences() const { return _aliasReferences; }

    int lineCount() const { return static_cast<int>(_lines.size()); }
    int choiceCount() const { return static_cast<int>(_choices.size()); }
    std::vector<std::string> lineKeys() const;
    std::vector<std::string> choiceKeys() const;
    /// Null for an id that it lacks.
    DialogueLine* GetDialogueLine(std::string_view id) const;
    DialogueChoice* GetDialogueChoice(std::string_view id) const;
    /// These throw `InvalidArgument` for an index out of range.
    DialogueLine& GetDialogueLine(int index) const;
    DialogueChoice& GetDialogueChoice(int index) const;

    /// Builds its loaded form in the current language, and answers later, unless the game instance ends first.
    void Load(LoadCallback onDialoguePackageLoaded);

private:
    friend class DialogueImporter;

    void OnAfterDeserialize();
    Routine IEBuildAfter(Pending<bool> audioLoaded, LoadCallback onDialoguePackageLoaded);
    Shared<LoadedDialoguePackage> Build() const;

    std::string _code = "CHNGME";
    bool _hasAudio = false;
    bool _hasLipSyncData = false;
    std::vector<Own<DialogueLine>> _lines;
    std::vector<Own<DialogueChoice>> _choices;
    Ref<TextLocalizationPackage> _textLocalizationPackage;
    Ref<AudioLocalizationPackage> _audioLocalizationPackage;
    std::vector<DialoguePackageReference> _aliasReferences;
    /// The localization packages that hold what is written inside its own file.
    std::vector<Own<Asset>> _innerPackages;
};

/// What keeps a package loaded.
class IDialoguePackageLoader {
public:
    virtual ~IDialoguePackageLoader() = default;

    virtual Ref<DialoguePackage> dialoguePackage() const = 0;
};

} // namespace BrindleTools
