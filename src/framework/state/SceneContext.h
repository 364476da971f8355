#pragma once

#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/BTID.h"

#include <string>
#include <vector>

namespace BrindleTools {

class CompoundSceneContext;

/// A named, typed placeholder through which an asset refers to an object of whichever scene plays it.
class SceneObjectSlot {
    REFLECTED(SceneObjectSlot);

public:
    SceneObjectSlot() = default;
    SceneObjectSlot(BTID id, std::string name, const Type& objectType, std::string tag = {});

    BTID id() const { return BTID::ConvertLegacyId(_id, _nid); }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    const Type& objectType() const { return *_objectType; }
    void setObjectType(const Type& objectType) { _objectType = &objectType; }
    /// What is attached to the slot where it is authored.
    Ref<Object> engineObject() const { return _engineObject; }
    void setEngineObject(Ref<Object> engineObject) { _engineObject = engineObject; }

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    Ref<Object> _engineObject;
    /// The older form of the id, a text to hash.
    mutable std::string _id;
    mutable BTID _nid = BTID::invalid;
    std::string _name;
    std::string _tag;
    std::string _typeString;
    const Type* _objectType = &TypeOf<Object>();
};

/// One slot of a context, with what is bound to it. It is held in a `Shared`.
class SceneContextObject final : public Object {
    REFLECTED(SceneContextObject, Object);

public:
    /// Empty while nothing is bound.
    Ref<Object> obj;

    SceneContextObject() = default;
    explicit SceneContextObject(const SceneObjectSlot& slot);
    SceneContextObject(const SceneContextObject& other);

    BTID id() const { return BTID::ConvertLegacyId(_id, _nid); }
    const std::string& name() const { return _name; }
    const std::string& tag() const { return _tag; }
    const Type& objectType() const { return *_objectType; }
    bool isAssetType() const { return false; }

    void UpdateDescription(const SceneObjectSlot& slot) { _name = slot.name(); }

private:
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    /// The older form of the id, a text to hash.
    mutable std::string _id;
    mutable BTID _nid = BTID::invalid;
    std::string _name;
    std::string _typeString;
    std::string _tag;
    const Type* _objectType = &TypeOf<Object>();
};

/// Binds an asset's object slots to the objects of a scene. It is held in a `Shared`.
class SceneContext : public Object {
    REFLECTED(SceneContext, Object);

public:
    using ContextObjects = std::vector<Shared<SceneContextObject>>;

    SceneContext() = default;
    /// Copies the name and the bindings, but not the owner. Throws `DeadRef` for null.
    explicit SceneContext(const SceneContext* other);

    /// Its holder may add and remove objects. Of two with one id, the next look-up drops the later.
    ContextObjects& contextObjects() { return _contextObjects; }
    const std::string& name() const { return _name; }
    Ref<Object> owner() const { return _owner; }

    /// Hands out a copy in which every slot with that tag, in any case, has `obj`. Answers whether there was one.
    virtual bool TryFillTag(std::string_view tag, Ref<Object> obj, Shared<SceneContext>& sceneContext) const;
    /// A new stack with `other`, which may be empty, on top of this one.
    virtual Shared<CompoundSceneContext> Overlay(const Shared<SceneContext>& other);
    /// Null for an unknown id.
    virtual SceneContextObject* GetContextFor(BTID id);
    /// Makes it have exactly these slots, in their order. Those that it had already keep their bindings.
    virtual void SyncCallingPattern(std::string name, Ref<Object> owner,
                                    const std::vector<SceneObjectSlot>& objectSlots);
    virtual void Clear();

protected:
    Ref<Object> _owner;

private:
    void OnAfterDeserialize() { _contextObjectLookup.clear(); }
    void BuildLookup();

    ContextObjects _contextObjects;
    std::string _name;
    OrderedMap<BTID, Ref<SceneContextObject>> _contextObjectLookup;
};

/// A stack of contexts that is searched from the top, so that a caller's bindings win over those of the asset.
class CompoundSceneContext final : public SceneContext {
    REFLECTED(CompoundSceneContext, SceneContext);

public:
    using Stack = std::vector<Shared<SceneContext>>;

    /// A stack of one, even when that is a compound itself.
    explicit CompoundSceneContext(const Shared<SceneContext>& other);
    explicit CompoundSceneContext(Stack stack) : _contextStack(std::move(stack)) {}

    int stackSize() const { return static_cast<int>(_contextStack.size()); }
    /// From the bottom to the top.
    Stack::const_iterator begin() const { return _contextStack.begin(); }
    Stack::const_iterator end() const { return _contextStack.end(); }
    bool ContainsSceneContext(const Ref<SceneContext>& context) const;

    /// Of a compound, its entries are pushed.
    void Push(const Shared<SceneContext>& context);
    /// Removes it from wherever it stands; of a compound, its entries.
    void Pop(const Shared<SceneContext>& context);

    /// What the bottom context has for the id, bound or not.
    SceneContextObject* GetLowestLevelContextFor(BTID id);
    /// Whether the binding that counts comes from above the bottom context.
    bool IsStoredHigherInStack(BTID id);

    Shared<CompoundSceneContext> Overlay(const Shared<SceneContext>& other) override;
    /// The topmost that is bound, or else the bottom context's.
    SceneContextObject* GetContextFor(BTID id) override;
    void SyncCallingPattern(std::string name, Ref<Object> owner,
                            const std::vector<SceneObjectSlot>& objectSlots) override;
    void Clear() override;

private:
    friend class SceneContext;

    /// `top` may be empty.
    static Shared<CompoundSceneContext> Stacked(Stack stack, const Shared<SceneContext>& top);

    SceneContextObject* FindBindingAboveBottom(BTID id);

    Stack _contextStack;
};

} // namespace BrindleTools
