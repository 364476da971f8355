/*
 * Hands out paths by class, a spare one first and a new one otherwise, and on retirement either
 * destroys them or resets and shelves them.
 */
#include "engine/navigation/PathPool.h"

#include "engine/core/Describe.h"

namespace Engine {

DESCRIBE(PathPool) {}

Path& PathPool::Take(const Type& type) {
    Shelf& shelf = _shelves[&type];
    if (!shelf.spare.empty()) {
        Path& path = *shelf.spare.back();
        shelf.spare.pop_back();
        return path;
    }
    Own<Object> created = type.Create();
    Path& path = static_cast<Path&>(*created);
    _paths.emplace(path, std::move(created));
    ++shelf.totalCreated;
    return path;
}

void PathPool::Retire(Path& path) {
    // Must be read before `OnEnterPool`, which clears it.
    if (!path._wasClaimed) {
        _paths.erase(path);
        return;
    }
    path.OnEnterPool();
    _shelves[&path.runtimeType()].spare.emplace_back(path);
}

} // namespace Engine
