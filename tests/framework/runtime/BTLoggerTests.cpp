#include "framework/instancing/Manager.h"
#include "support/TestEngine.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Logger = EngineTest;

class Harvest : public Manager {
    REFLECTED(Harvest, Manager);

public:
    ManagerLogger& log() const { return *_log; }
};
DESCRIBE(Harvest) {}

struct Costly {
    std::string ToString() const { throw InvalidOperation("A filtered message was formatted."); }
};

TEST_F(Logger, PassesWhatItsFilterAllows) {
    using enum LogLevel;
    const auto log = Make<BTLogger<Harvest>>(Color::white);
    const std::vector<std::pair<LogLevel, std::vector<LogLevel>>> cases{
        {Error, {Error, Exception}},
        {Warning, {Error, Assert, Warning, Exception}},
        {Log, {Error, Assert, Warning, Log, Exception}},
        {Exception, {Exception}},
    };
    for (const auto& [filter, expected] : cases) {
        log->filterLogType = filter;
        std::vector<LogLevel> passed{Error, Assert, Warning, Log, Exception};
        std::erase_if(passed, [&](LogLevel level) { return !log->IsLogTypeAllowed(level); });
        EXPECT_EQ(passed, expected);
    }

    log->TurnOff();
    log->LogError("Dropped");
    log->LogException(InvalidOperation("Always"));
    ExpectError("Always");
    log->SetLevelError();
    log->LogError("Untagged");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{": Untagged"});
}

TEST_F(Logger, TagsLinesWithTheOwnersClassAndKeepsTheLastTen) {
    const auto manager = Make<Harvest>();
    manager->log().LogFormat(LogLevel::Log, "{0}", Costly());
    for (int i = 0; i <= 10; ++i)
        manager->log().LogFormat(LogLevel::Warning, "Crop {0}", i);
    ExpectWarning("BrindleTools.Harvest: Crop", 11);
    EXPECT_EQ(manager->log().logs().size(), 10U);
    EXPECT_EQ(manager->log().logs().front(), "Crop 1");
    EXPECT_EQ(manager->log().type(), "Harvest");
}

} // namespace
} // namespace BrindleTools
