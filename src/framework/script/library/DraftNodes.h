#pragma once

// Placeholder dialogue for scripts that are still being written: lines and choices typed into the node as plain text.

#include "engine/assets/Asset.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/script/library/DialogueLineNodes.h"

#include <optional>

namespace BrindleTools {

class BrindleScript;
class DialoguePackage;

/// A draft's raw text, beside the script and the package that it drafts. The running game does not read it.
class BrindleDraft final : public Asset {
    REFLECTED(BrindleDraft, Asset);

public:
    Ref<TextAsset> rawText() const { return _rawText; }
    void setRawText(Ref<TextAsset> rawText) { _rawText = rawText; }

private:
    Ref<TextAsset> _rawText;
    Ref<BrindleScript> _brindleScript;
    Ref<DialoguePackage> _dialoguePackage;
};

struct DraftOption {
    REFLECTED(DraftOption);

    std::string option = "Dialogue Option";
};

/// Plays typed lines, "Speaker: text" one to a line, in turn. A line without exactly one colon is passed over, and a
/// speaker that the character database lacks speaks in red. Each lasts as long as reading it takes.
///
/// An interruption lets the current line end by the wait rule, softly or at once, and begins no other. Its flags are
/// the node's, and a new run clears them.
class DraftLinesNode final : public IEExecutionAction<std::string> {
    REFLECTED(DraftLinesNode, IEExecutionAction);

public:
    static constexpr int DATAINPORT_INDEX_LINES = 0;
    static constexpr std::string_view DEFAULT_STRING = "Wren: Lorem ipsum dolor sit amet, consectetur adipiscing.\n"
                                                       "Moss: Sed do eiusmod tempor incididunt ut labore.\n"
                                                       "Wren: Ut enim ad minim veniam, quis nostrud.\n"
                                                       "Moss: Duis aute irure dolor in reprehenderit.\n";

    DraftLinesNode() : IEExecutionAction("lines") {}

    Routine IEExecute(Shared<Execution> execution, std::string lines) override;
    void InterruptExecution(Execution& execution, bool immediate) override;

    /// The text stored on the input, whatever is connected to it.
    std::optional<std::string> GetInputString() const;
    /// That text split into lines; empty pieces stay.
    std::vector<std::string> GetLineStrings() const;

    bool drawDataInputBasicTypePortNames() const override { return false; }
    bool drawExecutionInputPortNames() const override { return false; }

private:
    bool _isSoftInterrupted = false;
    bool _isHardInterrupted = false;
    /// The indices of the lines that are playing.
    std::vector<int> _playingLines;
};

/// Shows typed options as a choice: "Idle" while the player decides, then, once what runs from it has been
/// interrupted, "On Select Option" and "Option {0}", or "Silent" when the time ran out. An interruption waits for the
/// answer.
class DraftChoiceNode final : public IEExecutionAction<std::vector<std::string>, float> {
    REFLECTED(DraftChoiceNode, IEExecutionAction);

public:
    DraftChoiceNode() : IEExecutionAction("options", "timer") {}

    Routine IEExecute(Shared<Execution> execution, std::vector<std::string> options, float timer) override;
    void OnAfterDeserialize(GameData& data) override;

    std::string_view optionOutputPortName() const { return "Option {0}"; }
    std::string_view idleOutputPortName() const { return "Idle"; }
    std::string_view silentOutputPortName() const { return "Silent"; }
    std::string_view onSelectOptionOutputPortName() const { return "On Select Option"; }

private:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;

    Ref<ExecutionOutputPort> _idleOutputPort;
    Ref<ExecutionOutputPort> _silentOutputPort;
    Ref<ExecutionOutputPort> _onSelectOptionOutputPort;
    std::vector<Ref<ExecutionOutputPort>> _optionOutputPorts;
};

/// `ShowDialogueChoice` under a draft name.
class DraftDialogueChoice final : public ShowDialogueChoiceBase<DialogueChoiceReference> {
    REFLECTED(DraftDialogueChoice, ShowDialogueChoiceBase);

public:
    DraftDialogueChoice() : ShowDialogueChoiceBase("dialogueChoice") {}
    Routine IEExecute(Shared<Execution> execution, DialogueChoiceReference dialogueChoice) override {
        return IEExecuteInternal(std::move(execution), std::move(dialogueChoice));
    }
};

} // namespace BrindleTools
