// The script nodes with which the story takes single creatures over, moves, animates and changes them, and spawns
// them. A creature is reached through the character that it plays.

#include "engine/animation/Animator.h"
#include "framework/core/SerializableGraph.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/instancing/DialogueService.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/QuimbleStat.h"
#include "game/flow/AutoSaveManager.h"
#include "game/story/chatter/QuimbleSpeaker.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Dialogue {

namespace {

// Looks the character up anew on each call, so a node sees whichever instance plays it at that
// moment.
Ref<CharacterInstance> InstanceOf(const CharacterReference& character) {
    return ServiceLocator::Get<CharacterInstanceManager>()->GetCharacterInstance(character);
}

/// The creature that plays the character, or none.
Ref<Quimble> QuimbleOf(const CharacterReference& character) {
    // Null in two cases: nothing plays the character, or what plays it has no Quimble component.
    // Callers have to test the result.
    const Ref<CharacterInstance> instance = InstanceOf(character);
    return instance ? Ref<Quimble>(instance->GetComponent<Quimble>()) : nullptr;
}

QuimbleManager& quimbles() {
    return *ServiceLocator::Get<QuimbleManager>();
}

} // namespace

/// Binds a free creature to a character, so that the character's lines, animations and moves use it.
class PossessQuimbleNode final
    : public ExecutionAction<CharacterReference, Ref<Transform>, Ref<Transform>, CameraType, bool> {
    REFLECTED(PossessQuimbleNode, ExecutionAction);

public:
    // The names stand in the same order as the template's types and the parameters of Execute, so
    // a change to one needs the same change in the other two.
    PossessQuimbleNode()
        : ExecutionAction("character", "startLocation", "sourceLocation", "cameraType", "keepDirtyState") {}

    // The two locations serve different ends: `sourceLocation` only helps to choose the creature,
    // and `startLocation` is where the chosen one is put at the end. Both may be empty; then a
    // free creature is taken from anywhere and stays where it is.
    void Execute(Execution*, CharacterReference character, Ref<Transform> startLocation, Ref<Transform> sourceLocation,
                 CameraType cameraType, bool keepDirtyState) override {
        QuimbleManager& manager = quimbles();
        const Ref<Quimble> quimble = sourceLocation ? manager.GetClosestUnpossessedQuimble(sourceLocation->position())
                                                    : manager.GetUnpossessedQuimble();
        // Leaves before anything has changed, so when no creature is free the character stays with
        // the one that already plays it.
        if (CheckInputForNull(quimble))
            return;

        // The new creature has been chosen by now, so releasing the old one cannot make it the
        // choice. The old one gives up the character first, so that two instances do not hold it
        // at once.
        if (const Ref<CharacterInstance> current = InstanceOf(character)) {
            const Ref<Quimble> previous = current->GetComponent<Quimble>();
            Log::Info(Format("{0} is already in use by {1}", current->sceneObject().name(),
                             previous ? previous->instanceId() : current->sceneObject().instanceId()));
            current->SetCharacter({});
            if (previous)
                previous->Unpossess();
        }

        if (const Ref<CharacterInstance> instance = quimble->GetComponent<CharacterInstance>()) {
            // The speaker is switched off while the character changes and on again afterwards, so
            // it is enabled with the new character already in place. Only then is it made the
            // primary speaker and given its camera.
            const Ref<QuimbleSpeaker> speaker = quimble->GetComponent<QuimbleSpeaker>();
            if (speaker)
                speaker->setEnabled(false);
            instance->SetCharacter(character);
            if (speaker) {
                speaker->setEnabled(true);
                ServiceLocator::GetService<IDialogueService>()->SetPrimarySpeaker(*speaker);
                speaker->SetCameraType(cameraType);
            }
        }
        quimble->Possess();
        // Unless the script asks to keep it, the dirty state that the creature had before is
        // cleared for its role.
        if (!keepDirtyState)
            quimble->animationHelper().setIsDirty(false);
        if (startLocation)
            quimble->Teleport(startLocation->position());
    }
};

DESCRIBE(PossessQuimbleNode) {
    type.Attribute(NodeNameAttribute{"Possess Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Possess Quimble"});
    type.Attribute(TypeIdentifierAttribute{"trn_possess"});
}

// Undoes what possession set up: the character and speaker registration, the possessed state and
// the speaker's camera type. The creature itself stays in the world, unlike with
// DeleteQuimbleNode.
class UnpossessQuimbleNode final : public ExecutionAction<CharacterReference> {
    REFLECTED(UnpossessQuimbleNode, ExecutionAction);

public:
    UnpossessQuimbleNode() : ExecutionAction("character") {}

    void Execute(Execution*, CharacterReference character) override {
        const Ref<Quimble> quimble = QuimbleOf(character);
        if (CheckInputForNull(quimble))
            return;
        // Fetched ahead of the unregistering and kept, because its camera type is cleared as the
        // last step. A creature without a speaker is released all the same.
        const Ref<QuimbleSpeaker> speaker = quimble->GetComponent<QuimbleSpeaker>();
        quimble->UnregisterCharacterAndSpeaker();
        quimble->Unpossess();
        if (speaker)
            speaker->ClearCameraType();
    }
};

DESCRIBE(UnpossessQuimbleNode) {
    type.Attribute(NodeNameAttribute{"Unpossess Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Unpossess Quimble"});
    type.Attribute(TypeIdentifierAttribute{"trn_unpossess"});
}

// Releases the creature that plays the character and then hands it to the manager for deletion.
class DeleteQuimbleNode final : public ExecutionAction<CharacterReference> {
    REFLECTED(DeleteQuimbleNode, ExecutionAction);

public:
    DeleteQuimbleNode() : ExecutionAction("character") {}

    void Execute(Execution*, CharacterReference character) override {
        // The instance is fetched by itself instead of through QuimbleOf, because it is needed
        // again below to take the character off.
        const Ref<CharacterInstance> instance = InstanceOf(character);
        if (CheckInputForNull(instance))
            return;
        const Ref<Quimble> quimble = instance->GetComponent<Quimble>();
        if (CheckInputForNull(quimble))
            return;
        // The character is unbound and the creature unpossessed before the deletion, so that the
        // manager receives one that no longer plays a part.
        instance->SetCharacter({});
        quimble->Unpossess();
        quimbles().DeleteQuimble(*quimble, false);
    }
};

DESCRIBE(DeleteQuimbleNode) {
    type.Attribute(NodeNameAttribute{"Delete Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Delete Quimble"});
    type.Attribute(TypeIdentifierAttribute{"trn_delete"});
}

namespace {

/// Until the creature has no destination any more, or is gone.
Routine IEWhileMoving(Ref<Quimble> quimble, Shared<Execution> execution, Ref<IBrindleScriptNode> node) {
    // Asks only whether some move is running, not which one or how it ended. If another move
    // replaces the first, the wait goes on until that one is over, and a paused move holds it up
    // as well. The creature is tested again each frame because it can vanish between two of them.
    while (quimble && quimble->hasInit() && quimble->movementHelper().hasDestination()) {
        // Interrupting the script ends only the wait; the creature keeps walking to its
        // destination.
        if (IsInterrupted(execution, node))
            co_return;
        co_yield NextFrame{};
    }
}

} // namespace

// Sends the creature along a path to the exact point and holds the script until the move is over.
// A failed search ends the wait just as an arrival does, and the script is not told the
// difference.
class MoveQuimbleNode final : public IEExecutionAction<CharacterReference, Ref<Transform>> {
    REFLECTED(MoveQuimbleNode, IEExecutionAction);

public:
    MoveQuimbleNode() : IEExecutionAction("character", "destination") {}

    // The execution is held through a shared pointer, since the routine lives on across frames
    // after the call that started it has returned.
    Routine IEExecute(Shared<Execution> execution, CharacterReference character, Ref<Transform> destination) override {
        const Ref<Quimble> quimble = QuimbleOf(character);
        if (CheckInputForNull(quimble) || CheckInputForNull(destination))
            co_return;
        // The position is read once, so a destination that moves later is not followed. The helper
        // has a destination as soon as this returns, even while the path is still being searched
        // for, so the wait below does not end at once.
        quimble->movementHelper().StartPathNoGridSnapping(destination->position());
        co_yield IEWhileMoving(quimble, execution, _node);
    }
};

DESCRIBE(MoveQuimbleNode) {
    type.Attribute(NodeNameAttribute{"Move Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Move Quimble"});
    type.Attribute(TypeIdentifierAttribute{"trn_move"});
}

// Like MoveQuimbleNode, but in a straight line that ignores obstacles and needs no path search.
class MoveQuimbleLinearNode final : public IEExecutionAction<CharacterReference, Ref<Transform>> {
    REFLECTED(MoveQuimbleLinearNode, IEExecutionAction);

public:
    MoveQuimbleLinearNode() : IEExecutionAction("character", "destination") {}

    Routine IEExecute(Shared<Execution> execution, CharacterReference character, Ref<Transform> destination) override {
        const Ref<Quimble> quimble = QuimbleOf(character);
        if (CheckInputForNull(quimble) || CheckInputForNull(destination))
            co_return;
        // The creature gives up its nodes for the move and claims new ones at the end. The
        // returned duration is not used: the wait watches the move itself, so a pause in between
        // lengthens it correctly.
        quimble->movementHelper().Lerp(destination->position(), true);
        co_yield IEWhileMoving(quimble, execution, _node);
    }
};

DESCRIBE(MoveQuimbleLinearNode) {
    type.Attribute(NodeNameAttribute{"Move Quimble Linear"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Move Quimble Linear"});
    type.Attribute(TypeIdentifierAttribute{"trn_move_lin"});
}

// Starts the animation and returns at once; the script does not wait for it to finish. Without a
// creature for the character it does nothing.
class QuimbleAnimNode final : public ExecutionAction<CharacterReference, std::string> {
    REFLECTED(QuimbleAnimNode, ExecutionAction);

public:
    QuimbleAnimNode() : ExecutionAction("character", "animation") {}

    void Execute(Execution*, CharacterReference character, std::string animation) override {
        if (const Ref<Quimble> quimble = QuimbleOf(character))
            quimble->animationHelper().PlayAnimationByName(animation);
    }
};

DESCRIBE(QuimbleAnimNode) {
    type.Attribute(NodeNameAttribute{"Quimble Anim"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Play Anim"});
    type.Attribute(TypeIdentifierAttribute{"trn_anim_play"});
}

// Plays the jump in the animation helper alone. The movement helper is not involved, so the
// creature gets no destination, unlike with JumpLerp, which ties the jump to a move and its
// duration.
class QuimbleJumpNode final : public ExecutionAction<CharacterReference> {
    REFLECTED(QuimbleJumpNode, ExecutionAction);

public:
    QuimbleJumpNode() : ExecutionAction("character") {}

    void Execute(Execution*, CharacterReference character) override {
        if (const Ref<Quimble> quimble = QuimbleOf(character))
            quimble->animationHelper().DoJump();
    }
};

DESCRIBE(QuimbleJumpNode) {
    type.Attribute(NodeNameAttribute{"Quimble Jump"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Jump"});
    type.Attribute(TypeIdentifierAttribute{"trn_jump"});
}

// The counterpart of QuimbleAnimNode: puts the creature back to idle, whichever animation was
// started before.
class QuimbleEndAnimNode final : public ExecutionAction<CharacterReference> {
    REFLECTED(QuimbleEndAnimNode, ExecutionAction);

public:
    QuimbleEndAnimNode() : ExecutionAction("character") {}

    void Execute(Execution*, CharacterReference character) override {
        if (const Ref<Quimble> quimble = QuimbleOf(character))
            quimble->animationHelper().SetIdle();
    }
};

DESCRIBE(QuimbleEndAnimNode) {
    type.Attribute(NodeNameAttribute{"Quimble End Anim"});
    type.Attribute(NodeCategoryAttribute{"Tarn/End Anim"});
    type.Attribute(TypeIdentifierAttribute{"trn_anim_end"});
}

class SetQuimbleStatNode final : public ExecutionAction<CharacterReference, std::string, int> {
    REFLECTED(SetQuimbleStatNode, ExecutionAction);

public:
    SetQuimbleStatNode() : ExecutionAction("character", "statName", "value") {}

    std::string_view nodeDescription() const override { return "Set a stat of a given possessed Quimble."; }

    void Execute(Execution*, CharacterReference character, std::string statName, int value) override {
        const Ref<Quimble> quimble = QuimbleOf(character);
        if (CheckInputForNull(quimble))
            return;
        // A name that matches no stat changes nothing and is not reported here. The value is
        // passed on as given, without a check of its range.
        if (const Ref<QuimbleStat> stat = quimble->characteristics().GetStat(statName))
            stat->SetValue(value);
    }
};

DESCRIBE(SetQuimbleStatNode) {
    type.Attribute(NodeNameAttribute{"Set Quimble Stat"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Set Quimble Stat"});
    type.Attribute(TypeIdentifierAttribute{"trn_stat_set"});
}

// Puts the creature at the location at once, with no path and no wait.
class TeleportQuimble final : public ExecutionAction<CharacterReference, Ref<Transform>> {
    REFLECTED(TeleportQuimble, ExecutionAction);

public:
    TeleportQuimble() : ExecutionAction("character", "location") {}

    std::string_view nodeDescription() const override { return "Teleports a possessed Quimble to a target location."; }

    void Execute(Execution*, CharacterReference character, Ref<Transform> location) override {
        // Looks up the instance rather than the creature, to tell an unpossessed character, which
        // is logged as a script error, from a missing location or an instance that is no creature,
        // which are passed over silently.
        const Ref<CharacterInstance> instance = InstanceOf(character);
        if (!instance) {
            // Names the script in the warning. The node or its parent may be missing, and then the
            // text starts with an empty name.
            const Ref<SerializableGraph> script = _node ? _node->parent() : nullptr;
            return Log::Warning(std::string(script ? script->name() : std::string()) +
                                " is trying to teleport a Quimble that has not been possessed. This is illegal!");
        }
        const Ref<Quimble> quimble = instance->GetComponent<Quimble>();
        if (location && quimble)
            quimble->Teleport(location->position());
    }
};

DESCRIBE(TeleportQuimble) {
    type.Attribute(NodeNameAttribute{"Teleport Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Teleport Quimble"});
    type.Attribute(TypeIdentifierAttribute{"trn_teleport"});
}

class SpawnHeadsetOnQuimble final : public ExecutionAction<CharacterReference> {
    REFLECTED(SpawnHeadsetOnQuimble, ExecutionAction);

public:
    SpawnHeadsetOnQuimble() : ExecutionAction("character") {}

    std::string_view nodeDescription() const override {
        return "Gets the quimble tied to the given character and spawns a headset on them.";
    }

    void Execute(Execution*, CharacterReference character) override {
        if (const Ref<Quimble> quimble = QuimbleOf(character))
            quimble->SpawnHeadset();
    }
};

DESCRIBE(SpawnHeadsetOnQuimble) {
    type.Attribute(NodeNameAttribute{"Spawn Headset On Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/SpawnHeadsetOnQuimble"});
}

class RemoveHeadsetFromQuimble final : public ExecutionAction<CharacterReference> {
    REFLECTED(RemoveHeadsetFromQuimble, ExecutionAction);

public:
    RemoveHeadsetFromQuimble() : ExecutionAction("character") {}

    std::string_view nodeDescription() const override {
        return "Gets the quimble tied to the given character and removes the headset on them.";
    }

    void Execute(Execution*, CharacterReference character) override {
        if (const Ref<Quimble> quimble = QuimbleOf(character))
            quimble->RemoveHeadset();
    }
};

DESCRIBE(RemoveHeadsetFromQuimble) {
    // The menu shows it under the name of the node that puts the headset on.
    type.Attribute(NodeNameAttribute{"Spawn Headset On Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/RemoveHeadsetFromQuimble"});
}

// Works on whatever plays the character, creature or not, as long as it has an Animator; without
// one only the log line is written.
class SetBoolOnCharacter final : public ExecutionAction<CharacterReference, std::string, bool> {
    REFLECTED(SetBoolOnCharacter, ExecutionAction);

public:
    SetBoolOnCharacter() : ExecutionAction("character", "trigger", "on") {}

    void Execute(Execution*, CharacterReference character, std::string trigger, bool on) override {
        const Ref<CharacterInstance> instance = InstanceOf(character);
        if (CheckInputForNull(instance))
            return;
        Log::Info(Format("{0} ({1})", instance->sceneObject().name(), instance->runtimeType().fullName()),
                  instance.Get());
        // Although the input is called `trigger`, it names a boolean of the animator, which is set
        // to `on`.
        if (const Ref<Animator> animator = instance->GetComponent<Animator>())
            animator->SetBool(AnimatorName(trigger), on);
    }
};

DESCRIBE(SetBoolOnCharacter) {
    type.Attribute(NodeNameAttribute{"Animator Set Bool"});
    type.Attribute(NodeCategoryAttribute{"Animation/Set Bool On Character"});
}

// Gives other nodes the creature behind a character. The lookup runs on each evaluation and can
// yield null, so a node that takes the result has to allow for that.
class GetQuimbleFromCharacter final : public ComputeNode<Ref<Quimble>, CharacterReference> {
    REFLECTED(GetQuimbleFromCharacter, ComputeNode);

public:
    GetQuimbleFromCharacter() : ComputeNode("character") {}

    std::string_view nodeDescription() const override { return "Gets the quimble tied to the given character."; }

    Ref<Quimble> Execute(Execution&, CharacterReference character) override { return QuimbleOf(character); }
};

DESCRIBE(GetQuimbleFromCharacter) {
    type.Attribute(NodeNameAttribute{"Get Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Get Quimble"});
    type.Attribute(TypeIdentifierAttribute{"trn_get"});
}

// Creates a creature without binding it to a character. The nodes that take a character reach it
// only after it has been possessed.
class SpawnQuimbleNode final : public ExecutionAction<Ref<Transform>, Ref<SceneObject>> {
    REFLECTED(SpawnQuimbleNode, ExecutionAction);

public:
    SpawnQuimbleNode() : ExecutionAction("spawnPos", "customQuimbleTemplate") {}

    void Execute(Execution*, Ref<Transform> spawnPos, Ref<SceneObject> customQuimbleTemplate) override {
        if (CheckInputForNull(spawnPos))
            return;
        QuimbleManager& manager = quimbles();
        // The custom template is optional; the manager is asked for its default only when none is
        // given.
        manager.SpawnNew(spawnPos->position(),
                         customQuimbleTemplate ? customQuimbleTemplate : manager.GetDefaultQuimbleTemplate());
    }
};

DESCRIBE(SpawnQuimbleNode) {
    type.Attribute(NodeNameAttribute{"Spawn Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Spawn Quimble"});
    type.Attribute(TypeIdentifierAttribute{"trn_spawn"});
}

/// The same switch stops the creatures' stats and the auto-saves.
class EnableQuimbleStatTick final : public ExecutionAction<bool> {
    REFLECTED(EnableQuimbleStatTick, ExecutionAction);

public:
    EnableQuimbleStatTick() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override {
        // Both switches take the same value and their earlier state is not remembered. A script
        // that turns them off has to turn them on again, or auto-saving stays off along with the
        // stats.
        quimbles().EnableGlobalQuimbleStatTick(enable);
        ServiceLocator::Get<AutoSaveManager>()->setEnabled(enable);
    }
};

DESCRIBE(EnableQuimbleStatTick) {
    type.Attribute(NodeNameAttribute{"Enable Quimble Stat Tick"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Enable Quimble Stat Tick"});
    type.Attribute(TypeIdentifierAttribute{"trn_enable_tick"});
}

} // namespace Tarn::Dialogue
