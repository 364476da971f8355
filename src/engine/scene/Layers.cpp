/*
 * Turns layer names into numbers and masks, for code and for content. Lookups by name or number go
 * through `FindLayer`, which tries the built-in layers before the "Layers" asset. `ReadLayerList`
 * checks that asset's numbers as it is read, and `ReadLayerMask` uses the lookup to turn names in
 * content into bits.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

/// The content's "Layers" asset.
class LayerList final : public Asset {
    REFLECTED(LayerList, Asset);

public:
    OrderedMap<std::string, int> layers;
};

namespace {

constexpr std::pair<std::string_view, int> kBuiltInLayers[] = {{"Default", 0}, {"UI", 5}};

/// The first layer that `matches(name, number)` picks.
template <class Matches>
std::pair<std::string_view, int> FindLayer(Matches matches) {
    // A built-in match wins and needs no asset: an entry that gives "UI" the number 7 changes
    // nothing for `Find("UI")`, which stays 5.
    for (const auto& [name, number] : kBuiltInLayers) {
        if (matches(name, number))
            return {name, number};
    }
    if (const LayerList* list = Assets::Load<LayerList>("Layers")) {
        for (const auto& [name, number] : list->layers) {
            if (matches(name, number))
                return {name, number};
        }
    }
    return {"", -1};
}

void ReadLayerList(LayerList& list, const Json& json, FieldReader& reader) {
    reader.ReadFields(json, list);
    for (const auto& [name, number] : list.layers) {
        // Numbers are bit positions in a 32-bit mask, so 31 passes and 32 fails.
        if (number < 0 || number >= Layers::kCount)
            reader.Fail(Format("The layer \"{0}\" needs a number from 0 to {1}.", name, Layers::kCount - 1));
    }
}

void ReadLayerMask(LayerMask& mask, const Json& json, FieldReader& reader) {
    if (json.isObject()) {
        reader.ReadFields(json, Instance::Of(mask));
    } else if (json == Json("Everything")) {
        mask = LayerMask::Everything();
    } else {
        // Starts from no layers, so an empty list means none. ["Default", "UI"] gives 1 | 32,
        // which is 33.
        mask = {};
        for (const std::string& name : reader.ReadAs<std::vector<std::string>>(json)) {
            const int layer = Layers::Find(name);
            if (layer < 0) {
                RepeatFaultOf("Layers");
                reader.Fail(Format("There is no layer \"{0}\".", name));
            }
            mask = mask | LayerMask::Of(layer);
        }
    }
}

} // namespace

DESCRIBE(LayerList) {
    type.Attribute(ShortForm(&ReadLayerList)).PublicField("layers", &LayerList::layers);
}

DESCRIBE_VALUE(LayerMask) {
    type.Attribute(ShortForm(&ReadLayerMask)).PublicField("bits", &LayerMask::bits);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // `Find` answers -1 for an unknown name, and `Of(-1)` has no bits.
    for (const std::string_view name : names)
        mask = mask | Of(Layers::Find(name));
    return mask;
}

int Layers::Find(std::string_view name) {
    return FindLayer([name](std::string_view candidate, int) { return candidate == name; }).second;
}

std::string Layers::NameOf(int layer) {
    // Copied, since the view may point into the asset. A number without a name gives an empty
    // string.
    return std::string(FindLayer([layer](std::string_view, int number) { return number == layer; }).first);
}

} // namespace Engine
