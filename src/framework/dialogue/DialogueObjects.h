#pragma once

// Lines, choices and options as designers write them. Their package owns them.

#include "engine/assets/Asset.h"
#include "framework/dialogue/LoadedDialogue.h"

namespace BrindleTools {

class AudioLocalizationPackage;
class DialoguePackage;
class TextLocalizationPackage;

/// What can be turned into a `T` in the current language. Either package may be null.
template <class T>
class IDialogueObject {
public:
    virtual ~IDialogueObject() = default;

    virtual Shared<T> ToLoadedRepresentation(const TextLocalizationPackage* text,
                                             const AudioLocalizationPackage* audio) const = 0;
};

class DialogueObject : public Asset {
    REFLECTED(DialogueObject, Asset);

public:
    virtual void Initialize(std::string id, Ref<DialoguePackage> package);

    /// Also its key in the localization packages.
    const std::string& id() const { return _id; }
    Ref<DialoguePackage> dialoguePack() const { return _dialoguePackage; }

protected:
    DialogueObject() = default;

    /// Empty when there is none.
    std::string TextIn(const TextLocalizationPackage* text) const;

    DialogueData _data;

private:
    friend class DialogueImporter;

    std::string _id;
    Ref<DialoguePackage> _dialoguePackage;
};

/// One character says one text.
class DialogueLine final : public DialogueObject, public IDialogueObject<LoadedDialogueLine> {
    REFLECTED(DialogueLine, DialogueObject, IDialogueObject<LoadedDialogueLine>);

public:
    void InitializeWithText(std::string newId, std::string defText, Ref<DialoguePackage> package);

    const std::string& lineID() const { return id(); }
    /// What is shown, after "[NL]", while it has no localized text.
    const std::string& defaultText() const { return _def; }
    BTID characterID() const { return BTID::ConvertLegacyId(_chrID, _chrNid); }
    void setCharacterID(BTID characterId);
    /// Empty for a character that the database lacks.
    std::string referenceCharacterName() const;

    Shared<LoadedDialogueLine> ToLoadedRepresentation(const TextLocalizationPackage* text,
                                                      const AudioLocalizationPackage* audio) const override;
    Shared<LoadedDialogueLine> ToLoadedRepresentationBinary(const TextLocalizationPackage* text,
                                                            std::span<const std::uint8_t> audioBytes) const;

private:
    friend class DialogueImporter;

    std::string TextOrMarkedDefault(const TextLocalizationPackage* text) const;
    std::optional<Color> characterColor() const;

    /// The older form of the character's id, a text to hash.
    mutable std::string _chrID;
    mutable BTID _chrNid = BTID::invalid;
    std::vector<std::string> _notes;
    std::string _def;
};

class DialogueOption final : public DialogueObject, public IDialogueObject<LoadedDialogueOption> {
    REFLECTED(DialogueOption, DialogueObject, IDialogueObject<LoadedDialogueOption>);

public:
    Shared<LoadedDialogueOption> ToLoadedRepresentation(const TextLocalizationPackage* text,
                                                        const AudioLocalizationPackage* audio) const override;
};

/// A question to the player.
class DialogueChoice final : public DialogueObject, public IDialogueObject<LoadedDialogueChoice> {
    REFLECTED(DialogueChoice, DialogueObject, IDialogueObject<LoadedDialogueChoice>);

public:
    /// Seconds until it is made silently; 0 for no limit.
    float timer() const { return _timer; }
    void setTimer(float seconds) { _timer = seconds > 0 ? seconds : 0; }
    bool immediateInterrupt() const { return _immediateInterrupt; }
    /// Some may be empty.
    const std::vector<Own<DialogueOption>>& options() const { return _options; }

    Shared<LoadedDialogueChoice> ToLoadedRepresentation(const TextLocalizationPackage* text,
                                                        const AudioLocalizationPackage* audio) const override;

private:
    friend class DialogueImporter;

    float _timer = 0;
    bool _immediateInterrupt = false;
    std::vector<Own<DialogueOption>> _options;
};

} // namespace BrindleTools
