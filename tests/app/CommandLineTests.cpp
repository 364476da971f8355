// The program from the outside: good and bad command lines, run by the script beside this from a folder of its own.

#include "support/TestFolder.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(CommandLine, TakesGoodLinesAndRefusesBadOnesWithOneLine) {
    TestProgram check(SourcePath("tests/app/check-command-line"), {TestProgram::Game()});
    const std::string log = check.ReadToEnd();
    EXPECT_EQ(check.Wait(), 0) << log;
}

} // namespace
} // namespace Testing
