#pragma once

#include "audio/content/AudioAsset.h"

namespace Murmel {

enum class PickerInputType { Int, Float };

/// An asset for a range of inputs. The upper bound belongs to it only if no other item starts there.
struct PickerItem {
    REFLECTED(PickerItem);

    Ref<AudioAsset> asset;
    float floatMin = 0;
    float floatMax = 0;
    int intMin = 0;
    int intMax = 0;
};

/// Chooses an asset by a number. It cannot be played itself: play what it picks.
class AudioPicker final : public AudioAsset, public ISoundBankable {
    REFLECTED(AudioPicker, AudioAsset, ISoundBankable);

public:
    PickerInputType inputType = PickerInputType::Int;
    Ref<AudioAsset> defaultAsset;
    /// Whether an input beyond all ranges picks the outermost item.
    bool clampInput = false;
    std::vector<PickerItem> items;

    AudioAsset* Pick(int input) const;
    AudioAsset* Pick(float input) const;

private:
    std::vector<Ref<AudioAsset>> parts() const override;

    /// Warns when it does not.
    bool Accepts(PickerInputType type, std::string_view typeName) const;
    template <class T>
    AudioAsset* PickBy(T input, T PickerItem::* min, T PickerItem::* max) const;
};

} // namespace Murmel
