#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class Quimble;
class WorldInteractable;
class WorldStructureFactory;

/// What the readouts of how full a structure is have in common: they stand out when it is nearly full.
class CapacityReadout : public Component {
    REFLECTED(CapacityReadout, Component);

protected:
    void ShowFullText();
    /// Answers the colour that goes with that much, of 0..1.
    Color Emphasize(float fullness);

    Color _frontNormalColor;

private:
    float _emphasizedScale = 1.3F;
    float _normalizedThreshold = 0.95F;
    Color _frontOverThresholdColor;
    Ref<Transform> _objectToScaleForEmphasis;
    Ref<SceneObject> _fullIndicator;
    TextLocalizationReference _fullText;
    Ref<Text> _text;
};

/// A bar for a factory's queue of ore, while there is any.
class OreCapacityUI final : public CapacityReadout {
    REFLECTED(OreCapacityUI, CapacityReadout);

public:
    void Setup(WorldStructureFactory& factory);

private:
    void OnDestroy();

    void Refresh();

    Ref<UIImage> _fillFront;
    bool _changeColorOverThreshold = false;

    Ref<WorldStructureFactory> _factory;
};

/// A mark for each place in a structure, while any is taken.
class StructureCapacityUI final : public CapacityReadout {
    REFLECTED(StructureCapacityUI, CapacityReadout);

public:
    /// It shows from the next change on.
    void Setup(WorldInteractable& structure);
    int GetClaimedCount() const;
    /// Those that have arrived.
    int GetActiveCount() const;

private:
    void OnDestroy();

    void OnMembersChanged(Quimble& /*member*/) { Refresh(); }
    void Refresh();

    /// The template of a mark, which has an image.
    Ref<SceneObject> _unit;
    Ref<Transform> _unitParent;

    std::vector<Ref<UIImage>> _totalUnits;
    Ref<WorldInteractable> _worldInteractable;
};

} // namespace Tarn
