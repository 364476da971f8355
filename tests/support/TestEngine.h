#pragma once

#include "engine/scene/SceneObject.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace Testing {

/// A file of content: its key, and its text. JSON gets its ".json" added.
struct ContentFile {
    std::string key;
    std::string text;
};

/// Writes small fixtures into the temporary folder and mounts them. It works before the engine starts, too.
void AddContent(const std::vector<ContentFile>& files);

/// Mounts a folder of the repository, such as "content".
void MountContent(std::string_view relativePath);

/// The real engine, headless, on a stepped clock, with a fixed seed and its workers in lock-step. One for a process.
class TestEngine {
public:
    /// As long as a fixed step, so that every frame has exactly one.
    static constexpr double kFrameSeconds = 0.02;

    TestEngine();
    TestEngine(const TestEngine&) = delete;
    ~TestEngine() { Shutdown(); }

    static void Step(int frames = 1, double secondsEach = kFrameSeconds);
    /// Runs as many frames as cover `seconds` of real time.
    static void StepSeconds(double seconds);
    /// Runs frames until `condition` holds. False when it still does not after `maxSeconds`.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    /// Instantiates a template given as JSON text.
    static Engine::SceneObject& Spawn(std::string_view json);

    /// A component on a new object of its own.
    template <class T>
    static T& SpawnComponent(std::string name = "Test") {
        return Engine::SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    /// Ends the engine before the test does, to see what that does.
    static void Shutdown();
};

/// The fixture of most tests.
class EngineTest : public testing::Test, public TestEngine {};

} // namespace Testing
