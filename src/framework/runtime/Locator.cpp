/*
 * Keeps entries in registration order, at most one per exact class. Each change takes a fresh
 * version, which GetObject compares with its cached answer. A change without one would let stale
 * answers through.
 */
#include "framework/runtime/Locator.h"

namespace BrindleTools {

bool LocatorBase::Add(Object* object) {
    if (!object)
        throw InvalidArgument("There is no object to register.");
    if (IndexOfClass(object->runtimeType()))
        return false;
    _objectLookupContainer.push_back({&object->runtimeType(), object});
    _version = NewVersion();
    return true;
}

void LocatorBase::RemoveAt(std::size_t index) {
    // Closes the gap in order, so indices keep matching the element list that Locator erases from
    // in parallel.
    _objectLookupContainer.erase(_objectLookupContainer.begin() + static_cast<std::ptrdiff_t>(index));
    _version = NewVersion();
}

void LocatorBase::Clear() {
    _objectLookupContainer.clear();
    _version = NewVersion();
}

std::optional<std::size_t> LocatorBase::IndexOfClass(const Type& type) const {
    const auto found = std::ranges::find(_objectLookupContainer, &type, &Entry::type);
    return found == _objectLookupContainer.end() ? std::nullopt : std::optional(found - _objectLookupContainer.begin());
}

std::optional<std::size_t> LocatorBase::IndexOfFirst(const Type& type) const {
    // Derived classes match too, so with several candidates the earliest registered wins.
    const auto found =
        std::ranges::find_if(_objectLookupContainer, [&](const Entry& entry) { return entry.type->IsA(type); });
    return found == _objectLookupContainer.end() ? std::nullopt : std::optional(found - _objectLookupContainer.begin());
}

std::uint64_t LocatorBase::NewVersion() {
    // Shared by all locators; the first version is 1, so an unfilled Answer's 0 matches none.
    constinit static std::uint64_t last = 0;
    return ++last;
}

} // namespace BrindleTools
