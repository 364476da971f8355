#pragma once

#include "engine/core/Ref.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

namespace BrindleTools {

/// The package that a reference to a line, a choice or an option points into.
class DialogueObjectReference {
    REFLECTED(DialogueObjectReference);

public:
    const std::string& dialoguePackageCode() const { return _dialoguePackageCode; }
    void setDialoguePackageCode(std::string code) { _dialoguePackageCode = std::move(code); }
    /// The name of its asset, for display only.
    const std::string& packageName() const { return _packageName; }
    void setPackageName(std::string name) { _packageName = std::move(name); }

protected:
    DialogueObjectReference() = default;
    DialogueObjectReference(std::string packageName, std::string packageCode)
        : _dialoguePackageCode(std::move(packageCode)), _packageName(std::move(packageName)) {}

private:
    std::string _dialoguePackageCode;
    std::string _packageName;
};

/// Names a line; without a package code, its draft text stands in. Content writes "PACKAGE#line", and for a list of
/// them also "PACKAGE#group".
class DialogueLineReference : public DialogueObjectReference {
    REFLECTED(DialogueLineReference, DialogueObjectReference);

public:
    static constexpr std::string_view PLACE_HOLDER_TEXT = "CHARACTER: Lorem ipsum dolor sit amet";

    DialogueLineReference() = default;
    DialogueLineReference(std::string packageName, std::string packageCode, std::string lineId,
                          float timingAdjustment = 0);

    const std::string& lineId() const { return _lineId; }
    void setLineId(std::string lineId) { _lineId = std::move(lineId); }
    bool HasLineID() const { return !_lineId.empty(); }
    /// Seconds that are added to the line's recommended duration.
    float timingAdjustment() const { return _timingAdjustment; }
    void setTimingAdjustment(float seconds) { _timingAdjustment = seconds; }
    /// "Name: text".
    const std::string& draftText() const { return _draftText; }
    void UpdateDraftText(std::string newDraftText) { _draftText = std::move(newDraftText); }

    std::string ToString() const;

private:
    std::string _lineId;
    float _timingAdjustment = 0;
    std::string _draftText;
};

/// Names a choice.
class BaseDialogueChoiceReference : public DialogueObjectReference {
    REFLECTED(BaseDialogueChoiceReference, DialogueObjectReference);

public:
    const std::string& choiceId() const { return _choiceId; }
    void setChoiceId(std::string choiceId) { _choiceId = std::move(choiceId); }

protected:
    BaseDialogueChoiceReference() = default;
    BaseDialogueChoiceReference(std::string packageName, std::string packageCode, std::string choiceId);

private:
    std::string _choiceId;
};

class DialogueOptionReference : public DialogueObjectReference {
    REFLECTED(DialogueOptionReference, DialogueObjectReference);

public:
    DialogueOptionReference() = default;
    DialogueOptionReference(std::string packageName, std::string packageCode, std::string optionId,
                            std::string parentChoiceId);

    const std::string& optionId() const { return _optionId; }
    void setOptionId(std::string optionId) { _optionId = std::move(optionId); }
    const std::string& parentChoiceId() const { return _parentChoiceId; }
    void setParentChoiceId(std::string choiceId) { _parentChoiceId = std::move(choiceId); }

private:
    std::string _optionId;
    std::string _parentChoiceId;
};

/// Also names the choice's options, in order, so that a script can branch on them. Content writes "PACKAGE#choice",
/// which fills them in.
class DialogueChoiceReference : public BaseDialogueChoiceReference {
    REFLECTED(DialogueChoiceReference, BaseDialogueChoiceReference);

public:
    using Options = std::vector<DialogueOptionReference>;

    DialogueChoiceReference() = default;
    DialogueChoiceReference(std::string packageName, std::string packageCode, std::string choiceId,
                            Options optionReferences = {});

    const Options& optionReferences() const { return _optionReferences; }
    void setOptionReferences(Options options) { _optionReferences = std::move(options); }

private:
    Options _optionReferences;
};

/// Names a package. Content writes its code.
class DialoguePackageReference {
    REFLECTED(DialoguePackageReference);

public:
    DialoguePackageReference() = default;
    explicit DialoguePackageReference(std::string packageName) : _dialoguePackageName(std::move(packageName)) {}

    const std::string& dialoguePackageCode() const { return _dialoguePackageCode; }
    void setDialoguePackageCode(std::string code) { _dialoguePackageCode = std::move(code); }
    const std::string& dialoguePackageName() const { return _dialoguePackageName; }
    void setDialoguePackageName(std::string name) { _dialoguePackageName = std::move(name); }

private:
    std::string _dialoguePackageCode;
    std::string _dialoguePackageName;
};

} // namespace BrindleTools
