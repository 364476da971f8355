/*
 * Splits the work of showing a presence into an interface for callers and a base class with the
 * shared bookkeeping. Calls enter through the interface, the base updates its state, and the
 * protected hooks do the platform's part and answer the callback.
 */
#pragma once

#include "engine/core/Action.h"
#include "framework/runtime/BTLogger.h"
#include "framework/social/SocialTypes.h"

namespace BrindleTools {

/// Tells a social platform what the player is doing.
class IRichPresenceProvider {
public:
    // Virtual because the social platform owns its provider through a pointer to this interface.
    virtual ~IRichPresenceProvider() = default;

    virtual void Initialize(Action<bool> onComplete) = 0;
    /// An empty one changes nothing, and succeeds.
    virtual void SetRichPresence(Ref<RichPresence> richPresence, Action<bool> onComplete) = 0;
    virtual void DeleteRichPresence(Action<bool> onComplete) = 0;
    // Empty until a presence is set, and again after a delete.
    virtual Ref<RichPresence> currentRichPresence() const = 0;
};

/// Keeps the presence and tells nobody. A platform overrides the hooks.
class BaseRichPresenceProvider : public Object, public IRichPresenceProvider {
    REFLECTED(BaseRichPresenceProvider, Object, IRichPresenceProvider);

public:
    static constexpr std::string_view debugHeader = "[BaseRichPresenceProvider]:";

    BaseRichPresenceProvider();

    void Initialize(Action<bool> onComplete) override;
    void SetRichPresence(Ref<RichPresence> richPresence, Action<bool> onComplete) override;
    void DeleteRichPresence(Action<bool> onComplete) override;
    Ref<RichPresence> currentRichPresence() const override { return _currentRichPresence; }

protected:
    // Runs at most once for each provider.
    virtual void InitializeInternal(Action<bool> onComplete);
    // Takes a reference, because SetRichPresence has already turned away an empty presence.
    virtual void SetRichPresenceInternal(RichPresence& richPresence, Action<bool> onComplete);
    virtual void DeleteRichPresenceInternal(Action<bool> onComplete);

    Own<BTLogger<BaseRichPresenceProvider>> _log;

private:
    // Nothing sets it back, so a provider cannot be initialized afresh.
    bool _isInitialized = false;
    Ref<RichPresence> _currentRichPresence;
};

} // namespace BrindleTools
