/*
 * Maps a number to an asset by the ranges of its items. Both forms of Pick run the same search,
 * each over its own pair of bounds, and the first item in the list that fits wins. The default
 * asset answers when the kind of input is wrong or nothing fits.
 */
#include "audio/content/AudioPicker.h"

namespace Murmel {

DESCRIBE_ENUM(PickerInputType, Int, Float);

DESCRIBE(PickerItem) {
    type.PublicField("asset", &PickerItem::asset);
    type.PublicField("floatMin", &PickerItem::floatMin).PublicField("floatMax", &PickerItem::floatMax);
    type.PublicField("intMin", &PickerItem::intMin).PublicField("intMax", &PickerItem::intMax);
}

DESCRIBE(AudioPicker) {
    type.PublicField("inputType", &AudioPicker::inputType).PublicField("defaultAsset", &AudioPicker::defaultAsset);
    type.PublicField("clampInput", &AudioPicker::clampInput).PublicField("items", &AudioPicker::items);
}

AudioAsset* AudioPicker::Pick(int input) const {
    return Accepts(PickerInputType::Int, "int") ? PickBy(input, &PickerItem::intMin, &PickerItem::intMax)
                                                : defaultAsset.Get();
}

AudioAsset* AudioPicker::Pick(float input) const {
    return Accepts(PickerInputType::Float, "float") ? PickBy(input, &PickerItem::floatMin, &PickerItem::floatMax)
                                                    : defaultAsset.Get();
}

std::vector<Ref<AudioAsset>> AudioPicker::parts() const {
    std::vector<Ref<AudioAsset>> assets;
    std::ranges::transform(items, std::back_inserter(assets), &PickerItem::asset);
    return assets;
}

bool AudioPicker::Accepts(PickerInputType type, std::string_view typeName) const {
    if (type != inputType) {
        Log::Warning(
            Format("{0} is trying pick with an {1} input, but it only accepts {2}!", name(), typeName, inputType),
            this);
    }
    return type == inputType;
}

template <class T>
AudioAsset* AudioPicker::PickBy(T input, T PickerItem::* min, T PickerItem::* max) const {
    // The searches for the lowest and highest bound below need at least one item to point at.
    if (items.empty())
        return defaultAsset.Get();
    const T lowest = *std::ranges::min_element(items, {}, min).*min;
    const T highest = *std::ranges::max_element(items, {}, max).*max;

    for (const PickerItem& item : items) {
        const auto startsAtInput = [&](const PickerItem& other) { return &other != &item && other.*min == input; };
        const bool isInside = item.*min <= input && input < item.*max;
        // With items 0 to 5 and 5 to 10, an input of 5 picks the second, and 10 still picks it
        // since nothing starts there. The item itself is not counted, so one from 5 to 5 can be
        // picked by 5.
        const bool isAtEnd = input == item.*max && std::ranges::none_of(items, startsAtInput);
        const bool isBelow = input < lowest && item.*min == lowest;
        // The two kinds differ only at the highest bound. With clamping and items 0 to 10 and 10
        // to 10 in that order, 10 picks the second as an integer but the first as a float.
        const bool isAbove = (std::integral<T> ? input > highest : input >= highest) && item.*max == highest;
        if (isInside || isAtEnd || (clampInput && (isBelow || isAbove)))
            return item.asset.Get();
    }
    // Clamping does not fill gaps: with items 0 to 2 and 5 to 8, an input of 3 ends here.
    return defaultAsset.Get();
}

} // namespace Murmel
