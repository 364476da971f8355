#pragma once

#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

namespace BrindleTools {

/// A node of the save tree. A value and a child may have the same name.
struct RuntimeGameData {
    OrderedMap<std::string, Value> data;
    OrderedMap<std::string, RuntimeGameData> children;
};

/// A list whose element type is known only at run time. Every list that is read from text is one.
struct ValueList {
    const Type* elementType = &TypeOf<Value>();
    std::vector<Value> items;
};

/// Walks a `ValueList`, `std::vector` or `std::deque` without copying it.
class ListView {
public:
    /// None unless `list` is one of those.
    static std::optional<ListView> Of(Instance list);

    /// For a list of links, the type that they point at.
    const Type& elementType() const;
    std::size_t size() const;
    /// The value or object itself, never a link to it. Empty for a null element.
    Instance operator[](std::size_t index) const;

private:
    explicit ListView(Instance list) : _list(list), _dynamic(list.As<ValueList>()) {}

    Instance _list;
    const ValueList* _dynamic;
};

} // namespace BrindleTools
