#pragma once

#include "engine/core/Strings.h"
#include "support/framework/TestFramework.h"

#include <map>

namespace BrindleTools {

/// The hooks that have run since `TakeCalls` was last asked.
inline std::vector<std::string> hookCalls;

/// "A.Awake A.OnEnable".
inline std::string TakeCalls() {
    return Strings::Join(std::exchange(hookCalls, {}), " ");
}

/// Those of one more frame.
inline std::string StepAndTakeCalls() {
    Testing::TestEngine::Step();
    return TakeCalls();
}

/// Notes its hooks, and does in them what a test has asked for.
class Probe : public BWBehaviour {
    REFLECTED_TEMPLATE(Probe, BWBehaviour) {}

public:
    /// By the note, such as "A.Update". Each runs once.
    static inline std::map<std::string, std::function<void(Probe&)>> during;

protected:
    void Note(std::string_view hook) {
        hookCalls.push_back(Format("{0}.{1}", name(), hook));
        if (const auto entry = during.extract(hookCalls.back()))
            entry.mapped()(*this);
    }
};

class FullProbe : public Probe {
    REFLECTED_TEMPLATE(FullProbe, Probe) {}

    void BWAwake() { Note("Awake"); }
    void BWOnEnable() { Note("OnEnable"); }
    void BWOnDisable() { Note("OnDisable"); }
    void BWOnDestroy() { Note("OnDestroy"); }
    void BWStart() { Note("Start"); }
    void BWBeginScene() { Note("Begin"); }
    void BWEndScene(bool unload) { Note(unload ? "Unload" : "End"); }
    void BWUpdate(float) { Note("Update"); }
    void BWLateUpdate(float) { Note("Late"); }
    void BWFixedUpdate() { Note("Fixed"); }
};

class UpdateProbe : public Probe {
    REFLECTED_TEMPLATE(UpdateProbe, Probe) {}

    void BWUpdate(float) { Note("Update"); }
};

} // namespace BrindleTools
