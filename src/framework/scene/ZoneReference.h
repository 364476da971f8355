#pragma once

#include "engine/core/Action.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

class Zone;

/// Names a zone of the asset service by its id, which is how content writes it.
class ZoneReference {
    REFLECTED(ZoneReference);

public:
    static constexpr std::string_view debugHeader = "[ZoneReference]:";

    ZoneReference() = default;
    explicit ZoneReference(std::string zoneId) : _zoneId(std::move(zoneId)) {}

    const std::string& zoneId() const { return _zoneId; }
    bool isLinked() const { return !_zoneId.empty(); }

    /// Null when no zone has the id.
    Zone* TryGetZone() const;
    /// Without a zone these two log an error, and answer at once.
    void LoadZone(Action<> onComplete) const;
    void UnloadZone(Action<> onComplete) const;
    bool IsLoaded() const;

private:
    void Request(void (Zone::*operation)(Action<>), const Action<>& onComplete) const;

    std::string _zoneId;
};

} // namespace BrindleTools
