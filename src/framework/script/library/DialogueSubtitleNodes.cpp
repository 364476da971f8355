/*
 * Runs the nodes that play a line, load or unload a dialogue package, and show or hide captions,
 * and sets the attributes of their types. The routines look up the service or manager when they
 * need it and skip that step when there is none. Captions are reused, so a run that hides its own
 * remembers which showing was its own. A line that arrives from the service after its run has
 * ended is not shown.
 */
#include "framework/script/library/DialogueSubtitleNodes.h"

#include "engine/scene/Time.h"
#include "framework/core/NodeAttributes.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/dialogue/Subtitle.h"
#include "framework/dialogue/SubtitleManager.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/BWCoroutine.h"
#include "framework/scene/Character.h"

namespace BrindleTools {
namespace {

// Looked up on each call and not stored, so that a game that has started or ended in between is
// noticed.
Ref<IDialogueService> dialogueService() {
    return RunningGame::FindService<IDialogueService>();
}

Ref<SubtitleManager> subtitleManager() {
    return RunningGame::FindManager<SubtitleManager>();
}

// No service counts as subtitles being off.
bool subtitlesEnabled() {
    const Ref<IDialogueService> service = dialogueService();
    return service && service->subtitlesEnabled();
}

/// A caption as one run showed it. The captions are pooled: one that was hidden meanwhile may show another's text.
struct ShownCaption {
    Ref<Subtitle> subtitle;
    // The caption's show count at the moment this run got it. If it was 4 then and reads 5 later,
    // the caption has been shown again for someone else and must be left alone.
    int show = 0;

    explicit ShownCaption(Ref<Subtitle> shown = {}) : subtitle(shown), show(shown ? shown->showCount() : 0) {}

    // Does nothing for an empty caption, so a run whose line never arrived can call it as well.
    void HideIfStillShown() const {
        const Ref<SubtitleManager> subtitles = subtitleManager();
        if (subtitles && subtitle && subtitle->showCount() == show)
            subtitles->HideSubtitle(subtitle);
    }
};

/// The caption that one run of `ShowDialogueSubtitle` shows, and whether the run is over.
class SubtitleRun final : public Object {
    REFLECTED(SubtitleRun, Object);

public:
    ShownCaption caption;
    // Read by the callback that waits for the line, which may come after the routine has ended.
    bool isOver = false;
};

} // namespace

DESCRIBE(SubtitleRun) {}

DESCRIBE(PlayDialogueLine) {
    type.Attribute(DepreciatedNodeAttribute{}).Attribute(HideNodeInMenu{});
}

// Ends one frame after the line does, as the line nodes with lists also do.
Routine PlayDialogueLine::IEExecute(Shared<Execution>, DialogueLineReference line) {
    co_yield DialogueLineNodes::PlayLine(line);
    co_yield NextFrame{};
}

std::string_view PlayDialogueLine::nodeDescription() const {
    return "Plays a single line of dialogue.";
}

DESCRIBE(ChooseDialogueOption) {
    type.Attribute(DepreciatedNodeAttribute{}).Attribute(HideNodeInMenu{});
}

// Ignores the option number and chooses nothing; reaching this node only logs the error.
void ChooseDialogueOption::Execute(Execution*, int) {
    Log::Error("This is no longer supported!");
}

DESCRIBE(PlayLineFromSelection) {}
DESCRIBE(PlayRandomLine) {}
DESCRIBE(PlayDialogueLines) {
    type.Attribute(TimelineNodeAttribute{});
}
DESCRIBE(PlayDialogueLinesWhilePaused) {
    type.Attribute(TimelineNodeAttribute{})
        .Attribute(DepreciatedNodeAttribute{"This node no longer uses unscaled time. Instead, use the UnscaledTime "
                                            "dialogue object data (compatible with this node)."});
}
DESCRIBE(ShowDialogueChoice) {}

DESCRIBE(LoadDialoguePackage) {}

// The service's coroutine is yielded, so the node lasts until loading has ended.
Routine LoadDialoguePackage::IEExecute(Shared<Execution>, DialoguePackageReference dialoguePackage) {
    const Ref<IDialogueService> service = dialogueService();
    // An empty share, for a package that is loaded already, waits one frame.
    co_yield service ? service->LoadPackage(dialoguePackage.dialoguePackageCode()) : Shared<BWCoroutine>();
}

std::string_view LoadDialoguePackage::nodeDescription() const {
    return "Loads the selected dialogue package. This should be used to prepare dialogue packages before any dialogue "
           "lines are used from that package.";
}

DESCRIBE(UnloadDialoguePackage) {}

// Waits for the unloading in the same way; without a service it yields an empty share.
Routine UnloadDialoguePackage::IEExecute(Shared<Execution>, DialoguePackageReference dialoguePackage) {
    const Ref<IDialogueService> service = dialogueService();
    co_yield service ? service->UnloadPackage(dialoguePackage.dialoguePackageCode()) : Shared<BWCoroutine>();
}

std::string_view UnloadDialoguePackage::nodeDescription() const {
    return "Unloads the selected dialogue package. This should be used to clean up after any LoadDialoguePackage "
           "calls.";
}

DESCRIBE(ShowSubtitleNode) {}

// The duration goes to the manager along with the caption, so this routine does not hide it
// itself. Waiting for the text comes on top: text that takes 3 frames with a duration of 2 makes
// the node last 3 frames and then 2 seconds.
Routine ShowSubtitleNode::IEExecute(Shared<Execution>, CharacterReference character, TextLocalizationReference dialogue,
                                    float duration) {
    if (subtitlesEnabled()) {
        // The text may come in a later frame, and showing it before then would show nothing.
        dialogue.Cache();
        while (!dialogue.isCached())
            co_yield NextFrame{};
        // A character that cannot be found gives a white caption, still under its reference name.
        const Character* speaker = character.GetCharacter();
        const Color color = speaker ? speaker->characterColor() : Color(1, 1, 1, 1);
        if (const Ref<SubtitleManager> subtitles = subtitleManager())
            subtitles->ShowSubtitle(character.characterReferenceName(), dialogue.cachedValue(), color, duration, false);
    }
    // Stands outside the check, so the node takes up its duration even when subtitles are off and
    // the graph keeps its pace.
    co_yield Delay{duration};
}

DESCRIBE(ShowDialogueSubtitle) {}

Routine ShowDialogueSubtitle::IEExecute(Shared<Execution>, DialogueLineReference dialogueLine, float duration) {
    // Shared with the callback, because the line may arrive at once, during the delay or after the
    // routine is done.
    const Shared<SubtitleRun> run = MakeShared<SubtitleRun>();
    if (const Ref<IDialogueService> service = dialogueService()) {
        service->GetLine(dialogueLine, [run](const Shared<LoadedDialogueLine>& line) {
            // Subtitles are checked when the line arrives, not when it was asked for, so a change
            // of the setting in between counts.
            if (run->isOver || !line || !subtitlesEnabled())
                return;
            if (const Ref<SubtitleManager> subtitles = subtitleManager())
                run->caption = ShownCaption(subtitles->ShowSubtitle(*line, false));
        });
    }
    // Counts from the request, not from when the caption appears: with a duration of 3, a line
    // that arrives after 1 second is shown for 2.
    co_yield RealDelay{duration};
    // Without this mark a line that arrives later would put up a caption that no run is left to
    // hide.
    run->isOver = true;
    run->caption.HideIfStillShown();
}

DESCRIBE(ShowSfxSubtitleNode) {}

void ShowSfxSubtitleNode::RegisterPortsInternal(IBrindleScriptNode& node) {
    IEExecutionAction::RegisterPortsInternal(node);
    // Reads the field when the port is asked, so it gives the tag of the run that started last,
    // whichever execution asks.
    node.AddDataOutput<std::string>("Subtitle Tag", [this](Execution&) { return _outTag; });
}

Routine ShowSfxSubtitleNode::IEExecute(Shared<Execution>, TextLocalizationReference sfxText, float duration,
                                       std::string tag) {
    // Set before the first wait, so the output has the tag even while the text is still loading or
    // when there is no manager.
    _outTag = tag;
    sfxText.Cache();
    while (!sfxText.isCached())
        co_yield NextFrame{};
    // Looked up after the wait, since frames may have passed and the game may have changed.
    const Ref<SubtitleManager> subtitles = subtitleManager();
    if (!subtitles)
        co_return;
    const ShownCaption caption(
        subtitles->ShowSfxSubtitle(TextLocalizationReference::ProcessForDisplay(sfxText.cachedValue()), tag));
    // A duration of zero or less leaves the caption up and ends the node at once;
    // `HideTaggedSubtitle` can take it down by its tag. Written as a negation, the test also
    // catches a duration that is not a number.
    if (!(duration > 0))
        co_return;
    co_yield RealDelay{duration};
    caption.HideIfStillShown();
}

DESCRIBE(HideTaggedSubtitle) {}

// Finds the caption by tag alone, so it needs nothing from the run that showed it.
void HideTaggedSubtitle::Execute(Execution*, std::string tag) {
    if (const Ref<SubtitleManager> subtitles = subtitleManager())
        subtitles->HideSubtitle(tag);
}

} // namespace BrindleTools
