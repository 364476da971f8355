#pragma once

#include "framework/core/SerializableGraph.h"
#include "framework/state/ProgressMapNodeObject.h"
#include "framework/state/SceneContext.h"

namespace Engine {
class FieldReader;
}

namespace BrindleTools {

/// A graph of progress states. It is loaded with its asset, and cannot be edited while the game runs.
class ProgressMapGraph : public SerializableGraph {
    REFLECTED(ProgressMapGraph, SerializableGraph);

public:
    /// In node order.
    std::vector<Ref<IProgressMapNode>> states() const;
    /// Null, with a warning, when there is none.
    IProgressMapNode* GetState(BTID stateId) const { return dynamic_cast<IProgressMapNode*>(GetNode(stateId)); }

    const Type& nodeType() const override { return TypeOf<IProgressMapNode>(); }
    /// Offers a new map its entry node.
    void Initialize() override;
    /// These two only log an error.
    void AddNode(Shared<IGraphNode> node) override;
    void RemoveNode(IGraphNode& node) override;

protected:
    void OnAfterDeserializeInternal() override { DeserializeImmediately(false); }

private:
    /// For authoring tools.
    std::vector<SceneObjectSlot> _objectSlots;
};

/// One line of the story: named states, and which may follow which. The progress manager knows where a game stands.
class ProgressMap final : public ProgressMapGraph {
    REFLECTED(ProgressMap, ProgressMapGraph);

public:
    /// For short forms: the id of the first state of that name. A content error when there is none.
    BTID ReadStateId(std::string_view stateName, FieldReader& reader) const;
};

} // namespace BrindleTools
