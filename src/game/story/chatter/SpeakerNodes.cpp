// The script nodes that cut a speaker short, let the console go on by itself, and wait for a line to be typed out.

#include "framework/core/TypeIdentifiers.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/story/chatter/QuimbleSpeaker.h"
#include "game/story/console/ConsoleSpeaker.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// The result may be null, so each node checks it before going on.
Ref<CharacterInstance> InstanceOf(const CharacterReference& character) {
    return ServiceLocator::Get<CharacterInstanceManager>()->GetCharacterInstance(character);
}

} // namespace

/// The console skips to the end of its line; any other speaker stops.
class ForceCompleteSpeaker final : public ExecutionAction<CharacterReference> {
    REFLECTED(ForceCompleteSpeaker, ExecutionAction);

public:
    ForceCompleteSpeaker() : ExecutionAction("character") {}

    void Execute(Execution*, CharacterReference character) override {
        const Ref<CharacterInstance> instance = InstanceOf(character);
        if (CheckInputForNull(instance))
            return;
        // Asking for the base type finds either kind of speaker, and the cast below then picks out
        // the console. A character without a speaker is passed over without a message.
        Speaker* speaker = instance->GetComponent<Speaker>();
        if (!speaker)
            return;
        if (auto* console = dynamic_cast<ConsoleSpeaker*>(speaker))
            console->SkipCurrentLine();
        else
            speaker->StopSpeaking();
    }
};

DESCRIBE(ForceCompleteSpeaker) {
    type.Attribute(NodeNameAttribute{"Force Complete Speaker"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Force Complete Speaker"});
    type.Attribute(TypeIdentifierAttribute{"qmb-speaker-complete"});
}

// Switches a console speaker's auto-advance on or off. A character with another kind of speaker,
// or with none, is left unchanged and an error is logged.
class AutoAdvanceSpeaker final : public ExecutionAction<CharacterReference, bool> {
    REFLECTED(AutoAdvanceSpeaker, ExecutionAction);

public:
    // The names stand in the same order as the template's types and as the parameters that Execute
    // takes after the execution.
    AutoAdvanceSpeaker() : ExecutionAction("character", "autoAdvance") {}

    void Execute(Execution*, CharacterReference character, bool autoAdvance) override {
        const Ref<CharacterInstance> instance = InstanceOf(character);
        if (CheckInputForNull(instance))
            return;
        if (auto* console = instance->GetComponent<ConsoleSpeaker>())
            console->setAutoAdvance(autoAdvance);
        else
            Log::Error("currently don't support toggling auto advance for other speaker types other than Console "
                       "Speaker");
    }
};

DESCRIBE(AutoAdvanceSpeaker) {
    type.Attribute(NodeNameAttribute{"Set Speaker AutoAdvance"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Set Speaker AutoAdvance"});
    type.Attribute(TypeIdentifierAttribute{"qmb-speaker-autoadvance"});
}

/// Waits for the character's line to begin, and then to be typed out.
class WaitForSpeakerTextComplete final : public IEExecutionAction<CharacterReference> {
    REFLECTED(WaitForSpeakerTextComplete, IEExecutionAction);

public:
    WaitForSpeakerTextComplete() : IEExecutionAction("character") {}

    // Looks once a frame, in two stages: until the speaker has begun, and then until it has
    // stopped typing. Without the first stage, a node that runs before its line has started would
    // find nothing being typed and finish at once. A character with neither kind of speaker does
    // not hold up the script.
    Routine IEExecute(Shared<Execution> execution, CharacterReference character) override {
        const Ref<CharacterInstance> instance = InstanceOf(character);
        if (CheckInputForNull(instance))
            co_return;
        // It holds its own share of the execution, which therefore lives on between frames. Both
        // stages ask it on every pass, so an interruption ends the wait even if the line never
        // begins.
        const auto interrupted = [this, execution] { return IsInterrupted(execution, _node); };
        if (const Ref<QuimbleSpeaker> quimble = instance->GetComponent<QuimbleSpeaker>()) {
            // The reference is tested again on every pass, because the speaker may go away while
            // the routine is waiting for the next frame. Both loops then end.
            while (quimble && !quimble->isSpeaking() && !interrupted())
                co_yield NextFrame{};
            // A box that is closed in the middle of its typing no longer counts as typing, so this
            // ends for a line that is cut short as well as for one that is finished.
            while (quimble && quimble->isTyping() && !interrupted())
                co_yield NextFrame{};
        } else if (const Ref<ConsoleSpeaker> console = instance->GetComponent<ConsoleSpeaker>()) {
            // The console goes through the same two stages, with its own answers to whether it is
            // speaking and typing.
            while (console && !console->isSpeaking() && !interrupted())
                co_yield NextFrame{};
            while (console && console->isTyping() && !interrupted())
                co_yield NextFrame{};
        }
    }
};

DESCRIBE(WaitForSpeakerTextComplete) {
    type.Attribute(NodeNameAttribute{"Wait For Speaker Text Complete"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Wait For Speaker Text Complete"});
    type.Attribute(TypeIdentifierAttribute{"qmb-wait-speaker"});
}

} // namespace Tarn
