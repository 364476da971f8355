/*
 * Remembers the current presence and answers success without contacting a platform. The public
 * methods do the bookkeeping and then call the matching protected hook, which is where the
 * callback gets answered, so an override has to answer it too.
 */
#include "framework/social/RichPresenceProvider.h"

#include "engine/core/Describe.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/social/RichPresence.h"

namespace BrindleTools {

DESCRIBE(BaseRichPresenceProvider) {}

BaseRichPresenceProvider::BaseRichPresenceProvider()
    : _log(Make<BTLogger<BaseRichPresenceProvider>>(this, Color::gray)) {}

void BaseRichPresenceProvider::Initialize(Action<bool> onComplete) {
    // exchange sets the flag and returns its old value: false on the first call, which runs the
    // hook, and true afterwards, which answers at once. As the flag is set first, a callback that
    // calls Initialize again does not run the hook twice.
    if (std::exchange(_isInitialized, true))
        ActionHelper::FireAction(onComplete, true);
    else
        InitializeInternal(std::move(onComplete));
}

void BaseRichPresenceProvider::SetRichPresence(Ref<RichPresence> richPresence, Action<bool> onComplete) {
    if (!richPresence) {
        ActionHelper::FireAction(onComplete, true);
        return;
    }
    // Recorded before the hook, so an override that reads currentRichPresence() sees the new one.
    _currentRichPresence = richPresence;
    SetRichPresenceInternal(*richPresence, std::move(onComplete));
}

void BaseRichPresenceProvider::DeleteRichPresence(Action<bool> onComplete) {
    // Cleared whatever the hook goes on to answer.
    _currentRichPresence = nullptr;
    DeleteRichPresenceInternal(std::move(onComplete));
}

void BaseRichPresenceProvider::InitializeInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

void BaseRichPresenceProvider::SetRichPresenceInternal(RichPresence& richPresence, Action<bool> onComplete) {
    _log->LogFormat(LogLevel::Log, "{0} Setting presence \"{1}\" with id {2}.", debugHeader,
                    richPresence.richPresenceName(), richPresence.developerId());
    ActionHelper::FireAction(onComplete, true);
}

void BaseRichPresenceProvider::DeleteRichPresenceInternal(Action<bool> onComplete) {
    ActionHelper::FireAction(onComplete, true);
}

} // namespace BrindleTools
