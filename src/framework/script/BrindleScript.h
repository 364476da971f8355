#pragma once

#include "framework/core/ContextualGraph.h"
#include "framework/state/SceneContext.h"

namespace BrindleTools {

class CompleteNode;
class DataInputPortBase;
class StartNode;

/// A graph of script nodes, with an exit and with a slot for each unconnected input that takes an engine object.
class BrindleScriptGraph : public ContextualGraph {
    REFLECTED(BrindleScriptGraph, ContextualGraph);

public:
    /// Unless one was chosen, the second of three or more nodes. Null when there is none.
    IGraphNode* exitNode();
    void setExitNode(IGraphNode* node);

    const std::vector<SceneObjectSlot>& objectSlots() const { return _objectSlots; }
    int objectSlotCount() const { return static_cast<int>(_objectSlots.size()); }
    /// Each is null when there is none.
    const SceneObjectSlot* GetObjectSlot(int i) const;
    const SceneObjectSlot* GetObjectSlot(BTID id) const;

    void UpdateSceneContext() override;
    void UpdateObjectSlots() override;
    const Type& nodeType() const override;

    /// Offers the graph a start and a complete node.
    void Initialize() override;
    /// Each only logs an error: the game does not edit scripts.
    void AddNode(Shared<IGraphNode> node) override;
    void RemoveNode(IGraphNode& node) override;

protected:
    void OnAfterDeserializeInternal() override { DeserializeImmediately(false); }

private:
    void SettleExitId();
    SceneObjectSlot SlotFor(const DataInputPortBase& port) const;

    std::vector<SceneObjectSlot> _objectSlots;
    std::string _exitId;
    BTID _exitNid = BTID::invalid;
    Ref<IGraphNode> _exitNode;
};

/// A script, which any number of executions may run at once. docs/content/SCRIPTS.md has its short form.
class BrindleScript final : public BrindleScriptGraph {
    REFLECTED(BrindleScript, BrindleScriptGraph);

public:
    /// The behaviour of the entry or exit node; null when it is of another class.
    StartNode* GetStartNode();
    CompleteNode* GetCompleteNode();

    /// Stored, but nothing acts on it.
    bool allowSimultaneousCalls() const { return _allowSimultaneousCalls; }
    /// A text copy of the script, for tools.
    const std::string& cachedTranscript() const { return _cachedTranscript; }
    void UpdateTranscript(std::string manuscript) { _cachedTranscript = std::move(manuscript); }

private:
    /// Stops its executions.
    void OnDisable() override;

    bool _allowSimultaneousCalls = true;
    std::string _cachedTranscript;
};

} // namespace BrindleTools
