/*
 * Turns the config into a lookup from zone id to presence once, at construction. Each later
 * request walks from the game's services to the current checkpoint, takes the id of its zone, and
 * hands the presence found to the social platform controller.
 */
#include "framework/social/RichPresenceManager.h"

#include "engine/core/Exception.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"
#include "framework/social/RichPresence.h"
#include "framework/state/Checkpoint.h"

namespace BrindleTools {

DESCRIBE(ZoneRichPresencePair) {
    type.PublicField("zone", &ZoneRichPresencePair::zone)
        .PublicField("richPresence", &ZoneRichPresencePair::richPresence);
}

DESCRIBE(RichPresenceConfig) {
    type.Field("_zones", &RichPresenceConfig::_zones);
}

DESCRIBE(RichPresenceManager) {}

RichPresenceManager::RichPresenceManager(const RichPresenceConfig& config) {
    for (const ZoneRichPresencePair& pair : config.zones()) {
        // Keeps the config's order, and lists a presence twice if two zones share it.
        // SetRichPresence reads only the map, not this list.
        _richPresences.push_back(pair.richPresence);
        // try_emplace leaves an existing entry alone and reports false, so zones "a", "b", "a"
        // throw at the third pair.
        if (!_richPresenceMap.try_emplace(pair.zone.zoneId(), pair.richPresence).second)
            throw InvalidArgument(Format("The zone {0} has two rich presences.", pair.zone.zoneId()));
    }
}

void RichPresenceManager::SetRichPresence() {
    const Ref<ServiceLocator> services = Game::instance()->services();
    // The services may be absent, and that counts as having no checkpoint.
    const Ref<Checkpoint> checkpoint = services ? services->GetCheckpointService()->GetCurrentCheckpoint() : nullptr;
    if (!checkpoint || !checkpoint->zone())
        return;
    // Null for a zone that the config leaves out; the presence shown before then stays.
    const Ref<RichPresence>* richPresence = _richPresenceMap.TryGet(checkpoint->zone()->id());
    const Ref<ISocialPlatformController> controller = Game::instance()->socialPlatformController();
    if (richPresence && controller)
        controller->SetRichPresence(*richPresence, {});
}

} // namespace BrindleTools
