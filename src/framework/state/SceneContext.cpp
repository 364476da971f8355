/*
 * Binds slots to objects by id, and finds the binding for an id through layered contexts. A plain
 * context keeps an ordered list, which SyncCallingPattern shapes after the slots, and a look-up
 * map that is built from the list on demand. A compound has a stack of shared contexts instead and
 * asks them in turn. Types are pointers in memory and strings in the stored form, and the
 * serialization hooks convert between the two.
 */
#include "framework/state/SceneContext.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/core/TypeIdentifiers.h"

#include <algorithm>

namespace BrindleTools {
namespace {

// The result is not null: an empty string, or one for which no type is found, gives Object. The
// objectType accessors rely on this, as they dereference the pointer unchecked.
const Type* ResolveObjectType(std::string_view typeString) {
    const Type* type = typeString.empty() ? nullptr : TypeIdentifiers::GetType(typeString);
    return type ? type : &TypeOf<Object>();
}

} // namespace

DESCRIBE(SceneObjectSlot) {
    type.Field("_engineObject", &SceneObjectSlot::_engineObject)
        .Field("_id", &SceneObjectSlot::_id)
        .Field("_nid", &SceneObjectSlot::_nid)
        .Field("_name", &SceneObjectSlot::_name)
        .Field("_tag", &SceneObjectSlot::_tag)
        .Field("_typeString", &SceneObjectSlot::_typeString);
}

// The id goes straight into _nid, and _id stays empty, as it is for the older text form.
SceneObjectSlot::SceneObjectSlot(BTID id, std::string name, const Type& objectType, std::string tag)
    : _nid(id),
      _name(std::move(name)),
      _tag(std::move(tag)),
      _typeString(TypeIdentifiers::GetStringForType(objectType)),
      _objectType(&objectType) {}

void SceneObjectSlot::OnBeforeSerialize() {
    _typeString = TypeIdentifiers::GetStringForType(*_objectType);
}

void SceneObjectSlot::OnAfterDeserialize() {
    _objectType = ResolveObjectType(_typeString);
}

DESCRIBE(SceneContextObject) {
    type.Field("_id", &SceneContextObject::_id)
        .Field("_nid", &SceneContextObject::_nid)
        .Field("_name", &SceneContextObject::_name)
        .Field("_typeString", &SceneContextObject::_typeString)
        .Field("_tag", &SceneContextObject::_tag)
        .PublicField("obj", &SceneContextObject::obj);
}

SceneContextObject::SceneContextObject(const SceneObjectSlot& slot)
    : _nid(slot.id()), _name(slot.name()), _tag(slot.tag()), _objectType(&slot.objectType()) {}

// Takes other.id() and not other._nid, so that an id still in its text form is converted on the
// way. _typeString is left out because OnBeforeSerialize writes it anew from the type. Both copies
// refer to the same bound object.
SceneContextObject::SceneContextObject(const SceneContextObject& other)
    : Object(),
      obj(other.obj),
      _nid(other.id()),
      _name(other._name),
      _tag(other._tag),
      _objectType(other._objectType) {}

void SceneContextObject::OnBeforeSerialize() {
    _typeString = TypeIdentifiers::GetStringForType(*_objectType);
}

void SceneContextObject::OnAfterDeserialize() {
    _objectType = ResolveObjectType(_typeString);
}

DESCRIBE(SceneContext) {
    type.Field("_contextObjects", &SceneContext::_contextObjects)
        .Field("_name", &SceneContext::_name)
        .Field("_owner", &SceneContext::_owner);
}

// Each entry is cloned, so binding an object in the copy leaves the source as it was. Null entries
// are dropped, and the look-up map stays empty until the first GetContextFor.
SceneContext::SceneContext(const SceneContext* other) {
    if (!other)
        throw DeadRef("SceneContext cannot be initialized with null!");
    _name = other->_name;
    for (const Ref<SceneContextObject>& contextObject : other->_contextObjects) {
        if (contextObject)
            _contextObjects.push_back(MakeShared<SceneContextObject>(*contextObject));
    }
}

bool SceneContext::TryFillTag(std::string_view tag, Ref<Object> obj, Shared<SceneContext>& sceneContext) const {
    // The copy is handed out even when no slot matches.
    sceneContext = MakeShared<SceneContext>(this);
    bool hasFilled = false;
    for (const Ref<SceneContextObject>& contextObject : sceneContext->_contextObjects) {
        // An empty tag matches nothing; otherwise it would fill every slot that has no tag.
        if (tag.empty() || !Strings::EqualsIgnoreCase(contextObject->tag(), tag))
            continue;
        contextObject->obj = obj;
        hasFilled = true;
    }
    return hasFilled;
}

Shared<CompoundSceneContext> SceneContext::Overlay(const Shared<SceneContext>& other) {
    return CompoundSceneContext::Stacked({Shared<SceneContext>(this)}, other);
}

SceneContextObject* SceneContext::GetContextFor(BTID id) {
    if (!id.isValid())
        return nullptr;
    // BuildLookup leaves the list and the map with the same count, so a difference means that
    // objects were added or removed since then.
    if (_contextObjectLookup.size() != _contextObjects.size())
        BuildLookup();
    return _contextObjectLookup.GetOr(id).Get();
}

void SceneContext::SyncCallingPattern(std::string name, Ref<Object> owner,
                                      const std::vector<SceneObjectSlot>& objectSlots) {
    _name = std::move(name);
    _owner = owner;
    ContextObjects synced;
    for (const SceneObjectSlot& slot : objectSlots) {
        // The look-up has to come before _contextObjects is replaced, since it searches the old
        // list. An entry that is found is reused with its bound object, and just its name is
        // updated.
        const Shared<SceneContextObject> existing(GetContextFor(slot.id()));
        synced.push_back(existing ? existing : MakeShared<SceneContextObject>(slot));
        synced.back()->UpdateDescription(slot);
    }
    _contextObjects = std::move(synced);
    // The new list can have as many entries as the old one, and then the size check in
    // GetContextFor would go on using the old map.
    _contextObjectLookup.clear();
}

void SceneContext::Clear() {
    _contextObjects.clear();
    _contextObjectLookup.clear();
}

// The list is taken out and refilled in its order, without null entries and repeated ids. Three
// entries with the ids 7, 7 and 9 become two in the list and two in the map, so the next size
// check passes.
void SceneContext::BuildLookup() {
    _contextObjectLookup.clear();
    for (Shared<SceneContextObject>& contextObject : std::exchange(_contextObjects, {})) {
        if (contextObject && _contextObjectLookup.emplace(contextObject->id(), contextObject).second)
            _contextObjects.push_back(std::move(contextObject));
    }
}

DESCRIBE(CompoundSceneContext) {}

CompoundSceneContext::CompoundSceneContext(const Shared<SceneContext>& other) {
    if (other)
        _contextStack.push_back(other);
    else
        Log::Error("Cannot create a CompoundSceneContext with null!");
}

bool CompoundSceneContext::ContainsSceneContext(const Ref<SceneContext>& context) const {
    return std::ranges::any_of(_contextStack, [&](const Ref<SceneContext>& entry) { return entry == context; });
}

// A compound is flattened into its entries. It must not be this one, as a vector cannot insert a
// range of its own elements into itself; hence that check comes first.
void CompoundSceneContext::Push(const Shared<SceneContext>& context) {
    if (!context)
        Log::Error("Cannot push a null SceneContext!");
    else if (context == this || ContainsSceneContext(context))
        Log::Error("Cannot add SceneContext to CompoundSceneContext!");
    else if (const auto* compound = context.As<CompoundSceneContext>())
        _contextStack.insert(_contextStack.end(), compound->begin(), compound->end());
    else
        _contextStack.push_back(context);
}

void CompoundSceneContext::Pop(const Shared<SceneContext>& context) {
    if (context == this || !ContainsSceneContext(context))
        return Log::Error("Cannot remove SceneContext from CompoundSceneContext!");
    const auto* compound = context.As<CompoundSceneContext>();
    for (const Shared<SceneContext>& entry : compound ? compound->_contextStack : Stack{context}) {
        if (const auto found = std::find(begin(), end(), entry); found != end())
            _contextStack.erase(found);
    }
}

// The bottom can itself be a compound, because the constructors store what they get without
// flattening it. The recursion goes down to the plain context at the very bottom, while
// GetContextFor on that compound would prefer its higher bindings.
SceneContextObject* CompoundSceneContext::GetLowestLevelContextFor(BTID id) {
    if (_contextStack.empty())
        return nullptr;
    const Ref<SceneContext> bottom = _contextStack.front();
    auto* compound = bottom.As<CompoundSceneContext>();
    return compound ? compound->GetLowestLevelContextFor(id) : bottom->GetContextFor(id);
}

bool CompoundSceneContext::IsStoredHigherInStack(BTID id) {
    return FindBindingAboveBottom(id) != nullptr;
}

// The stack is copied, so this compound keeps its own, but both share the contexts in it.
Shared<CompoundSceneContext> CompoundSceneContext::Overlay(const Shared<SceneContext>& other) {
    return Stacked(_contextStack, other);
}

SceneContextObject* CompoundSceneContext::GetContextFor(BTID id) {
    if (SceneContextObject* binding = FindBindingAboveBottom(id))
        return binding;
    return _contextStack.empty() ? nullptr : _contextStack.front()->GetContextFor(id);
}

// The base version would fill a slot list that a compound's GetContextFor does not read, so this
// one changes nothing.
void CompoundSceneContext::SyncCallingPattern(std::string, Ref<Object>, const std::vector<SceneObjectSlot>&) {
    Log::Error("Tried to call SyncCallingPattern on a CompoundSceneContext, which is illegal and wrong");
}

void CompoundSceneContext::Clear() {
    SceneContext::Clear();
    _contextStack.clear();
}

// The owner comes from the top context, and stays empty without one.
Shared<CompoundSceneContext> CompoundSceneContext::Stacked(Stack stack, const Shared<SceneContext>& top) {
    const Shared<CompoundSceneContext> compound = MakeShared<CompoundSceneContext>(std::move(stack));
    if (top) {
        compound->Push(top);
        compound->_owner = top->owner();
    }
    return compound;
}

// With three contexts it tries level 2, then 1, and leaves 0 to the caller; with one or none the
// loop does not run. The level is signed, so an empty stack starts at -1. An entry without an
// object is passed over, so an unbound slot does not hide a binding further down.
SceneContextObject* CompoundSceneContext::FindBindingAboveBottom(BTID id) {
    for (int level = stackSize() - 1; level > 0; --level) {
        SceneContextObject* contextObject = _contextStack[level]->GetContextFor(id);
        if (contextObject && contextObject->obj)
            return contextObject;
    }
    return nullptr;
}

} // namespace BrindleTools
