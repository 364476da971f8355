#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "game/world/core/WorldInteractableTargetMatch.h"

namespace Engine {
class Sprite;
class Tile;
} // namespace Engine

namespace Tarn {

class BaseWorldItemData;
class WorldInteractable;

/// One category of the toolbar.
struct DraggableUIItemGroup {
    REFLECTED(DraggableUIItemGroup);

    std::vector<Ref<BaseWorldItemData>> worldItems;
    Ref<Sprite> uiGroupIcon;
    std::string categoryNameId;

    /// Whether any of its entries is.
    bool IsCategoryUnlocked() const;
};

/// The toolbar's categories, the catalogue of all kinds of item, and how desire paths behave.
class WorldManagerConfig final : public Asset {
    REFLECTED(WorldManagerConfig, Asset);

public:
    using Catalogue = OrderedMap<std::string, Ref<WorldInteractable>>;

    Ref<SceneObject> buildingFootprintTemplate;
    /// How much of its queue a destroyed factory may drop.
    WorldInteractableLimit oreLimitOnFactoryDestroy;

    Ref<Tile> pathTile;
    /// A path shows above the first count, and is opaque from the second on.
    int minTraversalCountBeforePathAppears = 0;
    int maxTraversalCount = 0;
    bool desirePathsDecay = false;
    /// The seconds between two steps of decay, and what each takes off every count.
    float desirePathDecayTickRate = 0;
    int desirePathDecayAmount = 0;
    /// Whether the cells of a path get its grid tag.
    bool quimblesPreferPaths = false;

    const std::vector<DraggableUIItemGroup>& itemGroups() const { return _itemGroups; }
    /// The templates by their `nameId`. It is put together once.
    const Catalogue& GetAllWorldInteractableTemplates();
    /// Empty for an unknown kind.
    Ref<SceneObject> GetTemplateFromId(std::string_view id);

private:
    void AddToolbarTemplates(Catalogue& catalogue) const;
    void AddOtherTemplates(Catalogue& catalogue) const;

    std::vector<DraggableUIItemGroup> _itemGroups;
    std::vector<Ref<SceneObject>> _otherWorldInteractableTemplates;
    std::optional<Catalogue> _cachedWorldInteractableTemplates;
};

} // namespace Tarn
