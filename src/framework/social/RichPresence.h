/*
 * Describes a presence as an asset: a name, an id for developers, a platform id with its
 * overrides, and a localized text. Callers that talk to a platform go through GetId, which
 * searches the overrides and falls back to the default.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Action.h"
#include "framework/core/SerializableId.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/social/PlatformOverride.h"

namespace BrindleTools {

class RichPresenceId {
    REFLECTED(RichPresenceId);

public:
    const std::string& platformId() const { return _platformId; }

private:
    std::string _platformId;
};

// Adds an id to the platform test it inherits, so FindCurrent can search a list of these and
// return the whole entry.
class RichPresenceIdOverride : public PlatformOverride {
    REFLECTED(RichPresenceIdOverride, PlatformOverride);

public:
    const RichPresenceId& id() const { return _id; }

private:
    RichPresenceId _id;
};

/// A short text that tells friends what the player is doing.
class RichPresence final : public Asset {
    REFLECTED(RichPresence, Asset);

public:
    static void DeleteRichPresence(Action<bool> onComplete);

    // Sets the name only; the ids, overrides and text keep what they had.
    void Initialize(std::string richPresenceName) { _richPresenceName = std::move(richPresenceName); }
    void SetRichPresence(Action<bool> onComplete);

    const std::string& richPresenceName() const { return _richPresenceName; }
    // The base provider writes this one to its log, not the platform id.
    const SerializableId& developerId() const { return _developerId; }
    // The default, whatever platform is running.
    const RichPresenceId& id() const { return _id; }
    /// That of the running social platform.
    const RichPresenceId& GetId() const;
    TextLocalizationReference& localizedText() { return _localizedText; }
    /// In the current text language.
    std::string GetDescription();

private:
    // Stays until Initialize or the asset's own data replaces it.
    std::string _richPresenceName = "CHANGE ME";
    SerializableId _developerId;
    RichPresenceId _id;
    // Order matters when two entries name the same platform: the first one wins.
    std::vector<RichPresenceIdOverride> _idOverrides;
    TextLocalizationReference _localizedText;
};

} // namespace BrindleTools
