#pragma once

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <cstdint>
#include <vector>

namespace BrindleTools {

/// The part of a `Locator` that does not depend on what it holds.
class LocatorBase {
public:
    int objectCount() const { return static_cast<int>(_objectLookupContainer.size()); }

    /// The first living object, in the order of registration, that is a `T`; empty when there is none.
    template <class T>
    Ref<T> GetObject() const {
        constinit static Answer<T> last;
        // An answer that has been destroyed since is sought afresh, as a search passes over the dead.
        if (last.version != _version || last.object.IsDestroyed()) [[unlikely]]
            last = {_version, Search<T>()};
        return last.object;
    }

protected:
    struct Entry {
        const Type* type;
        Ref<Object> object;
    };

    /// False when an object of that class is registered already.
    bool Add(Object* object);
    void RemoveAt(std::size_t index);
    void Clear();
    /// Of the object whose class is exactly `type`, or of the first that is a `type`.
    std::optional<std::size_t> IndexOfClass(const Type& type) const;
    std::optional<std::size_t> IndexOfFirst(const Type& type) const;

private:
    template <class T>
    struct Answer {
        std::uint64_t version = 0;
        Ref<T> object;
    };

    template <class T>
    T* Search() const {
        for (const Entry& entry : _objectLookupContainer) {
            if (T* found = entry.object.As<T>())
                return found;
        }
        return nullptr;
    }

    /// No two locators ever have the same one, so an answer that was kept is known to be this locator's.
    static std::uint64_t NewVersion();

    std::vector<Entry> _objectLookupContainer;
    std::uint64_t _version = NewVersion();
};

/// Finds long-lived objects by their class, a base or an interface. It holds at most one of each concrete class, and
/// owns none. Asking for the same type again costs one comparison. Main thread only.
template <class Element>
class Locator : public LocatorBase {
public:
    /// A second object of a class is ignored. Throws `InvalidArgument` for none.
    void RegisterObject(Ref<Element> object) {
        if (Add(object.handle().object()))
            _elements.push_back(object);
    }

    /// Only an object whose class is exactly `T`.
    template <class T>
    bool UnregisterObject() {
        const std::optional<std::size_t> index = IndexOfClass(TypeOf<T>());
        if (index) {
            RemoveAt(*index);
            _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(*index));
        }
        return index.has_value();
    }

    void UnregisterAllObjects() {
        Clear();
        _elements.clear();
    }

    using LocatorBase::GetObject;
    Ref<Element> GetObject(const Type* type) const {
        const std::optional<std::size_t> index = type ? IndexOfFirst(*type) : std::nullopt;
        return index ? _elements[*index] : nullptr;
    }

    /// Visits the living objects in the order of registration.
    template <class Visit>
    void ForEach(Visit visit) const {
        // By index, as a visit may change the locator.
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            if (Element* element = _elements[i].Get())
                visit(*element);
        }
    }

private:
    std::vector<Ref<Element>> _elements;
};

} // namespace BrindleTools
