#pragma once

#include "framework/runtime/BWBehaviourRegistry.h"
#include "support/TestEngine.h"

namespace Testing {

/// A `Game` that has its behaviour registry but no controller and no services, on an engine that is running already.
/// The keep-alive scene and a new active scene, "Test", are tracked and begun. It runs one frame.
class TestFramework {
public:
    enum class GameInstance { Running, None };

    explicit TestFramework(GameInstance gameInstance = GameInstance::Running);

    static BrindleTools::BWBehaviourRegistry& registry();
    /// The active scene.
    Engine::Scene scene() const { return _scene; }

    /// An empty scene that is tracked and has not begun.
    static Engine::Scene TrackNewScene(std::string name);

    /// A component on a new root of `scene`, which it is in before it wakes.
    template <class T>
    static T& SpawnIn(Engine::Scene scene, std::string name = "Test") {
        Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
        Engine::Scenes::Move(object, scene);
        return object.AddComponent<T>();
    }

private:
    Engine::Scene _scene;
};

/// The fixture for behaviours and routines that need no services. A new behaviour starts in the first frame that is
/// stepped and updates from the second on; one with a `BWBeginScene` begins in the second and updates from the third.
class FrameworkTest : public EngineTest, public TestFramework {
protected:
    using TestFramework::TestFramework;
};

} // namespace Testing
