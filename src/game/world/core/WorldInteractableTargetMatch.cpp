/*
 * Decides whether an item or a creature is among the templates in `targets`, and how many items of
 * the listed kinds the world holds. Items are compared by name id, so an instance matches through
 * the id it shares with a template, whereas a creature matches as soon as one listed template has
 * a Quimble component. The limit builds on that count and takes it from its own maximum.
 */
#include "game/world/core/WorldInteractableTargetMatch.h"

#include "engine/assets/Serialization.h"
#include "game/creatures/Quimble.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"

namespace Tarn {

namespace {

template <class T>
const T* PartOf(const Ref<SceneObject>& target) {
    // Null for an empty slot as well as for a template without the component, so callers need just
    // one check.
    return target ? target->GetComponent<T>() : nullptr;
}

} // namespace

DESCRIBE(WorldInteractableTargetMatch) {
    type.PublicField("targets", &WorldInteractableTargetMatch::targets);
    ShortForm form(+[](WorldInteractableTargetMatch&, const Json&, FieldReader&) {});
    form.read = [](Instance into, const Json& json, FieldReader& reader) {
        // A bare list is wrapped first, so that both spellings go through the same field reader:
        // [a, b] is read as {"targets": [a, b]}.
        reader.ReadFields(json.isArray() ? Json::Object({{"targets", json}}) : json, into);
    };
    type.Attribute(form);
}

bool WorldInteractableTargetMatch::HasTarget(const IWorldInteractable& instance) const {
    if (dynamic_cast<const WorldInteractable*>(&instance))
        return HasTarget(instance.nameId());
    return dynamic_cast<const Quimble*>(&instance) && std::ranges::any_of(targets, PartOf<Quimble>);
}

bool WorldInteractableTargetMatch::HasTarget(std::string_view nameId) const {
    return std::ranges::any_of(targets, [&](const Ref<SceneObject>& target) {
        const WorldInteractable* item = PartOf<WorldInteractable>(target);
        return item && item->nameId() == nameId;
    });
}

void WorldInteractableTargetMatch::AppendNameIds(std::vector<std::string>& nameIds) const {
    for (const Ref<SceneObject>& target : targets) {
        if (const WorldInteractable* item = PartOf<WorldInteractable>(target); item && !item->nameId().empty())
            nameIds.push_back(item->nameId());
    }
}

int WorldInteractableTargetMatch::GetInstanceCountInWorld(const WorldManager& worldManager) const {
    int count = 0;
    for (const Ref<SceneObject>& target : targets) {
        if (const WorldInteractable* item = PartOf<WorldInteractable>(target))
            count += worldManager.GetWorldInteractableCount(item->nameId());
    }
    return count;
}

DESCRIBE(WorldInteractableLimit) {
    type.Field("_limit", &WorldInteractableLimit::_limit);
}

int WorldInteractableLimit::GetRemainingCount(const WorldManager& worldManager) const {
    // With a limit of 3 and 5 in the world the subtraction gives -2, which is raised to 0.
    return std::max(0, Math::SaturatingSubtract(_limit, GetInstanceCountInWorld(worldManager)));
}

} // namespace Tarn
