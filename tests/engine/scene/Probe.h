#pragma once

#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"

#include <functional>
#include <map>

namespace Engine {

/// What the probes have noted since the last call, with spaces between: "A.Awake A.OnEnable".
std::string TakeJournal();
void Note(std::string entry);

/// Notes its hooks under its object's name, and then does what the test has set for them.
class Probe : public Component {
    REFLECTED(Probe, Component);

public:
    /// Each runs once, at the entry that is its key: "A.Awake".
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    Ref<Object> link;

    /// A new object with a probe.
    static Probe& Create(std::string name, Component* parent = nullptr);

protected:
    void Report(std::string_view hook);

private:
    void Awake() { Report("Awake"); }
    void OnEnable() { Report("OnEnable"); }
    void OnDisable() { Report("OnDisable"); }
    void OnDestroy() { Report("OnDestroy"); }
};

/// A probe that also has the hooks of the frame.
class Ticker : public Probe {
    REFLECTED(Ticker, Probe);

    void Start() { Report("Start"); }
    void FixedUpdate() { Report("FixedUpdate"); }
    void Update() { Report("Update"); }
    void LateUpdate() { Report("LateUpdate"); }
};

} // namespace Engine
