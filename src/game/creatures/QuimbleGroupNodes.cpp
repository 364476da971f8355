// The script nodes that take over groups of creatures, and move, animate, voice and change them together.

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/QuimblePassiveDialogueHelper.h"
#include "game/creatures/QuimbleStat.h"
#include "game/story/chatter/QuimbleSpeaker.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Dialogue {

namespace {

// The manager is looked up on each call and dereferenced straight away, so a node may run only
// while a QuimbleManager is registered.
QuimbleManager& quimbles() {
    return *ServiceLocator::Get<QuimbleManager>();
}

/// A copy of the members; empty when there is no such group.
std::vector<Ref<Quimble>> MembersOf(QuimbleGroupId groupId) {
    // Handing out a copy keeps a caller's loop valid if something it calls on a member changes the
    // group's own list. Entries may be null, so callers test each member before using it.
    const QuimblePossessedGroup* group = quimbles().GetQuimblePossessedGroup(groupId);
    return group ? group->members : std::vector<Ref<Quimble>>{};
}

// An unset location counts as the world origin. The nodes that search around a point then look
// near zero instead of stopping.
Vector3 PositionOf(const Ref<Transform>& location) {
    return location ? location->position() : Vector3::zero;
}

/// The active creatures strictly within the radius, the nearest first.
std::vector<Ref<Quimble>> InRange(Vector3 source, float radius) {
    std::vector<Ref<Quimble>> found;
    quimbles().GetQuimblesInRange(source, radius, found, true);
    return found;
}

// An empty list is logged and goes no further, so a group already held under this id stays as it
// was. Both possession nodes end here, which keeps that rule the same for them.
void AssignGroup(QuimbleGroupId groupId, std::vector<Ref<Quimble>> members) {
    if (members.empty())
        return Log::Error("no quimbles found to possess");
    quimbles().AssignQuimblePossessedGroup(groupId, std::move(members));
}

} // namespace

class PossessQuimbleGroupNode final : public ExecutionAction<QuimbleGroupId, Ref<Transform>, float> {
    REFLECTED(PossessQuimbleGroupNode, ExecutionAction);

public:
    // The names go with the template arguments by position, and Execute takes its parameters in
    // that same order after the execution. Moving one means moving it in all three places.
    PossessQuimbleGroupNode() : ExecutionAction("groupId", "sourceLocation", "radius") {}

    std::string_view nodeDescription() const override {
        return "Possess all valid quimbles in a circle area around the specified point";
    }

    void Execute(Execution*, QuimbleGroupId groupId, Ref<Transform> sourceLocation, float radius) override {
        std::vector<Ref<Quimble>> members = InRange(PositionOf(sourceLocation), radius);
        // The range search looks at distance and activity, not at whether a creature may be taken
        // over, so the others are dropped here. If none is left, AssignGroup logs it and keeps the
        // old group.
        std::erase_if(members, [](const Ref<Quimble>& quimble) { return !quimble->CanPossessQuimble(); });
        AssignGroup(groupId, std::move(members));
    }
};

DESCRIBE(PossessQuimbleGroupNode) {
    type.Attribute(NodeNameAttribute{"Possess Quimble Group"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Possess Quimble Group"});
    type.Attribute(TypeIdentifierAttribute{"trn_possess_group"});
}

class PossessQuimbleGroupByCount final : public ExecutionAction<QuimbleGroupId, Ref<Transform>, int> {
    REFLECTED(PossessQuimbleGroupByCount, ExecutionAction);

public:
    PossessQuimbleGroupByCount() : ExecutionAction("groupId", "sourceLocation", "count") {}

    std::string_view nodeDescription() const override {
        return "Possess all valid quimbles in a circle area around the specified point";
    }

    void Execute(Execution*, QuimbleGroupId groupId, Ref<Transform> sourceLocation, int count) override {
        // No radius is involved: the manager chooses by closeness to the point, with count as the
        // number asked for. There is no CanPossessQuimble filter on this path, so which creatures
        // qualify is decided by the manager's own selection.
        AssignGroup(groupId, quimbles().GetClosestUnpossessedQuimble(PositionOf(sourceLocation), count));
    }
};

DESCRIBE(PossessQuimbleGroupByCount) {
    type.Attribute(NodeNameAttribute{"Possess Quimble Group By Count"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Possess Quimble Group By Count"});
    type.Attribute(TypeIdentifierAttribute{"trn_possess_group_count"});
}

class UnpossessQuimbleGroupNode final : public ExecutionAction<QuimbleGroupId> {
    REFLECTED(UnpossessQuimbleGroupNode, ExecutionAction);

public:
    UnpossessQuimbleGroupNode() : ExecutionAction("groupId") {}

    // Once the manager has no group under this id, a MoveQuimbleGroupNode still waiting on it ends
    // at its next check, because it looks the group up again each frame.
    void Execute(Execution*, QuimbleGroupId groupId) override { quimbles().ClearQuimblePossessedGroup(groupId); }
};

DESCRIBE(UnpossessQuimbleGroupNode) {
    type.Attribute(NodeNameAttribute{"Unpossess Quimble Group"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Unpossess Quimble Group"});
    type.Attribute(TypeIdentifierAttribute{"trn_unpossess_group"});
}

class QuimbleGroupAnimNode final : public ExecutionAction<QuimbleGroupId, std::string> {
    REFLECTED(QuimbleGroupAnimNode, ExecutionAction);

public:
    QuimbleGroupAnimNode() : ExecutionAction("groupId", "animation") {}

    void Execute(Execution*, QuimbleGroupId groupId, std::string animation) override {
        if (animation.empty())
            return;
        for (const Ref<Quimble>& member : MembersOf(groupId)) {
            // A null member is passed over, so the rest of the group still plays the animation.
            if (member)
                member->animationHelper().PlayAnimationByName(animation);
        }
    }
};

DESCRIBE(QuimbleGroupAnimNode) {
    type.Attribute(NodeNameAttribute{"Quimble Group Play Animation"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Quimble Group Play Animation"});
    type.Attribute(TypeIdentifierAttribute{"trn_anim_group"});
}

class QuimbleGroupEndAnimNode final : public ExecutionAction<QuimbleGroupId> {
    REFLECTED(QuimbleGroupEndAnimNode, ExecutionAction);

public:
    QuimbleGroupEndAnimNode() : ExecutionAction("groupId") {}

    void Execute(Execution*, QuimbleGroupId groupId) override {
        for (const Ref<Quimble>& member : MembersOf(groupId)) {
            if (CheckInputForNull(member))
                return;
            member->animationHelper().SetIdle();
        }
    }
};

DESCRIBE(QuimbleGroupEndAnimNode) {
    type.Attribute(NodeNameAttribute{"Quimble Group End Anim"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Group End Anim"});
    type.Attribute(TypeIdentifierAttribute{"trn_anim_end_group"});
}

class PlayParticleSystemAtQuimbleGroup final : public ExecutionAction<Ref<SceneObject>, QuimbleGroupId> {
    REFLECTED(PlayParticleSystemAtQuimbleGroup, ExecutionAction);

public:
    PlayParticleSystemAtQuimbleGroup() : ExecutionAction("particlesToSpawn", "groupId") {}

    void Execute(Execution*, Ref<SceneObject> particlesToSpawn, QuimbleGroupId groupId) override {
        // The group is tested before the particle component, so without a group the node ends
        // quietly, even if the object has no particle system to play.
        if (CheckInputForNull(particlesToSpawn) || !quimbles().GetQuimblePossessedGroup(groupId))
            return;
        // The component has to sit on the object itself. This test is what allows the loop below
        // to use the component of each copy without asking again.
        if (!particlesToSpawn->GetComponent<ParticleSystem>()) {
            return Log::Warning("A particle system" + particlesToSpawn->name() +
                                " you are trying to spawn does not have a particle system component attached to it.");
        }
        for (const Ref<Quimble>& member : MembersOf(groupId)) {
            if (!member)
                continue;
            Transform& at = member->transform();
            // Each creature gets a copy of its own, placed with its position and rotation and
            // given its transform as the parent.
            SceneObject& copy = Instantiate(*particlesToSpawn, at.position(), at.rotation(), &at);
            // Nothing here keeps hold of the copy, so it has to remove itself once its particles
            // stop; otherwise finished effects would pile up under the creatures. The setting is
            // made on the copy, which leaves the source object unchanged.
            copy.GetComponent<ParticleSystem>()->stopAction = ParticleStopAction::Destroy;
        }
    }
};

DESCRIBE(PlayParticleSystemAtQuimbleGroup) {
    type.Attribute(NodeNameAttribute{"PlayParticlesAtQuimbleGroup"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Visuals/PlayParticlesAtQuimbleGroup"});
    type.Attribute(TypeIdentifierAttribute{"trn_particle_group"});
}

class QuimbleGroupPassiveDialogNode final
    : public ExecutionAction<QuimbleGroupId, TextLocalizationReference, float, CameraType> {
    REFLECTED(QuimbleGroupPassiveDialogNode, ExecutionAction);

public:
    QuimbleGroupPassiveDialogNode() : ExecutionAction("groupId", "text", "duration", "cameraType") {}

    void Execute(Execution*, QuimbleGroupId groupId, TextLocalizationReference text, float duration,
                 CameraType cameraType) override {
        // Without a text the node changes nothing at all, not even the camera type of the
        // speakers.
        if (!text.isSet())
            return;
        for (const Ref<Quimble>& member : MembersOf(groupId)) {
            if (!member)
                continue;
            // The camera type is set before the line starts. A creature without a speaker
            // component still speaks; just this setting is skipped for it.
            if (const Ref<QuimbleSpeaker> speaker = member->GetComponent<QuimbleSpeaker>())
                speaker->SetCameraType(cameraType);
            // Zero or a negative duration means that none is given, and the length is then up to
            // the dialogue helper. A duration of 2.5 is passed on as it is.
            member->dialogueHelper().Speak(text, duration > 0 ? std::optional(duration) : std::nullopt);
        }
    }
};

DESCRIBE(QuimbleGroupPassiveDialogNode) {
    type.Attribute(NodeNameAttribute{"Quimble Group Passive Dialogue"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Quimble Group Passive Dialogue"});
    type.Attribute(TypeIdentifierAttribute{"trn_passive_group"});
}

/// Spreads the group over the free places around a point.
class MoveQuimbleGroupNode final : public IEExecutionAction<QuimbleGroupId, Ref<Transform>, float> {
    REFLECTED(MoveQuimbleGroupNode, IEExecutionAction);

public:
    // This bounds the places the group can spread over. A group with more members than there are
    // walkable nodes in this range leaves the surplus where they stand.
    static constexpr int kSearchRange = 10;

    MoveQuimbleGroupNode() : IEExecutionAction("groupId", "destination", "timeout") {}

    std::string_view nodeDescription() const override { return "Move all quimbles to cluster around a position"; }

    // Sends the members off in one go, then waits frame by frame until none is pathing, the group
    // is gone, the execution is interrupted or the timeout has passed. Nothing here halts
    // creatures that are still walking when the wait ends.
    Routine IEExecute(Shared<Execution> execution, QuimbleGroupId groupId, Ref<Transform> destination,
                      float timeout) override {
        if (CheckInputForNull(destination))
            co_return;
        // MembersOf would turn a missing group into an empty list and the node would end without a
        // word, so the lookup is made here first to get the mistake into the log.
        if (!quimbles().GetQuimblePossessedGroup(groupId)) {
            Log::Error(Format("no group with id {0}", groupId));
            co_return;
        }
        const std::vector<Ref<Quimble>> members = MembersOf(groupId);
        const std::vector<GridNode> nodes =
            PathingUtility::GetWalkableNodesInRange(destination->position(), kSearchRange);
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Member i goes to node i. With five members and three nodes, members 0 to 2 set off,
            // while 3 and 4 each leave a line in the log and stay.
            if (i >= nodes.size()) {
                Log::Info(Format("not enough space {0}", i));
                continue;
            }
            // Node positions are whole thousandths of a world unit, so 2500 becomes 2.5;
            // converting to Vector3 before scaling keeps the fraction. A member that is null or
            // not initialised is passed over but still uses up its node.
            if (members[i] && members[i]->hasInit())
                members[i]->movementHelper().StartPathNoGridSnapping(Vector3(nodes[i].intPosition()) * 0.001F);
        }
        float timer = 0;
        while (true) {
            // The group may be cleared or replaced between frames, so the pointer is fetched anew
            // and must not be kept across the yield. The first check falls in the same frame as
            // the path requests, so a creature has to count as pathing as soon as its path is
            // started.
            const QuimblePossessedGroup* group = quimbles().GetQuimblePossessedGroup(groupId);
            if (!group || !group->AnyIsPathing())
                co_return;
            if (IsInterrupted(execution, _node))
                co_return;
            timer += Time::deltaTime();
            // Zero or a negative timeout waits without a limit. The comparison is strict: with a
            // timeout of 2 and frames of 0.5 seconds, the fourth check sees 2.0 and goes on, and
            // the fifth sees 2.5 and ends.
            if (timeout > 0 && timer > timeout)
                co_return;
            co_yield NextFrame{};
        }
    }
};

DESCRIBE(MoveQuimbleGroupNode) {
    type.Attribute(NodeNameAttribute{"Move Quimble Group"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Move Quimble Group"});
    type.Attribute(TypeIdentifierAttribute{"trn_move_group"});
}

class SetQuimbleGroupStatNode final : public ExecutionAction<QuimbleGroupId, std::string, int> {
    REFLECTED(SetQuimbleGroupStatNode, ExecutionAction);

public:
    SetQuimbleGroupStatNode() : ExecutionAction("groupId", "statName", "value") {}

    std::string_view nodeDescription() const override { return "Set a stat of a given possessed Quimble."; }

    void Execute(Execution*, QuimbleGroupId groupId, std::string statName, int value) override {
        for (const Ref<Quimble>& member : MembersOf(groupId)) {
            if (CheckInputForNull(member))
                return;
            // The value replaces the old one rather than adding to it. A creature that lacks the
            // stat is left alone, and the loop goes on to the next.
            if (const Ref<QuimbleStat> stat = member->characteristics().GetStat(statName))
                stat->SetValue(value);
        }
    }
};

DESCRIBE(SetQuimbleGroupStatNode) {
    type.Attribute(NodeNameAttribute{"Set Quimble group Stat"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Set Quimble Group Stat"});
    type.Attribute(TypeIdentifierAttribute{"trn_stat_set_group"});
}

/// Works on the creatures around the point, whichever group they are in.
class PanicQuimbleGroupNode final : public ExecutionAction<QuimbleGroupId, Ref<Transform>, float, bool> {
    REFLECTED(PanicQuimbleGroupNode, ExecutionAction);

public:
    PanicQuimbleGroupNode() : ExecutionAction("groupId", "sourceLocation", "radius", "panic") {}

    std::string_view nodeDescription() const override {
        return "Panic or unpanic all valid quimbles in a circle area around the specified point";
    }

    void Execute(Execution*, QuimbleGroupId, Ref<Transform> sourceLocation, float radius, bool panic) override {
        for (const Ref<Quimble>& quimble : InRange(PositionOf(sourceLocation), radius)) {
            // Being active is not taken to mean being initialised, so the panic state is changed
            // just on creatures that have finished their setup.
            if (!quimble || !quimble->hasInit())
                continue;
            if (panic)
                quimble->SetPaniced();
            else
                quimble->CurePanic();
        }
    }
};

DESCRIBE(PanicQuimbleGroupNode) {
    type.Attribute(NodeNameAttribute{"Panic Quimble Group"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Panic Quimble Group"});
}

} // namespace Tarn::Dialogue
