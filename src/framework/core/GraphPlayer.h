#pragma once

#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

class SceneContext;
class SerializableGraph;

/// What a graph player has, whatever it plays.
class GraphPlayerBase : public BWBehaviour {
    REFLECTED(GraphPlayerBase, BWBehaviour);

public:
    GraphPlayerBase();

    /// Binds the graph's object slots to objects of this scene. Empty once the player is destroyed.
    const Shared<SceneContext>& sceneContext() const { return _sceneContext; }

    /// For authoring tools: while the game runs it does nothing.
    void Validate();

protected:
    virtual void DeserializeOnAwake() {}
    virtual void BWAwakeInternal() {}
    virtual void BWOnDestroy();
    virtual void ValidateInternal() {}

    Shared<SceneContext> _sceneContext;

private:
    void BWAwake();
};

/// Plays one graph asset in the scene where it sits. All players of an asset share its nodes.
template <class TAsset, class TGraph>
class GraphPlayer : public GraphPlayerBase {
    REFLECTED_TEMPLATE(GraphPlayer, GraphPlayerBase) {
        static_assert(std::is_base_of_v<TGraph, TAsset> && std::is_base_of_v<SerializableGraph, TGraph>);
        type.Field("_asset", &GraphPlayer::_asset).Formerly("script");
    }

public:
    Ref<TAsset> asset() const { return _asset; }

protected:
    void BWOnDestroy() override {
        GraphPlayerBase::BWOnDestroy();
        _asset = nullptr;
    }

    Ref<TAsset> _asset;
};

} // namespace BrindleTools
