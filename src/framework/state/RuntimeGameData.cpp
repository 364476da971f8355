/*
 * Reads lists whose type is known only at run time, either from the items of a dynamic list or
 * through the count and element operations that the list's type provides.
 */
#include "framework/state/RuntimeGameData.h"

namespace BrindleTools {

std::optional<ListView> ListView::Of(Instance list) {
    const bool isList = list && (list.type().kind() == TypeKind::List || list.type() == TypeOf<ValueList>());
    return isList ? std::optional(ListView(list)) : std::nullopt;
}

const Type& ListView::elementType() const {
    const Type& element = _dynamic ? *_dynamic->elementType : *_list.type().element();
    return element.isLink() ? *element.element() : element;
}

std::size_t ListView::size() const {
    return _dynamic ? _dynamic->items.size() : _list.type().operations().count(_list.address());
}

// The index must be below size(). A link is followed to its target, and an element of kind Any is
// unwrapped to the value inside it.
Instance ListView::operator[](std::size_t index) const {
    if (_dynamic)
        return _dynamic->items[index].instance();
    const Instance element(_list.type().operations().at(_list.address(), index), *_list.type().element());
    if (element.type().isLink())
        return element.target() ? Instance(*element.target()) : Instance();
    return element.type().kind() == TypeKind::Any ? element.As<Value>()->instance() : element;
}

} // namespace BrindleTools
