#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace Engine {

/// A view of a value or object whose type is known only at run time. Like a pointer, it is not for keeping.
class Instance {
public:
    Instance() = default;
    Instance(void* address, const Type& type) : _address(address), _type(&type) {}
    /// The whole of `object`, as its most derived class.
    Instance(const Object& object);

    template <class T>
    static Instance Of(T& value) {
        if constexpr (std::is_base_of_v<Object, T>)
            return Instance(value);
        else
            return {const_cast<std::remove_cv_t<T>*>(&value), TypeOf<T>()};
    }

    explicit operator bool() const { return _address != nullptr; }
    void* address() const { return _address; }
    const Type& type() const { return *_type; }

    /// Its address as a `target`: its own type, a base, or an interface of an object. Null when it is none.
    void* As(const Type& target) const;
    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeOf<T>()));
    }

    /// Of an integer or an enumeration.
    std::int64_t integer() const;
    void setInteger(std::int64_t value) const;

    /// Of a `float` or a `double`.
    double number() const;
    void setNumber(double value) const;

    /// What a `Ref`, `Own` or `Shared` links to, if that is alive.
    Object* target() const;
    /// Points a `Ref` or `Shared` at `object`, or empties any link. Throws `InvalidCast` when it does not fit.
    void setTarget(Object* object) const;
    /// Gives an `Own` or `Shared` a new object. Throws `InvalidCast` when it does not fit.
    void Adopt(Own<Object> object) const;

    /// By the type's `==`, or by address when it has none.
    bool Equals(Instance other) const;
    /// As the formatter writes it, or the type's name when it has no text.
    std::string ToString() const;

private:
    RefBase& link() const { return *static_cast<RefBase*>(_address); }
    RefBase LinkTo(Object* object) const;
    void Relink(const RefBase& replacement) const;

    void* _address = nullptr;
    const Type* _type = nullptr;
};

} // namespace Engine
