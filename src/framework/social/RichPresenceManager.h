#pragma once

#include "framework/instancing/Manager.h"
#include "framework/scene/ZoneReference.h"

namespace BrindleTools {

class RichPresence;

struct ZoneRichPresencePair {
    REFLECTED(ZoneRichPresencePair);

    ZoneReference zone;
    Ref<RichPresence> richPresence;
};

/// Which rich presence each zone shows.
class RichPresenceConfig final : public Asset {
    REFLECTED(RichPresenceConfig, Asset);

public:
    const std::vector<ZoneRichPresencePair>& zones() const { return _zones; }

private:
    std::vector<ZoneRichPresencePair> _zones;
};

/// Shows the rich presence of the current checkpoint's zone. The game makes none.
class RichPresenceManager final : public Manager {
    REFLECTED(RichPresenceManager, Manager);

public:
    /// Throws `InvalidArgument` for a config that names a zone twice.
    explicit RichPresenceManager(const RichPresenceConfig& config);

    const std::vector<Ref<RichPresence>>& richPresences() const { return _richPresences; }
    void setRichPresences(std::vector<Ref<RichPresence>> richPresences) { _richPresences = std::move(richPresences); }

    /// Does nothing without a current checkpoint in a zone of the config, or without a social platform.
    void SetRichPresence();

private:
    OrderedMap<std::string, Ref<RichPresence>> _richPresenceMap;
    std::vector<Ref<RichPresence>> _richPresences;
};

} // namespace BrindleTools
