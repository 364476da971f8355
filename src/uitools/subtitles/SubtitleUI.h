#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace BrindleTools {
class LoadedDialogueLine;
class ObjectPool;
class Subtitle;
} // namespace BrindleTools

namespace BT::Packages::UITools::Dialogue {

/// Stacks subtitle bars upwards. A bar that has a `SmoothAdjustUI` glides after an invisible stand-in in the stack.
class SubtitleUI final : public Component {
    REFLECTED(SubtitleUI, Component);

public:
    static constexpr std::string_view debugHeader = "[BarSubtitleUI]:";

    bool areSubtitlesShowing() const { return !_activeSubtitles.empty(); }

    /// The bar keeps its place until it is hidden here. Empty, with an error, when there is no template.
    Ref<Subtitle> ShowSubtitle(const LoadedDialogueLine& line);
    Ref<Subtitle> ShowSubtitle(std::string speakerName, std::string_view text, Color color);
    /// It leaves the stack at once, and goes back to its pool when it has had time to fade.
    void HideSubtitle(Ref<Subtitle> subtitle);
    void HideAll();
    /// These only deactivate and activate the bars.
    void HideAllTemporary() { SetAllActive(false); }
    void RestoreAll() { SetAllActive(true); }

    /// A line for trying a layout out.
    void ShowDummySubtitle();

private:
    struct Bar {
        Ref<Subtitle> subtitle;
        /// What holds its place in the stack: its stand-in, or its own rectangle.
        Ref<RectTransform> place;
        bool hasStandIn = false;
    };

    void Awake();
    void Update();
    void OnDestroy();
    Own<ObjectPool> CreatePool(const Ref<SceneObject>& original) const;
    void AddToStack(Subtitle& subtitle);
    float NextHeight() const;
    void Release(const Bar& bar);
    void SetAllActive(bool active);
    Routine IEShowDummySubtitle();

    Ref<SceneObject> _subtitleTemplate;
    Ref<SceneObject> _dummySubtitleTemplate;
    /// Of the lowest bar, in canvas units.
    float _initialHeight = 16;
    int _poolSize = 10;
    Ref<Transform> _subtitleParent;

    /// The oldest first.
    std::vector<Bar> _activeSubtitles;
    Own<ObjectPool> _dummySubtitlePool;
    Own<ObjectPool> _subtitlePool;
};

} // namespace BT::Packages::UITools::Dialogue
