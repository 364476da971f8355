/*
 * Runs script nodes from timeline clips and keeps their inputs in stored form. On load, a
 * behaviour matches its stored records to the inputs of its node type and turns their text back
 * into values. For play, the track's mixer hands the scene context to the clips, a clip copies its
 * behaviour and fills the object inputs from that context, and the behaviour passes all values by
 * position to the node. Records, slots and bindings meet through ids hashed from clip id and input
 * name, so these must agree wherever they are made.
 */
#include "framework/script/library/TimelineNodes.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/ReflectionHelper.h"
#include "framework/core/SerializableId.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/state/GameData.h"

#include <unordered_set>

namespace BrindleTools {
namespace {

// Shared by writing and reading. Text saved under another key reads as no value, and the input
// then falls back to a default.
constexpr std::string_view kStoredObjectKey = "stored_object_data";

// Splits the inputs in two: Ref types are bound from the scene and get a slot, other known types
// are stored as text.
bool IsEngineObjectType(const Type& type) {
    return type.kind() == TypeKind::Ref;
}

} // namespace

// The live value and the resolved type are not among the fields. The value has to be turned into
// text before saving, and both are rebuilt after loading.
DESCRIBE(BrindleScriptNodeBehaviourParameterData) {
    type.Field("_parameterName", &BrindleScriptNodeBehaviourParameterData::_parameterName)
        .Field("_typeString", &BrindleScriptNodeBehaviourParameterData::_typeString)
        .Field("_storedObjectJson", &BrindleScriptNodeBehaviourParameterData::_storedObjectJson);
}

BrindleScriptNodeBehaviourParameterData::BrindleScriptNodeBehaviourParameterData(std::string parameterName,
                                                                                 const Type& parameterType)
    : _parameterName(std::move(parameterName)),
      _typeString(TypeIdentifiers::GetStringForType(parameterType)),
      _parameterType(&parameterType) {}

// Works from the stored text, not from the value currently held. Text that does not yield the new
// type leaves no value, and storedObject() then makes a default one.
void BrindleScriptNodeBehaviourParameterData::AdoptType(const Type& parameterType) {
    _typeString = TypeIdentifiers::GetStringForType(parameterType);
    OnAfterDeserialize();
}

// Looked up on first use and kept. A failed lookup is not remembered, so a type registered later
// is still found.
const Type* BrindleScriptNodeBehaviourParameterData::parameterType() const {
    if (!_parameterType && !_typeString.empty())
        _parameterType = TypeIdentifiers::GetType(_typeString);
    return _parameterType;
}

const Value& BrindleScriptNodeBehaviourParameterData::storedObject() {
    const Type* type = parameterType();
    // For a known type that is no object type, the caller gets a value of exactly that type, so a
    // node never receives a leftover of a former one. An object input may stay empty until it is
    // bound.
    if (_storedObject.IsNull()) {
        if (type && !IsEngineObjectType(*type))
            _storedObject = ReflectionHelper::CreateObjectFromType(*type);
    } else if (type && !IsEngineObjectType(*type) && _storedObject.type() != type) {
        _storedObject = ReflectionHelper::CreateObjectFromType(*type);
    }
    return _storedObject;
}

bool BrindleScriptNodeBehaviourParameterData::IsStoredAsJson() const {
    const Type* type = parameterType();
    return type && !IsEngineObjectType(*type);
}

void BrindleScriptNodeBehaviourParameterData::OnBeforeSerialize() {
    // Going through storedObject() means that an input nobody has set is saved with its default
    // value. For object types and unknown types the text stays as it was.
    if (IsStoredAsJson())
        _storedObjectJson = BrindleScriptTimelineHelper::ParameterDataToString(storedObject(), *parameterType());
}

void BrindleScriptNodeBehaviourParameterData::OnAfterDeserialize() {
    // The type string may just have been loaded or replaced, so the kept type must go before
    // IsStoredAsJson() asks for it again.
    _parameterType = nullptr;
    if (IsStoredAsJson())
        _storedObject = BrindleScriptTimelineHelper::ParameterDataToObject(_storedObjectJson, *parameterType());
}

namespace BrindleScriptTimelineHelper {

std::string ParameterDataToString(const Value& value, const Type&) {
    if (value.IsNull())
        return {};
    const Shared<GameData> data = GameData::Claim();
    data->AddData(value, std::string(kStoredObjectKey));
    // A failed serialization gives empty text, which ParameterDataToObject reads back as no value.
    return data->TrySerialize().value_or("");
}

Value ParameterDataToObject(std::string_view text, const Type& type) {
    if (text.empty())
        return {};
    const Shared<GameData> data = GameData::Claim(text);
    Value value;
    if (!data->TryGetData(value, type, std::string(kStoredObjectKey)))
        return {};
    return value;
}

} // namespace BrindleScriptTimelineHelper

DESCRIBE(BrindleScriptNodeBehaviourBase) {
    type.Field("_internalNodeTypeString", &BrindleScriptNodeBehaviourBase::_internalNodeTypeString)
        .Field("_serializedParameterData", &BrindleScriptNodeBehaviourBase::_serializedParameterData);
}

const Type* BrindleScriptNodeBehaviourBase::internalNodeType() const {
    if (!_internalNodeType && !_internalNodeTypeString.empty())
        _internalNodeType = TypeIdentifiers::GetType(_internalNodeTypeString);
    return _internalNodeType;
}

void BrindleScriptNodeBehaviourBase::setInternalNodeTypeString(std::string typeString) {
    _internalNodeTypeString = std::move(typeString);
    // Without this, internalNodeType() would go on returning the type of the former string.
    _internalNodeType = nullptr;
}

// Rebuilds the records from the node type, so that they follow its present inputs and not those at
// the time of saving. If the type is unknown, abstract or no node, the loaded records are left as
// they are.
void BrindleScriptNodeBehaviourBase::OnAfterDeserialize() {
    _internalNodeType = nullptr;
    const Type* type = internalNodeType();
    if (!type || !type->IsA<InternalNode>() || type->isAbstract())
        return;
    // A throwaway node, made only to ask for its input types and names. It has to live to the end
    // of the method, as the names are views.
    const Own<Object> made = type->Create();
    const auto* node = made.As<InternalNode>();
    const InternalNode::Types inputs = node->GetDataInputPortTypes();
    const std::vector<std::string_view>& names = node->parameterNames();
    // Also keeps the unsigned subtraction below from wrapping round.
    if (names.size() < inputs.size())
        return;
    std::vector<BrindleScriptNodeBehaviourParameterData> records;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Data inputs are the last entries in the name list, so they are counted from its end.
        // With three names and two inputs, input 0 takes names[1] and input 1 takes names[2].
        const std::string_view name = names[names.size() - inputs.size() + i];
        const auto stored = std::ranges::find(_serializedParameterData, name, [](const auto& record) {
            return std::string_view(record.parameterName());
        });
        if (stored == _serializedParameterData.end()) {
            records.emplace_back(std::string(name), *inputs[i]);
            continue;
        }
        records.push_back(std::move(*stored));
        // A record stored with only a name and a value has no type yet, so it differs here and its
        // text is read now, with the input's type. The same happens when the type of an input has
        // changed.
        if (records.back().parameterType() != inputs[i])
            records.back().AdoptType(*inputs[i]);
    }
    // The new list has the order of the inputs, which Arguments() relies on. Records whose name
    // matches no input are dropped.
    _serializedParameterData = std::move(records);
}

std::vector<Value> BrindleScriptNodeBehaviourBase::Arguments() {
    std::vector<Value> arguments;
    arguments.reserve(_serializedParameterData.size());
    for (BrindleScriptNodeBehaviourParameterData& parameter : _serializedParameterData)
        arguments.push_back(parameter.storedObject());
    return arguments;
}

void BrindleScriptNodeBehaviourBase::OnBehaviourPlay() {
    if (!Platform::isPlaying())
        return;
    try {
        OnBehaviourPlayInternal();
    } catch (const std::exception& exception) {
        Log::Error(Format("{0} Caught exception while trying to execute a Brindle Script Node Behaviour of type {1} in "
                          "a timeline. Exception \"{2}\" \n",
                          debugHeader, _internalNodeTypeString, exception.what()));
        try {
            // Does nothing when the exception carries no nested one. Only one level is unpacked.
            std::rethrow_if_nested(exception);
        } catch (const std::exception& inner) {
            Log::Error(Format("{0} Inner Exception: \"{1}\"\n.", debugHeader, inner.what()));
        }
    }
}

DESCRIBE(ExecutionActionBehaviour) {}

void ExecutionActionBehaviour::OnBehaviourPlayInternal() {
    // The node is null when its type cannot be resolved, and the clip then does nothing. A node of
    // the wrong kind throws instead, and OnBehaviourPlay logs that.
    if (BaseExecutionAction* node = internalNode())
        node->Invoke(Arguments());
}

DESCRIBE(IEExecutionActionBehaviour) {}

void IEExecutionActionBehaviour::OnBehaviourPlayInternal() {
    BaseIEExecutionAction* node = internalNode();
    if (!node) {
        Log::Error("Internal node is null???");
        return;
    }
    // The routine runs on by itself, so the timeline does not wait for the node to finish.
    AsyncHelper::StartBWCoroutine(node->Invoke(Arguments()), CoroutineType::Gameplay);
}

DESCRIBE(BrindleScriptNodeMixerBehaviour) {}

DESCRIBE(BrindleScriptNodeClipBase) {
    type.Field("_id", &BrindleScriptNodeClipBase::_id);
}

// Loading replaces this id with the stored one. A clip that is a copy of another can therefore
// carry the same id, which UpdateObjectSlots() sorts out.
BrindleScriptNodeClipBase::BrindleScriptNodeClipBase() : _id(UniqueIdHelper::GenerateUniqueStringId()) {}

void BrindleScriptNodeClipBase::ResetId() {
    _id = UniqueIdHelper::GenerateUniqueStringId();
}

// Works on the copy made for playing, so the scene objects never end up in the clip's own
// behaviour. The track's CreateTrackMixer must have set the context before, or the inputs come out
// empty.
void BrindleScriptNodeClipBase::BindSceneObjects(BrindleScriptNodeBehaviourBase& behaviour) {
    if (!Platform::isPlaying())
        return;
    for (BrindleScriptNodeBehaviourParameterData& parameter : behaviour.serializedParameterData()) {
        const Type* type = parameter.parameterType();
        if (!type || !IsEngineObjectType(*type))
            continue;
        // Without a context, as without a binding in it, the input is empty.
        SceneContextObject* bound =
            _bindingContext ? _bindingContext->GetContextFor(BrindleScriptNodeTrack::GetId(*this, parameter)) : nullptr;
        parameter.setStoredObject(bound ? Value(bound->obj) : Value());
    }
}

DESCRIBE(ExecutionActionClip) {
    type.Field("_behaviour", &ExecutionActionClip::_behaviour);
}

DESCRIBE(IEExecutionActionClip) {
    type.Field("_behaviour", &IEExecutionActionClip::_behaviour);
}

DESCRIBE(BrindleScriptNodeBinding) {
    type.Field("_bindingContext", &BrindleScriptNodeBinding::_bindingContext);
}

DESCRIBE(BrindleScriptNodeTrack) {
    type.Attribute(TrackBinding{&TypeOf<BrindleScriptNodeBinding>()})
        .Attribute(TrackClips{&TypeOf<ExecutionActionClip>()})
        .Field("_slots", &BrindleScriptNodeTrack::_slots);
}

// Clip id "ab" and input "target" give the hash of "ab_target". Renaming an input or resetting the
// clip's id thus leads to a different slot, and an object bound under the old id is no longer
// found.
BTID BrindleScriptNodeTrack::GetId(const BrindleScriptNodeClipBase& clip,
                                   const BrindleScriptNodeBehaviourParameterData& parameter) {
    return BTID::FromHashString(clip.id() + "_" + parameter.parameterName());
}

std::string BrindleScriptNodeTrack::GetDescription(const BrindleScriptNodeClipBase& clip,
                                                   const BrindleScriptNodeBehaviourParameterData& parameter) {
    const Type* type = parameter.parameterType();
    return Format("{0} - {1} - {2}", parameter.parameterName(), type ? type->name() : "", clip.id());
}

// The pointer leads into the track's list and is good only until UpdateObjectSlots() replaces it.
const SceneObjectSlot* BrindleScriptNodeTrack::GetObjectSlot(BTID id) const {
    const auto found = std::ranges::find(_slots, id, &SceneObjectSlot::id);
    return found == _slots.end() ? nullptr : &*found;
}

const SceneObjectSlot* BrindleScriptNodeTrack::GetObjectSlot(int index) const {
    return index < 0 || index >= std::ssize(_slots) ? nullptr : &_slots[index];
}

// Builds a new list beside the old one, so that known slots can still be looked up while it grows.
// Slots whose clip or input is gone are not carried over.
void BrindleScriptNodeTrack::UpdateObjectSlots() {
    std::vector<SceneObjectSlot> slots;
    std::unordered_set<std::string> clipIds;
    for (TimelineClip& timelineClip : clips()) {
        auto* clip = dynamic_cast<BrindleScriptNodeClipBase*>(timelineClip.asset.Get());
        if (!clip)
            continue;
        // The first clip with an id keeps it, and with it its slots; later ones get a new id. This
        // must come before GetId() below, or two clips would share a slot.
        if (clipIds.contains(clip->id()))
            clip->ResetId();
        clipIds.insert(clip->id());
        for (BrindleScriptNodeBehaviourParameterData& parameter : clip->serializedParameters()) {
            const Type* type = parameter.parameterType();
            if (!type || !IsEngineObjectType(*type))
                continue;
            const BTID id = GetId(*clip, parameter);
            if (const SceneObjectSlot* known = GetObjectSlot(id)) {
                // Only name and type are refreshed; whatever else the slot holds, such as its tag,
                // is kept.
                SceneObjectSlot slot = *known;
                slot.setName(parameter.parameterName());
                slot.setObjectType(*type);
                slots.push_back(std::move(slot));
            } else {
                slots.emplace_back(id, parameter.parameterName(), *type, GetDescription(*clip, parameter));
                slots.back().setTag({});
            }
        }
    }
    _slots = std::move(slots);
}

Own<PlayableBehaviour> BrindleScriptNodeTrack::CreateTrackMixer(SceneObject& owner, int /*inputCount*/) {
    const auto* director = owner.GetComponent<PlayableDirector>();
    auto* binding = director ? dynamic_cast<BrindleScriptNodeBinding*>(director->GetBinding(*this)) : nullptr;
    for (TimelineClip& timelineClip : clips()) {
        auto* clip = dynamic_cast<BrindleScriptNodeClipBase*>(timelineClip.asset.Get());
        if (!clip)
            continue;
        // Without a director or a binding the clips keep the context they already have. They are
        // still named below.
        if (binding)
            clip->setBindingContext(binding->bindingContext());
        const Type* nodeType = clip->behaviour().internalNodeType();
        // Falls back to the name of the clip class when the node type cannot be resolved.
        timelineClip.displayName =
            nodeType ? std::string(nodeType->name())
                     : std::string(dynamic_cast<IEExecutionActionClip*>(clip) ? "IEExecutionActionClip"
                                                                              : "ExecutionActionClip");
    }
    return Make<BrindleScriptNodeMixerBehaviour>();
}

DESCRIBE(BrindleScriptProcessOperation) {}

} // namespace BrindleTools
