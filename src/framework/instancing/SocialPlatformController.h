#pragma once

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/social/SocialTypes.h"

namespace BrindleTools {

/// What the game needs of the social platform: who is playing, achievements and rich presence.
class ISocialPlatformController {
public:
    virtual ~ISocialPlatformController() = default;

    virtual void Initialize(Action<bool> onComplete) = 0;
    /// Before anything else.
    virtual void SetSocialPlatform(Own<GameSocialPlatform> socialPlatform) = 0;
    /// `progress` is in percent.
    virtual void ReportProgress(const Achievement& achievement, double progress, Action<bool> onComplete) = 0;
    virtual void ReportComplete(const Achievement& achievement, Action<bool> onComplete) = 0;
    virtual void SetRichPresence(Ref<RichPresence> richPresence, Action<bool> onComplete) = 0;
    virtual void DeleteRichPresence(Action<bool> onComplete) = 0;
    virtual void Teardown() = 0;

    /// Empty until the platform has found a user.
    virtual Shared<GameLocalUser> localUser() const = 0;
    virtual Ref<GameSocialPlatform> socialPlatform() const = 0;
};

class SocialPlatformController : public Object, public ISocialPlatformController {
    REFLECTED(SocialPlatformController, Object, ISocialPlatformController);

public:
    static constexpr std::string_view debugHeader = "[SocialPlatformController]:";

    void Initialize(Action<bool> onComplete) final { InitializeInternal(std::move(onComplete)); }
    void SetSocialPlatform(Own<GameSocialPlatform> socialPlatform) final;
    void ReportProgress(const Achievement& achievement, double progress, Action<bool> onComplete) final;
    void ReportComplete(const Achievement& achievement, Action<bool> onComplete) final;
    void SetRichPresence(Ref<RichPresence> richPresence, Action<bool> onComplete) final;
    void DeleteRichPresence(Action<bool> onComplete) final;
    void Teardown() final;

    Shared<GameLocalUser> localUser() const final;
    Ref<GameSocialPlatform> socialPlatform() const final { return _socialPlatform; }

protected:
    virtual void InitializeInternal(Action<bool> onComplete);

private:
    Own<GameSocialPlatform> _socialPlatform;
};

/// Reports the achievement complete, and logs whether the platform unlocked it.
void ReportUnlock(ISocialPlatformController& social, const Achievement& achievement);

} // namespace BrindleTools
