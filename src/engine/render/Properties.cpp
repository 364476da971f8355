/*
 * Keeps named shader values in a flat list that is searched by id from the front. An entry has
 * room for both a vector and a texture, and the setters share FindOrAdd, so an id appears once at
 * most.
 */
#include "engine/render/Properties.h"

#include <algorithm>

namespace Engine {

Properties& Properties::global() {
    static Properties properties;
    return properties;
}

void Properties::SetVector(PropertyId id, Vector4 value) {
    FindOrAdd(id).value = value;
}

void Properties::SetTexture(PropertyId id, Ref<Texture> texture) {
    FindOrAdd(id).texture = texture;
}

Color Properties::GetColor(PropertyId id) const {
    const auto [r, g, b, a] = GetVector(id);
    return {r, g, b, a};
}

Vector4 Properties::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : Vector4::zero;
}

Texture* Properties::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture.Get() : nullptr;
}

const Properties::Entry* Properties::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? nullptr : &*found;
}

Properties::Entry& Properties::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    // Adding may move the whole vector, so the reference is good only until the next addition; the
    // setters use it at once.
    return found == _entries.end() ? _entries.emplace_back(Entry{id}) : *found;
}

} // namespace Engine
