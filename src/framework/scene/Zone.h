#pragma once

#include "engine/core/Action.h"
#include "engine/core/Guid.h"
#include "engine/core/OrderedSet.h"
#include "engine/math/Geometry.h"
#include "framework/core/BWScriptableObject.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/LoadStrategy.h"
#include "framework/scene/SceneReference.h"

namespace BrindleTools {

class Condition;

/// A scene that a zone loads if a condition holds. Content may write just the scene's path.
class LoadTarget final : public Object {
    REFLECTED(LoadTarget, Object);

public:
    LoadTarget() = default;
    explicit LoadTarget(std::string_view scenePath) : _scene(scenePath) {}
    explicit LoadTarget(Scene scene) : LoadTarget(scene.path()) {}

    const SceneReference& scene() const { return _scene; }
    const std::string& scenePath() const { return _scene.scenePath(); }
    /// New with every `Setup`, and empty before the first and after `Teardown`.
    Guid id() const { return _id; }
    /// Evaluated now. True without a condition.
    bool conditionMet() const;

    void Setup() { _id = Guid::New(); }
    /// Also tears its condition down, if that is set up.
    void Teardown();

private:
    SceneReference _scene;
    Shared<Condition> _condition;
    Guid _id;
};

/// A box that authoring tools draw. The game does not read it.
class LoadTrigger {
    REFLECTED(LoadTrigger);

    bool _drawBounds = false;
    Bounds _loadBounds;
};

/// Scenes that are loaded and unloaded together. Zones may nest, even in circles: every walk visits a zone once, and
/// before those inside it.
class Zone : public BWScriptableObject<> {
    REFLECTED(Zone, BWScriptableObject<>);

public:
    /// Its key, unless its file gives one.
    const std::string& id() const { return _id; }
    void RegenerateID();
    /// For developers.
    const std::string& zoneName() const { return _zoneName; }
    const TextLocalizationReference& localizedName() const { return _localizedName; }

    /// These are without those of the nested zones.
    virtual const std::vector<Own<LoadTarget>>& loadTargets() const { return _loadTargets; }
    const std::vector<LoadTrigger>& loadTriggers() const { return _loadTriggers; }
    /// The paths of its targets, as they were when this was first asked.
    const OrderedSet<std::string>& scenes() const;
    /// Entries may be empty.
    const std::vector<Ref<Zone>>& zones() const { return _zones; }

    /// These reach the nested zones too. `Setup` warns of each that it meets again.
    void Setup();
    void Teardown();
    std::vector<Ref<LoadTarget>> GetLoadTargets() const;
    int GetLoadTargetCount() const { return static_cast<int>(GetLoadTargets().size()); }
    /// Those that are open.
    std::vector<Scene> GetScenes() const;

    /// Through the zone service.
    void Load(Action<> onComplete);
    void Unload(Action<> onComplete);
    bool IsLoaded();

protected:
    void OnEnable() override;

private:
    using Visited = OrderedSet<Ref<const Zone>>;

    /// This zone and all that are nested in it.
    Visited Walk(bool warnOfRepeats = false) const;
    void Visit(Visited& visited, bool warnOfRepeats) const;
    void OnAfterDeserialize();

    std::string _id;
    std::string _zoneName;
    TextLocalizationReference _localizedName;
    LoadStrategyReference _loadStrategyReference;
    std::vector<LoadTrigger> _loadTriggers;
    std::vector<Own<LoadTarget>> _loadTargets;
    std::vector<Ref<Zone>> _zones;
    mutable std::optional<OrderedSet<std::string>> _scenes;
};

/// A named part of a zone, with scenes of its own.
class SubZone : public Asset {
    REFLECTED(SubZone, Asset);

public:
    void Initialize(Ref<Zone> parent, std::string name);

    const std::string& subZoneName() const { return _subZoneName; }
    const TextLocalizationReference& localizedName() const { return _localizedName; }
    Ref<Zone> parent() const { return _parent; }
    /// "Zone_SubZone".
    std::string GetFullName() const;
    const std::vector<Own<LoadTarget>>& loadTargets() const { return _loadTargets; }
    const std::vector<LoadTrigger>& loadTriggers() const { return _loadTriggers; }
    /// The paths of its targets, as they were when this was first asked.
    const OrderedSet<std::string>& scenes() const;
    /// One for each path; invalid where it is not open.
    std::vector<Scene> GetScenes() const;
    /// Empty until it is set up.
    Ref<LoadStrategy> loadStrategy() const { return _loadStrategy; }

    void Setup();
    void Teardown();

private:
    void OnAfterDeserialize();

    std::string _subZoneName;
    TextLocalizationReference _localizedName;
    Ref<Zone> _parent;
    LoadStrategyReference _loadStrategyReference;
    std::vector<LoadTrigger> _loadTriggers;
    std::vector<Own<LoadTarget>> _loadTargets;
    Own<LoadStrategy> _loadStrategy;
    mutable std::optional<OrderedSet<std::string>> _scenes;
};

} // namespace BrindleTools
