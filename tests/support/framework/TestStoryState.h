#pragma once

#include "engine/assets/Serialization.h"
#include "framework/state/SharedVariableReference.h"
#include "support/framework/TestGame.h"

namespace Testing {

/// A running game with a few variables and events for conditions and actions to work on: the bools "Story.a", "Story.b"
/// and "Story.c", the int "Story.day", and the events "Story.ping" and "Story.pong".
class StoryStateTest : public GameTest {
protected:
    explicit StoryStateTest(GameSetup setup = {});

    static void Set(std::string id, bool value) { BrindleTools::SharedBoolReference(std::move(id)).setValue(value); }
    static bool IsSet(std::string id) { return BrindleTools::SharedBoolReference(std::move(id)).value(); }
    static void SetDay(int day) { BrindleTools::SharedIntReference("Story.day").setValue(day); }
    static int day() { return BrindleTools::SharedIntReference("Story.day").value(); }

    /// Spawns a template and runs frames until its behaviours have started and begun.
    static Engine::SceneObject& SpawnAndBegin(std::string_view json);

    /// The names of the two events, each time one has fired since this was last asked.
    std::vector<std::string> TakeFired() { return std::exchange(_fired, {}); }

private:
    std::vector<std::string> _fired;
};

/// A value as its JSON gives it.
template <class T>
T ReadJson(std::string_view json) {
    T value{};
    Engine::Serialization::FromJson(Engine::Json::Parse(json), Engine::Instance::Of(value));
    return value;
}

} // namespace Testing
