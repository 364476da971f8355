#pragma once

// The nodes through which a script speaks: lines, choices, dialogue packages and subtitles.

#include "framework/dialogue/DialogueReferences.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/CharacterReference.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/script/library/DialogueLineNodes.h"

namespace BrindleTools {

/// Plays one line, and completes a frame after it has ended. An interruption waits for the line.
class PlayDialogueLine final : public IEExecutionAction<DialogueLineReference> {
    REFLECTED(PlayDialogueLine, IEExecutionAction);

public:
    PlayDialogueLine() : IEExecutionAction("line") {}
    Routine IEExecute(Shared<Execution> execution, DialogueLineReference line) override;
    std::string_view dialogueLinePortName() const { return parameterNames()[1]; }
    std::string_view nodeDescription() const override;
};

/// Only logs that it is no longer supported. Stored graphs know its input as "t1".
class ChooseDialogueOption final : public ExecutionAction<int> {
    REFLECTED(ChooseDialogueOption, ExecutionAction);

public:
    ChooseDialogueOption() : ExecutionAction("t1") {}
    void Execute(Execution* execution, int t1) override;
};

class PlayLineFromSelection final : public PlayLineFromSelectionBase<DialogueLineReference> {
    REFLECTED(PlayLineFromSelection, PlayLineFromSelectionBase);

public:
    PlayLineFromSelection() : PlayLineFromSelectionBase("selectionType", "lines") {}
    Routine IEExecute(Shared<Execution> execution, SelectionType selectionType,
                      std::vector<DialogueLineReference> lines) override {
        return IEExecuteInternal(std::move(execution), selectionType, std::move(lines));
    }
    bool drawDataPortNames() const override { return true; }
};

class PlayRandomLine final : public PlayRandomLineBase<DialogueLineReference> {
    REFLECTED(PlayRandomLine, PlayRandomLineBase);

public:
    PlayRandomLine() : PlayRandomLineBase("line") {}
    Routine IEExecute(Shared<Execution> execution, std::vector<DialogueLineReference> line) override {
        return IEExecuteInternal(std::move(execution), std::move(line));
    }
};

class PlayDialogueLines : public PlayDialogueLinesBase<DialogueLineReference> {
    REFLECTED(PlayDialogueLines, PlayDialogueLinesBase);

public:
    PlayDialogueLines() : PlayDialogueLinesBase("line") {}
    Routine IEExecute(Shared<Execution> execution, std::vector<DialogueLineReference> line) override {
        return IEExecuteInternal(std::move(execution), std::move(line));
    }
};

/// The same as `PlayDialogueLines`: whether a line plays during a pause is the line's own business.
class PlayDialogueLinesWhilePaused final : public PlayDialogueLines {
    REFLECTED(PlayDialogueLinesWhilePaused, PlayDialogueLines);
};

class ShowDialogueChoice final : public ShowDialogueChoiceBase<DialogueChoiceReference> {
    REFLECTED(ShowDialogueChoice, ShowDialogueChoiceBase);

public:
    ShowDialogueChoice() : ShowDialogueChoiceBase("dialogueChoice") {}
    Routine IEExecute(Shared<Execution> execution, DialogueChoiceReference dialogueChoice) override {
        return IEExecuteInternal(std::move(execution), std::move(dialogueChoice));
    }
};

/// Waits for the package to load; a frame when it was loaded already.
class LoadDialoguePackage final : public IEExecutionAction<DialoguePackageReference> {
    REFLECTED(LoadDialoguePackage, IEExecutionAction);

public:
    LoadDialoguePackage() : IEExecutionAction("dialoguePackage") {}
    Routine IEExecute(Shared<Execution> execution, DialoguePackageReference dialoguePackage) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

class UnloadDialoguePackage final : public IEExecutionAction<DialoguePackageReference> {
    REFLECTED(UnloadDialoguePackage, IEExecutionAction);

public:
    UnloadDialoguePackage() : IEExecutionAction("dialoguePackage") {}
    Routine IEExecute(Shared<Execution> execution, DialoguePackageReference dialoguePackage) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// With subtitles on, shows the text once it has arrived, for `duration`; then, in any case, waits `duration` seconds
/// of game time.
class ShowSubtitleNode final : public IEExecutionAction<CharacterReference, TextLocalizationReference, float> {
    REFLECTED(ShowSubtitleNode, IEExecutionAction);

public:
    ShowSubtitleNode() : IEExecutionAction("character", "dialogue", "duration") {}
    Routine IEExecute(Shared<Execution> execution, CharacterReference character, TextLocalizationReference dialogue,
                      float duration) override;
};

/// Shows a line's subtitle for `duration` seconds of real time, and then hides the one that this run showed.
class ShowDialogueSubtitle final : public IEExecutionAction<DialogueLineReference, float> {
    REFLECTED(ShowDialogueSubtitle, IEExecutionAction);

public:
    ShowDialogueSubtitle() : IEExecutionAction("dialogueLine", "duration") {}
    Routine IEExecute(Shared<Execution> execution, DialogueLineReference dialogueLine, float duration) override;
};

/// Shows a sound's caption once its text has arrived, and hides it after `duration` seconds of real time; without a
/// duration it stays until its tag is hidden. "Subtitle Tag" gives the tag of the latest run.
class ShowSfxSubtitleNode final : public IEExecutionAction<TextLocalizationReference, float, std::string> {
    REFLECTED(ShowSfxSubtitleNode, IEExecutionAction);

public:
    ShowSfxSubtitleNode() : IEExecutionAction("sfxText", "duration", "tag") {}
    Routine IEExecute(Shared<Execution> execution, TextLocalizationReference sfxText, float duration,
                      std::string tag) override;

private:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;

    std::string _outTag;
};

class HideTaggedSubtitle final : public ExecutionAction<std::string> {
    REFLECTED(HideTaggedSubtitle, ExecutionAction);

public:
    HideTaggedSubtitle() : ExecutionAction("tag") {}
    void Execute(Execution* execution, std::string tag) override;
};

} // namespace BrindleTools
