/*
 * Copies the fields of one object or value into another of the same type by walking its reflected
 * types. Owned objects are duplicated on the way, while plain links are only noted with their
 * original targets. Complete then points each link at the copy of its target, if there is one, and
 * runs the `afterDeserialize` hooks. Inner assets are enabled last, so they see finished links.
 * The notes hold addresses inside the copy, so nothing already copied may move before Complete has
 * run.
 */
#include "engine/assets/Catalogue.h"
#include "engine/assets/ScratchValue.h"
#include "engine/assets/Serialization.h"

#include <unordered_map>

namespace Engine {
namespace {

Own<Object> CreateLike(const Object& original) {
    // The runtime type is used, so an object reached through a base class keeps its derived class.
    Own<Object> copy = original.runtimeType().Create();
    if (!copy)
        throw InvalidOperation(
            Format("A {0} cannot be copied: it has no default constructor.", original.runtimeType()));
    return copy;
}

/// One deep copy. Links are set at the end, when every object that they might lead to has its copy.
class Copier {
public:
    explicit Copier(const Serialization::Remap& remap) : _remap(remap) {}

    void Run(Instance from, Instance to) {
        // Only a class can be the target of a link, so a struct at the top leaves both pointers
        // null.
        if (from.type().kind() == TypeKind::Class) {
            _original = from.As<Object>();
            _copy = to.As<Object>();
        }
        Copy(from, to);
        Complete(0, 0);
        for (const Ref<Asset>& asset : _innerAssets) {
            if (asset)
                Catalogue::Enable(*asset);
        }
    }

private:
    /// A `Ref` or a `Value` of the copy, and what its original points at.
    struct Link {
        Instance link;
        Object* target;
    };

    // Copies one value according to its kind. The hook runs on the original first, so that its
    // fields are up to date when they are read.
    void Copy(Instance from, Instance to) {
        const Type& type = from.type();
        const TypeOperations& operations = type.operations();
        if (operations.beforeSerialize)
            operations.beforeSerialize(from.address());

        switch (type.kind()) {
        case TypeKind::Struct:
        case TypeKind::Class: CopyFields(from, to); break;
        case TypeKind::Ref: CopyLink(from.target(), to); break;
        case TypeKind::Own:
        case TypeKind::Shared: CopyOwned(from.target(), to); break;
        case TypeKind::List:
        case TypeKind::Optional: CopyList(from, to); break;
        case TypeKind::Map: CopyMap(from, to); break;
        case TypeKind::Any: CopyAny(*from.As<Value>(), to); break;
        default: Assign(from, to); break;
        }
        // Noted after the contents were copied, so the hooks of inner values run before that of
        // their holder.
        if (operations.afterDeserialize)
            _hooked.push_back(to);
    }

    static void Assign(Instance from, Instance to) {
        if (!from.type().operations().assign)
            throw InvalidOperation(Format("A {0} cannot be copied.", from.type()));
        from.type().operations().assign(to.address(), from.address());
    }

    void CopyFields(Instance from, Instance to) {
        const std::span<const Member* const> fields = from.type().fields();
        // A value that only its short form can look into.
        if (fields.empty() && from.type().kind() == TypeKind::Struct && from.type().FindAttribute<ShortForm>())
            Assign(from, to);
        for (const Member* field : fields)
            Copy(field->In(from), field->In(to));
    }

    // The target is still the original's, because its copy may not exist yet. A null link is
    // cleared at once, as there is nothing to look up later.
    void CopyLink(Object* target, Instance link) {
        if (target)
            _links.push_back({link, target});
        else
            Value().AssignTo(link);
    }

    void CopyOwned(Object* original, Instance link) {
        if (!original)
            return link.setTarget(nullptr);
        // An object that two Shared links lead to is copied once, and the second link joins the
        // first copy.
        if (const auto known = _copies.find(original); known != _copies.end())
            return link.setTarget(known->second);
        link.Adopt(CreateLike(*original));
        CopyObject(*original, *link.target());
    }

    void CopyObject(const Object& original, Object& copy) {
        // Entered before its contents are copied, so a circle of owners comes back to this copy
        // instead of recursing without end.
        _copies.emplace(&original, &copy);
        if (auto* asset = dynamic_cast<Asset*>(&copy))
            _innerAssets.emplace_back(asset);
        Copy(original, copy);
    }

    void CopyList(Instance from, Instance to) {
        const Type& element = *from.type().element();
        const TypeOperations& list = from.type().operations();
        const std::size_t count = list.count(from.address());
        // Scalars hold no links or hooks, so such a list is assigned whole, as is one that cannot
        // be appended to.
        if (!list.append || IsScalar(element))
            return Assign(from, to);

        // All are made before any is filled, since the links remember where they are.
        list.clear(to.address());
        // Appending while filling could move element 0 when element 1 is added, and a link noted
        // inside it would then point at freed memory.
        for (std::size_t i = 0; i < count; ++i)
            list.append(to.address());
        for (std::size_t i = 0; i < count; ++i)
            Copy({list.at(from.address(), i), element}, {list.at(to.address(), i), element});
    }

    void CopyMap(Instance from, Instance to) {
        const Type& type = from.type();
        // The scratch key dies when this lambda returns, so its links and hooks are completed
        // before it is inserted. If 5 links were pending and the key adds one, Complete handles
        // just the sixth and cuts the list back to 5.
        const auto insertCopyOf = [&](const void* key) {
            const ScratchValue copy(*type.key());
            const std::size_t firstLink = _links.size();
            const std::size_t firstHooked = _hooked.size();
            Copy({const_cast<void*>(key), *type.key()}, copy.instance());
            Complete(firstLink, firstHooked);
            return type.operations().insert(to.address(), copy.instance().address());
        };
        type.operations().clear(to.address());
        // All keys go in before any value is filled. The second pass inserts equal keys again to
        // get the places of their values, which no new entry can then move.
        type.operations().forEach(from.address(), [&](const void* key, void*) { insertCopyOf(key); });
        type.operations().forEach(from.address(), [&](const void* key, void* value) {
            Copy({value, *type.element()}, {insertCopyOf(key), *type.element()});
        });
    }

    void CopyAny(const Value& from, Instance to) {
        Object* object = from.object();
        // An object without shares is owned elsewhere, so the value is treated as a plain link. So
        // is one that already has its copy.
        if (from.IsNull() || (object && (object->handle().slot().shares() == 0 || _copies.contains(object))))
            return CopyLink(object, to);

        Value& copy = *to.As<Value>();
        copy = object ? Value(Shared<Object>(CreateLike(*object))) : Value::Create(*from.type());
        // A boxed object is copied like an owned one. Any other value is filled in place, or
        // assigned whole when its type gave no default value.
        if (object)
            CopyObject(*object, *copy.object());
        else if (copy.IsNull())
            copy = from;
        else
            Copy(from.instance(), copy.instance());
    }

    static bool IsScalar(const Type& type) {
        return type.kind() == TypeKind::Integer || type.kind() == TypeKind::Float || type.kind() == TypeKind::String;
    }

    /// Sets the links and runs the hooks that were noted from these places on.
    void Complete(std::size_t firstLink, std::size_t firstHooked) {
        // Each target is translated only now. A Value cannot be set like a link, so it is given a
        // new one.
        for (const auto& [link, target] : std::span(_links).subspan(firstLink)) {
            if (link.type().isLink())
                link.setTarget(CounterpartOf(*target));
            else
                *link.As<Value>() = Value(CounterpartOf(*target));
        }
        // Hooks come after the links, so they can follow them.
        for (const Instance hooked : std::span(_hooked).subspan(firstHooked))
            hooked.type().operations().afterDeserialize(hooked.address());
        _links.resize(firstLink);
        _hooked.resize(firstHooked);
    }

    // Looks for the target's copy among what was copied here, the top object first. A target
    // outside goes to the remap if there is one, and otherwise stays shared with the original.
    Object* CounterpartOf(Object& target) const {
        if (&target == _original)
            return _copy;
        if (const auto known = _copies.find(&target); known != _copies.end())
            return known->second;
        return _remap ? _remap(target) : &target;
    }

    // Held by reference, so the function must outlive the Copier. CopyFields makes that a
    // temporary.
    const Serialization::Remap& _remap;
    /// Kept out of `_copies`, which then stays empty, and costs nothing, for most components.
    const Object* _original = nullptr;
    Object* _copy = nullptr;
    std::unordered_map<const Object*, Object*> _copies;
    std::vector<Link> _links;
    std::vector<Instance> _hooked;
    std::vector<Ref<Asset>> _innerAssets;
};

} // namespace

void Serialization::CopyFields(Instance from, Instance to, const Remap& remap) {
    if (from.type() != to.type())
        throw InvalidArgument(Format("The fields of a {0} cannot be copied to a {1}.", from.type(), to.type()));
    // Copying onto itself is skipped, since CopyList and CopyMap would clear the very data that
    // they are about to read.
    if (from.address() != to.address())
        Copier(remap).Run(from, to);
}

// Assets that the copy owns are enabled by CopyFields, but the copy itself is not.
Own<Object> Serialization::Clone(const Object& original) {
    Own<Object> copy = CreateLike(original);
    CopyFields(original, *copy);
    return copy;
}

} // namespace Engine
