/*
 * Declares an achievement's progress and its description as platform code sees them. The virtual
 * methods have working defaults, so a platform overrides just those it can answer. A
 * GameAchievement is filled from an asset by Initialize, then given its percentage, then reported.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "framework/runtime/BTLogger.h"
#include "framework/social/SocialTypes.h"

namespace Engine {
class Texture;
}

namespace BrindleTools::SocialPlatforms {

/// An achievement as it is reported to a platform.
class GameAchievement : public Object {
    REFLECTED(GameAchievement, Object);

public:
    /// The platform's own.
    std::string id;
    /// From 0 to 100.
    double percentCompleted = 0;
    double maxValue = 0;

    GameAchievement();

    // Depends on the percentage alone, not on maxValue: 99.5 is not complete, 100 is.
    bool completed() const { return percentCompleted >= 100; }
    virtual bool hidden() const;
    virtual DateTime lastReportedDate() const;
    // Leaves percentCompleted as it is; until this is called, id is empty and maxValue is 0.
    virtual void Initialize(const Achievement& asset);
    virtual void ReportProgress(Action<bool> callback);

protected:
    Own<BTLogger<GameAchievement>> _log;
};

/// What a platform says about an achievement.
class GameAchievementDescription : public Object {
    REFLECTED(GameAchievementDescription, Object);

public:
    static constexpr std::string_view debugHeader = "[GameAchievementDescription]";

    std::string id;

    // The default returns the note itself as the text, so it shows up wherever the title is
    // displayed.
    virtual std::string title() const { return Note("title"); }
    virtual Own<Texture> image() const;
    virtual std::string achievedDescription() const { return Note("achievedDescription"); }
    virtual std::string unachievedDescription() const { return Note("unachievedDescription"); }
    virtual bool hidden() const { return false; }
    virtual int points() const { return -1; }

private:
    static std::string Note(std::string_view property);
};

} // namespace BrindleTools::SocialPlatforms
