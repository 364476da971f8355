// The script nodes that spawn, find and remove the island's items, and change its landmarks.

#include "engine/render/Sprite.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/ExecutionAction.h"
#include "game/flow/HeldSimulationPause.h"
#include "game/flow/TarnGameInstance.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/WorldStructureGapingMaw.h"
#include "game/world/structures/WorldStructureMonolith.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Dialogue {

namespace {

// A manager has to be registered whenever a node runs, as the service is dereferenced directly.
WorldManager& world() {
    return *ServiceLocator::Get<WorldManager>();
}

/// A copy of the active items of that kind.
std::vector<Ref<WorldInteractable>> ItemsOfKind(std::string_view nameId) {
    // This is the manager's own list, which `RemoveItem` shrinks and drops with its last item, so
    // callers that change items walk a copy. The null for a kind without items becomes an empty
    // copy.
    const WorldManager::Items* items = world().TryGetWorldInteractablesByNameId(nameId);
    return items ? std::vector<Ref<WorldInteractable>>(items->begin(), items->end())
                 : std::vector<Ref<WorldInteractable>>{};
}

// Walks the copy, so `action` may spawn or remove items. The id picks the candidates and the cast
// decides: an item under that id that is not a `T` is passed over.
template <class T>
void ForEachOfKind(std::string_view nameId, void (T::*action)()) {
    for (const Ref<WorldInteractable>& item : ItemsOfKind(nameId)) {
        if (T* match = item.As<T>())
            (match->*action)();
    }
}

} // namespace

// The transform gives a position once; the new item is not attached to it and does not follow it.
class SpawnWorldInteractableNode final : public ExecutionAction<Ref<SceneObject>, Ref<Transform>> {
    REFLECTED(SpawnWorldInteractableNode, ExecutionAction);

public:
    SpawnWorldInteractableNode() : ExecutionAction("template", "spawnPos") {}

    void Execute(Execution*, Ref<SceneObject> original, Ref<Transform> spawnPos) override {
        if (CheckInputForNull(original) || CheckInputForNull(spawnPos))
            return;
        // The empty state makes a fresh item, and `true` first clears the box where it will stand
        // of items that an explosion would destroy; others stay and overlap. A template that is no
        // item throws `InvalidArgument`.
        world().SpawnItem(*original, spawnPos->position(), {}, true);
    }
};

DESCRIBE(SpawnWorldInteractableNode) {
    type.Attribute(NodeNameAttribute{"Spawn WorldInteractable"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Spawn WorldInteractable"});
}

/// The box's edges are as long as the radius.
class DeleteWorldInteractablesInRange final : public ExecutionAction<Ref<Transform>, float> {
    REFLECTED(DeleteWorldInteractablesInRange, ExecutionAction);

public:
    DeleteWorldInteractablesInRange() : ExecutionAction("centerPos", "radius") {}

    void Execute(Execution*, Ref<Transform> centerPos, float radius) override {
        if (CheckInputForNull(centerPos))
            return;
        // `Bounds` takes full edge lengths, so a radius of 4 around x = 10 covers x from 8 to 12.
        // Creatures stay, as do items that an explosion would not destroy.
        world().RemoveItemsInRange(Bounds(centerPos->position(), Vector3(radius, radius, radius)));
    }
};

DESCRIBE(DeleteWorldInteractablesInRange) {
    type.Attribute(NodeNameAttribute{"Delete WorldInteractables In Range"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Delete WorldInteractables In Range"});
}

// Searches by kind: the given item just supplies its id, and the transform returned is that of an
// item on the island, or null when there is none.
class GetTransformFromWorldInteractable final : public ComputeNode<Ref<Transform>, Ref<WorldInteractable>> {
    REFLECTED(GetTransformFromWorldInteractable, ComputeNode);

public:
    GetTransformFromWorldInteractable() : ComputeNode("template") {}

    std::string_view nodeDescription() const override {
        return "Gets the transform of the first instance of a world interactable prefab";
    }

    Ref<Transform> Execute(Execution&, Ref<WorldInteractable> original) override {
        if (CheckInputForNull(original))
            return nullptr;
        // The list is read and left at the first hit, so no copy is needed. It is in the order of
        // registration, so the answer is the item of that kind that has been listed longest.
        const WorldManager::Items* items = world().TryGetWorldInteractablesByNameId(original->nameId());
        if (!items)
            return nullptr;
        for (const Ref<WorldInteractable>& item : *items) {
            if (item)
                return &item->transform();
        }
        return nullptr;
    }
};

DESCRIBE(GetTransformFromWorldInteractable) {
    type.Attribute(NodeNameAttribute{"Get WorldInteractable Transform"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Get WorldInteractableTransform"});
}

// Works on the maws that stand when it runs; one spawned later is not touched, and with none there
// is nothing to do.
class TurnOnMawEyes final : public ExecutionAction<> {
    REFLECTED(TurnOnMawEyes, ExecutionAction);

public:
    void Execute(Execution*) override { ForEachOfKind("maw", &WorldStructureGapingMaw::ShowEyes); }
};

DESCRIBE(TurnOnMawEyes) {
    type.Attribute(NodeNameAttribute{"Turn On Maw Eyes"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Turn On Maw Eyes"});
}

// Picks its maws as `TurnOnMawEyes` does, so the two reach the same ones if none is spawned or
// removed in between.
class TurnOffMawEyes final : public ExecutionAction<> {
    REFLECTED(TurnOffMawEyes, ExecutionAction);

public:
    void Execute(Execution*) override { ForEachOfKind("maw", &WorldStructureGapingMaw::HideEyes); }
};

DESCRIBE(TurnOffMawEyes) {
    type.Attribute(NodeNameAttribute{"Turn Off Maw Eyes"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Turn Off Maw Eyes"});
}

/// Removes every item of the template's kind, with the simulation paused meanwhile.
class DeleteAllObjectsOfType final : public ExecutionAction<Ref<WorldInteractable>> {
    REFLECTED(DeleteAllObjectsOfType, ExecutionAction);

public:
    DeleteAllObjectsOfType() : ExecutionAction("objectsToDestroy") {}

    void Execute(Execution*, Ref<WorldInteractable> objectsToDestroy) override {
        if (!objectsToDestroy)
            return Log::Warning("no object specified to destroy");
        // Has to be a copy, as each removal below erases from the manager's list of this kind.
        const std::vector<Ref<WorldInteractable>> items = ItemsOfKind(objectsToDestroy->nameId());
        // Leaves before the pause is taken when there is nothing to remove or no game instance.
        if (items.empty() || !TarnGameInstance::current())
            return;
        // Given back also when an item fails to go.
        const HeldSimulationPause pause;
        for (const Ref<WorldInteractable>& item : items) {
            // Unlike a removal by range, this asks no `CanDestroyWithExplosion` and runs no
            // `HandleForcedRemovalEffects`, so sturdy items go too. If an earlier removal took
            // this item along, `RemoveItem` stops at its flag.
            if (item)
                world().RemoveItem(*item);
        }
    }
};

DESCRIBE(DeleteAllObjectsOfType) {
    type.Attribute(NodeNameAttribute{"Delete All Objects of Type"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Delete All Objects of Type"});
}

class SetMonolithSprite final : public ExecutionAction<Ref<Sprite>> {
    REFLECTED(SetMonolithSprite, ExecutionAction);

public:
    SetMonolithSprite() : ExecutionAction("newSprite") {}

    // `newSprite` is handed on as it is, without a null check, so an empty input reaches
    // `SetSprite` too. Monoliths spawned afterwards are not changed.
    void Execute(Execution*, Ref<Sprite> newSprite) override {
        for (const Ref<WorldInteractable>& item : ItemsOfKind("monolith")) {
            if (WorldStructureMonolith* monolith = item.As<WorldStructureMonolith>())
                monolith->SetSprite(newSprite);
        }
    }
};

DESCRIBE(SetMonolithSprite) {
    type.Attribute(NodeNameAttribute{"Set Monolith Sprite"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Set Monolith Sprite"});
}

} // namespace Tarn::Dialogue
