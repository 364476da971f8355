#pragma once

#include <utility>

namespace BrindleTools {

/// The flag that keeps saving and scene loading apart. Whoever fails to claim it tries again in a later frame. It does
/// not know who holds it. Main thread only.
class BrindleToolsResources {
public:
    static void Init() { _savingAndLoadingResource = false; }
    /// False when it is claimed already.
    [[nodiscard]] static bool ClaimSavingAndLoadingResource() {
        return !std::exchange(_savingAndLoadingResource, true);
    }
    static void ReleaseSavingAndLoadingResource() { _savingAndLoadingResource = false; }

private:
    static constinit inline bool _savingAndLoadingResource = false;
};

} // namespace BrindleTools
