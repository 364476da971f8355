/*
 * Connects a presence asset to the running game. Setting and deleting are passed to the social
 * platform controller, while the id and the text are worked out anew on each call.
 */
#include "framework/social/RichPresence.h"

#include "engine/core/Describe.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/SocialPlatformController.h"

namespace BrindleTools {

DESCRIBE(RichPresenceId) {
    type.Field("_platformId", &RichPresenceId::_platformId);
}

DESCRIBE(RichPresenceIdOverride) {
    type.Field("_id", &RichPresenceIdOverride::_id);
}

DESCRIBE(RichPresence) {
    type.Field("_richPresenceName", &RichPresence::_richPresenceName)
        .Field("_developerId", &RichPresence::_developerId)
        .Field("_id", &RichPresence::_id)
        .Field("_idOverrides", &RichPresence::_idOverrides)
        .Field("_localizedText", &RichPresence::_localizedText);
}

void RichPresence::DeleteRichPresence(Action<bool> onComplete) {
    // Names no presence, which is why the method is static and needs no asset.
    Game::instance()->socialPlatformController()->DeleteRichPresence(std::move(onComplete));
}

void RichPresence::SetRichPresence(Action<bool> onComplete) {
    Game::instance()->socialPlatformController()->SetRichPresence(this, std::move(onComplete));
}

const RichPresenceId& RichPresence::GetId() const {
    // With overrides for platforms A and B, running on B gives the id of B, and running on C finds
    // none and falls back to _id. The result refers into this asset, so it must not outlive it.
    const RichPresenceIdOverride* replacement = PlatformOverride::FindCurrent(_idOverrides);
    return replacement ? replacement->id() : _id;
}

std::string RichPresence::GetDescription() {
    return _localizedText.GetValue();
}

} // namespace BrindleTools
