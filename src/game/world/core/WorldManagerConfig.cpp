/*
 * Builds, on first request, the catalogue that turns a kind's id into the template to copy, and
 * describes the configuration's fields for reflection. The toolbar's groups are read first and the
 * other templates second, and an id that is taken keeps its first template. Lookups use the cached
 * catalogue, so later changes to either list are not picked up once it holds something.
 */
#include "game/world/core/WorldManagerConfig.h"

#include "engine/render/Sprite.h"
#include "engine/render/Tile.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/items/WorldInteractable.h"

namespace Tarn {

DESCRIBE(DraggableUIItemGroup) {
    type.PublicField("worldItems", &DraggableUIItemGroup::worldItems);
    type.PublicField("uiGroupIcon", &DraggableUIItemGroup::uiGroupIcon);
    type.PublicField("categoryNameId", &DraggableUIItemGroup::categoryNameId);
}

// Empty entries are skipped, so a group with no entries, or with none but empty ones, counts as
// locked.
bool DraggableUIItemGroup::IsCategoryUnlocked() const {
    return std::ranges::any_of(worldItems,
                               [](const Ref<BaseWorldItemData>& entry) { return entry && entry->IsUnlocked(); });
}

DESCRIBE(WorldManagerConfig) {
    using Self = WorldManagerConfig;
    type.Field("_itemGroups", &Self::_itemGroups);
    type.Field("_otherWorldInteractableTemplates", &Self::_otherWorldInteractableTemplates);
    type.PublicField("buildingFootprintTemplate", &Self::buildingFootprintTemplate);
    type.PublicField("oreLimitOnFactoryDestroy", &Self::oreLimitOnFactoryDestroy);
    type.PublicField("pathTile", &Self::pathTile);
    type.PublicField("minTraversalCountBeforePathAppears", &Self::minTraversalCountBeforePathAppears);
    type.PublicField("maxTraversalCount", &Self::maxTraversalCount);
    type.PublicField("desirePathsDecay", &Self::desirePathsDecay);
    type.PublicField("desirePathDecayTickRate", &Self::desirePathDecayTickRate);
    type.PublicField("desirePathDecayAmount", &Self::desirePathDecayAmount);
    type.PublicField("quimblesPreferPaths", &Self::quimblesPreferPaths);
}

// The cache is engaged before it is filled, so a call that finds it engaged but empty logs an
// error and builds it again. With no templates configured, that happens on each call after the
// first.
const WorldManagerConfig::Catalogue& WorldManagerConfig::GetAllWorldInteractableTemplates() {
    if (_cachedWorldInteractableTemplates) {
        if (!_cachedWorldInteractableTemplates->empty())
            return *_cachedWorldInteractableTemplates;
        Log::Error("this shouldn't happen, did the first call to this throw an error?", this);
    }
    Catalogue& catalogue = _cachedWorldInteractableTemplates.emplace();
    AddToolbarTemplates(catalogue);
    AddOtherTemplates(catalogue);
    return catalogue;
}

void WorldManagerConfig::AddToolbarTemplates(Catalogue& catalogue) const {
    for (const DraggableUIItemGroup& group : _itemGroups) {
        for (const Ref<BaseWorldItemData>& entry : group.worldItems) {
            // The key is the entry's own id, and `try_emplace` silently keeps the first template
            // when two entries share one.
            if (const auto* data = entry.As<WorldInteractableItemData>(); data && data->worldTemplate)
                catalogue.try_emplace(data->GetNameId(), data->worldTemplate);
        }
    }
}

void WorldManagerConfig::AddOtherTemplates(Catalogue& catalogue) const {
    for (const Ref<SceneObject>& original : _otherWorldInteractableTemplates) {
        WorldInteractable* item = original ? original->GetComponent<WorldInteractable>() : nullptr;
        if (!item)
            continue;
        // The same item may be in the toolbar as well: `try_emplace` then hands back the entry
        // that is there, it equals `item`, and nothing is logged. A different item under a taken
        // id is reported and left out.
        const Ref<WorldInteractable> listed = catalogue.try_emplace(item->nameId(), item).first->second;
        if (listed != item) {
            Log::Error(Format("can't add {0} already have world interactable with id {1} ({2})", original->name(),
                              item->nameId(), listed->name()),
                       this);
        }
    }
}

Ref<SceneObject> WorldManagerConfig::GetTemplateFromId(std::string_view id) {
    const Ref<WorldInteractable>* item = GetAllWorldInteractableTemplates().TryGet(id);
    if (!item)
        return nullptr;
    // Neither source adds an empty template, so this catches a reference that has become empty
    // since the catalogue was built.
    if (!*item) {
        Log::Error(Format("{0} does not have a template set", id), this);
        return nullptr;
    }
    return (*item)->sceneObject();
}

} // namespace Tarn
