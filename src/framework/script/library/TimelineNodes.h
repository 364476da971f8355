#pragma once

// Script nodes on a timeline. A clip names one action node class and stores the values of its inputs; when the
// director reaches it, the clip runs the node's work directly, without a script or an execution. Inputs that take
// scene objects are not stored: the track's binding supplies a context, and the clip finds each object there under a
// slot id made from its own id and the input's name.

#include "engine/animation/Timeline.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/state/SceneContext.h"

namespace BrindleTools {

class BaseExecutionAction;
class BaseIEExecutionAction;
class BrindleScript;
class BrindleScriptNodeClipBase;
class IBrindleScriptNode;

/// The value of one input of a clip's node. Values of object types are bound from the scene, never stored.
class BrindleScriptNodeBehaviourParameterData {
    REFLECTED(BrindleScriptNodeBehaviourParameterData);

public:
    BrindleScriptNodeBehaviourParameterData() = default;
    BrindleScriptNodeBehaviourParameterData(std::string parameterName, const Type& parameterType);

    const std::string& parameterName() const { return _parameterName; }
    /// Reads the stored value again as that type.
    void AdoptType(const Type& parameterType);
    /// Null while the stored name is unknown.
    const Type* parameterType() const;
    /// A default value of the type when none is held, or one of another type; none for an object type.
    const Value& storedObject();
    void setStoredObject(Value value) { _storedObject = std::move(value); }

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    /// Whether the type is known, and is no object type.
    bool IsStoredAsJson() const;

    std::string _parameterName;
    std::string _typeString;
    std::string _storedObjectJson;
    mutable const Type* _parameterType = nullptr;
    Value _storedObject;
};

/// Between the values of clips and their stored text.
namespace BrindleScriptTimelineHelper {

/// The text of a save tree that holds the value under "stored_object_data"; empty for none.
std::string ParameterDataToString(const Value& value, const Type& type);
/// None for empty text, or text without the key.
Value ParameterDataToObject(std::string_view text, const Type& type);

} // namespace BrindleScriptTimelineHelper

/// What a node clip plays. It makes its node when the clip first plays, and keeps it.
class BrindleScriptNodeBehaviourBase : public PlayableBehaviour {
    REFLECTED(BrindleScriptNodeBehaviourBase, PlayableBehaviour);

public:
    static constexpr std::string_view debugHeader = "[BrindleScriptNodeBehaviour]:";

    /// Null while the type string names no registered type.
    const Type* internalNodeType() const;
    const std::string& internalNodeTypeString() const { return _internalNodeTypeString; }
    void setInternalNodeTypeString(std::string typeString);
    std::vector<BrindleScriptNodeBehaviourParameterData>& serializedParameterData() { return _serializedParameterData; }

    /// Gives it one record for each input of its node, in order, so that stored data may name only the values.
    void OnAfterDeserialize();

protected:
    virtual void OnBehaviourPlayInternal() = 0;
    /// The stored value of each input, in order.
    std::vector<Value> Arguments();

private:
    /// Runs the node; what that throws is logged, and the timeline goes on.
    void OnBehaviourPlay() override;

    std::string _internalNodeTypeString;
    std::vector<BrindleScriptNodeBehaviourParameterData> _serializedParameterData;
    mutable const Type* _internalNodeType = nullptr;
};

template <class TInternalNode>
class BrindleScriptNodeBehaviour : public BrindleScriptNodeBehaviourBase {
    REFLECTED_TEMPLATE(BrindleScriptNodeBehaviour, BrindleScriptNodeBehaviourBase) {}

public:
    /// Made on first use, when the type is known; throws `InvalidCast` when it is not a `TInternalNode`. It has no
    /// ports: only its work is used.
    TInternalNode* internalNode() {
        if (!_internalNode && internalNodeType()) {
            Own<Object> node = internalNodeType()->Create();
            if (!node.As<TInternalNode>())
                throw InvalidCast(Format("{0} is no {1}.", internalNodeTypeString(), TypeOf<TInternalNode>().name()));
            _internalNode = std::move(node);
        }
        return _internalNode.template As<TInternalNode>();
    }

private:
    Own<Object> _internalNode;
};

/// Runs `Execute` with no execution.
class ExecutionActionBehaviour final : public BrindleScriptNodeBehaviour<BaseExecutionAction> {
    REFLECTED(ExecutionActionBehaviour, BrindleScriptNodeBehaviour);

private:
    void OnBehaviourPlayInternal() override;
};

/// Runs `IEExecute` with no execution, as a routine of the game.
class IEExecutionActionBehaviour final : public BrindleScriptNodeBehaviour<BaseIEExecutionAction> {
    REFLECTED(IEExecutionActionBehaviour, BrindleScriptNodeBehaviour);

private:
    void OnBehaviourPlayInternal() override;
};

class BrindleScriptNodeMixerBehaviour final : public PlayableBehaviour {
    REFLECTED(BrindleScriptNodeMixerBehaviour, PlayableBehaviour);
};

/// A clip of a node track. Its id, made once, keys the slots of its object inputs.
class BrindleScriptNodeClipBase : public PlayableAsset {
    REFLECTED(BrindleScriptNodeClipBase, PlayableAsset);

public:
    BrindleScriptNodeClipBase();

    const std::string& id() const { return _id; }
    void ResetId();
    const Shared<SceneContext>& bindingContext() const { return _bindingContext; }
    void setBindingContext(Shared<SceneContext> bindingContext) { _bindingContext = std::move(bindingContext); }

    virtual std::vector<BrindleScriptNodeBehaviourParameterData>& serializedParameters() = 0;
    virtual BrindleScriptNodeBehaviourBase& behaviour() = 0;

protected:
    /// Fills the object inputs of `behaviour` from the binding context.
    void BindSceneObjects(BrindleScriptNodeBehaviourBase& behaviour);

private:
    std::string _id;
    Shared<SceneContext> _bindingContext;
};

template <class TBehaviour, class TInternalNode>
class BrindleScriptNodeClip : public BrindleScriptNodeClipBase {
    REFLECTED_TEMPLATE(BrindleScriptNodeClip, BrindleScriptNodeClipBase) {}

public:
    std::vector<BrindleScriptNodeBehaviourParameterData>& serializedParameters() override {
        return _behaviour->serializedParameterData();
    }
    TBehaviour& behaviour() override { return *_behaviour; }

    Own<PlayableBehaviour> CreatePlayable(SceneObject& /*owner*/) override {
        Own<TBehaviour> playable = CopyOf(*_behaviour);
        BindSceneObjects(*playable);
        return playable;
    }

protected:
    Own<TBehaviour> _behaviour = Make<TBehaviour>();
};

class ExecutionActionClip final : public BrindleScriptNodeClip<ExecutionActionBehaviour, BaseExecutionAction> {
    REFLECTED(ExecutionActionClip, BrindleScriptNodeClip);
};

class IEExecutionActionClip final : public BrindleScriptNodeClip<IEExecutionActionBehaviour, BaseIEExecutionAction> {
    REFLECTED(IEExecutionActionClip, BrindleScriptNodeClip);
};

/// Bound to a node track by a director: the context in which its clips find their objects.
class BrindleScriptNodeBinding final : public BWBehaviour {
    REFLECTED(BrindleScriptNodeBinding, BWBehaviour);

public:
    const Shared<SceneContext>& bindingContext() const { return _bindingContext; }
    void SetBindingContext(Shared<SceneContext> bindingContext) { _bindingContext = std::move(bindingContext); }

private:
    Shared<SceneContext> _bindingContext = MakeShared<SceneContext>();
};

/// A track of node clips, with one slot for each object input of each clip.
class BrindleScriptNodeTrack final : public TimelineTrack {
    REFLECTED(BrindleScriptNodeTrack, TimelineTrack);

public:
    /// Made from the clip's id, "_" and the input's name.
    static BTID GetId(const BrindleScriptNodeClipBase& clip, const BrindleScriptNodeBehaviourParameterData& parameter);
    static std::string GetDescription(const BrindleScriptNodeClipBase& clip,
                                      const BrindleScriptNodeBehaviourParameterData& parameter);

    const std::vector<SceneObjectSlot>& slots() const { return _slots; }
    /// Null when there is none.
    const SceneObjectSlot* GetObjectSlot(BTID id) const;
    const SceneObjectSlot* GetObjectSlot(int index) const;
    /// Gives each object input of each clip one slot, and clips that share an id new ones.
    void UpdateObjectSlots();

    /// Hands the binding's context to the clips, and names them after their nodes.
    Own<PlayableBehaviour> CreateTrackMixer(SceneObject& owner, int inputCount) override;

private:
    std::vector<SceneObjectSlot> _slots;
};

/// Work over a script and some of its nodes, for tools. Nothing in the game runs one.
class BrindleScriptProcessOperation : public Object {
    REFLECTED(BrindleScriptProcessOperation, Object);

public:
    virtual void ProcessScript(BrindleScript& script, const std::vector<Ref<IBrindleScriptNode>>& selectedNodes) = 0;
    virtual bool CanProcessScript(BrindleScript& /*script*/,
                                  const std::vector<Ref<IBrindleScriptNode>>& /*selectedNodes*/) {
        return true;
    }
};

} // namespace BrindleTools
