#include "support/TestProgram.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace Testing {

TestProgram::TestProgram(std::vector<std::string> arguments) {
    const char* chosen = std::getenv("TARN_TEST_PROGRAM");
    const std::string program =
        chosen ? chosen : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarn";
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0)
        throw Engine::InvalidOperation("There is no pipe for the program's log.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int failure = posix_spawn(&_id, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    _log = fdopen(output[0], "r");
    if (failure != 0) {
        _id = 0;
        throw Engine::InvalidOperation(Engine::Format("Could not start {0}.", program));
    }
}

TestProgram::~TestProgram() {
    Kill();
    if (_log)
        std::fclose(_log);
}

bool TestProgram::ReadUntil(std::string_view marker) {
    char line[8192];
    while (_log && std::fgets(line, sizeof line, _log)) {
        const std::string_view text(line);
        if (text.starts_with("error: ") || text.starts_with("exception: ") || text.starts_with("assertion failed: "))
            errors.emplace_back(text);
        if (text.find(marker) != std::string_view::npos)
            return true;
    }
    return false;
}

void TestProgram::Kill() {
    if (_id <= 0)
        return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
    _id = 0;
}

} // namespace Testing
