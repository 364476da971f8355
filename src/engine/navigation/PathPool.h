#pragma once

#include "engine/navigation/Path.h"
#include "engine/scene/Frame.h"

#include <unordered_map>

namespace Engine {

/// Owns every path, and keeps those that are not in use, by class.
class PathPool final : public System {
    REFLECTED(PathPool, System);

public:
    Path& Take(const Type& type);
    /// Destroys a path that was never claimed: whoever still knows it has not promised to forget it.
    void Retire(Path& path);

    /// How many paths of a class wait here, and how many were ever made.
    int SizeOf(const Type& type) { return static_cast<int>(_shelves[&type].spare.size()); }
    int TotalCreatedOf(const Type& type) { return _shelves[&type].totalCreated; }
    /// In use or not.
    int pathCount() const { return static_cast<int>(_paths.size()); }

private:
    struct Shelf {
        std::vector<Ref<Path>> spare;
        int totalCreated = 0;
    };

    std::unordered_map<Ref<Path>, Own<Object>> _paths;
    std::unordered_map<const Type*, Shelf> _shelves;
};

} // namespace Engine
