/*
 * Runs the engine on a clock that moves only when a test steps it. The frame clock and the date
 * both read `now`, which `Step` advances before each frame; seeds, clocks and lock-step are set
 * before `Frame::Start`, so that the first frame already follows them. Fixtures reach the engine
 * as files in a mounted temporary folder, and `Spawn` takes the same way for its template.
 */
#include "support/TestEngine.h"

#include "engine/assets/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/Tasks.h"
#include "engine/math/Random.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Instantiate.h"

#include <unistd.h>

#include <atomic>
#include <cmath>

namespace Testing {

using namespace Engine;

namespace {

std::atomic<double> now = 0;

bool LooksLikeJson(std::string_view text) {
    // Skips only spaces and line feeds. "\n [1]" counts as JSON, while "a,b" and empty text do
    // not.
    const std::size_t first = text.find_first_not_of(" \n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

void Mount(const std::string& folder) {
    if (!Assets::Mount(folder))
        throw InvalidArgument(Format("There is no content in {0}.", folder));
}

} // namespace

void AddContent(const std::vector<ContentFile>& files) {
    static int count = 0;
    // Processes that a test starts share the temporary folder, so the process id keeps their
    // content apart and the count separates calls within one.
    const std::string folder = Format("{0}/content-{1}-{2}", TemporaryFolder(), getpid(), ++count);
    for (const ContentFile& file : files)
        WriteFile(Format("{0}/{1}{2}", folder, file.key, LooksLikeJson(file.text) ? ".json" : ""), file.text);
    Mount(folder);
}

void MountContent(std::string_view relativePath) {
    Mount(SourcePath(relativePath));
}

TestEngine::TestEngine() {
    Random::SetSeed(1);
    Guid::SetSeed(1);
    DateTime::SetClock([] { return DateTime(2030, 1, 1).AddSeconds(now); });
    Tasks::SetLockStep(true);
    Frame::SetClock([] { return now.load(); });
    Frame::Start();
}

void TestEngine::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) {
        now += secondsEach;
        Frame::Run();
    }
}

void TestEngine::StepSeconds(double seconds) {
    // The small subtraction keeps a rounding error from adding a frame: 3.0000001 still gives 3,
    // while 0.05 seconds is 2.5 frames and gives 3.
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)));
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is checked before the first frame, so one that already holds costs none. The
    // deadline is in stepped time: 30 seconds are about 1500 frames.
    for (const double deadline = now + maxSeconds; !condition(); Step()) {
        if (now >= deadline)
            return false;
    }
    return true;
}

SceneObject& TestEngine::Spawn(std::string_view json) {
    static int count = 0;
    // A new key for each call, so that no spawn loads the template of an earlier one.
    const std::string key = Format("Spawned{0}.template", ++count);
    AddContent({{key, std::string(json)}});
    const SceneObject* original = Assets::Load<SceneObject>(key);
    if (!original)
        throw InvalidArgument("The template did not load.");
    return Instantiate(*original);
}

void TestEngine::Shutdown() {
    // The destructor calls this again after a test has ended the engine itself.
    if (!Frame::isQuitting())
        Frame::Shutdown();
}

} // namespace Testing
