#include "framework/social/GameAchievement.h"

#include "engine/core/Describe.h"
#include "engine/render/Texture.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/social/Achievement.h"
#include "framework/social/Placeholders.h"

namespace BrindleTools::SocialPlatforms {

DESCRIBE(GameAchievement) {}
DESCRIBE(GameAchievementDescription) {}

GameAchievement::GameAchievement() : _log(Make<BTLogger<GameAchievement>>(this, Color::magenta)) {}

bool GameAchievement::hidden() const {
    _log->Log(Placeholders::Note("hidden", "false"));
    return false;
}

DateTime GameAchievement::lastReportedDate() const {
    _log->Log(Placeholders::Note("lastReportedDate", "the current time"));
    return DateTime::Now();
}

void GameAchievement::Initialize(const Achievement& asset) {
    // Takes the id from the description for the running platform, not the asset's own id, which no
    // platform knows.
    id = asset.GetDescription().id();
    maxValue = asset.maxValue();
}

void GameAchievement::ReportProgress(Action<bool> callback) {
    _log->Log(Placeholders::MethodNote("ReportProgress"));
    // Answers with success without sending anything; percentCompleted is not looked at.
    ActionHelper::FireAction(callback, true);
}

Own<Texture> GameAchievementDescription::image() const {
    Log::Info(Format("{0}: {1}", debugHeader, Placeholders::Note("image", "a random color")));
    return Placeholders::MakeImage(20);
}

std::string GameAchievementDescription::Note(std::string_view property) {
    return Format("{0}: {1}", debugHeader, Placeholders::Note(property));
}

} // namespace BrindleTools::SocialPlatforms
