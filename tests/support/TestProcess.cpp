#include "support/TestProcess.h"

#include "support/TestLog.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace Testing {

TestProcess::TestProcess(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t test = getpid();
    _id = fork();
    if (_id != 0)
        return;
    // It ends with the test's process, however that ends; the harness ends it too, with the rest of the test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != test)
        _exit(EXIT_FAILURE);

    Engine::Guarded(nullptr, body);
    FailOnUnexpectedErrors();
    std::fflush(nullptr);
    // Without the destructors of statics, one of which would remove the folder that the processes share.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

bool TestProcess::Wait() {
    int status = -1;
    if (_id > 0)
        waitpid(std::exchange(_id, 0), &status, 0);
    return status == 0;
}

void TestProcess::Kill() {
    if (_id > 0)
        kill(_id, SIGKILL);
    Wait();
}

void RunInProcess(const std::function<void()>& body) {
    EXPECT_TRUE(TestProcess(body).Wait()) << "The second process failed.";
}

} // namespace Testing
