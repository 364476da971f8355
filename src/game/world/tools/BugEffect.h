#pragma once

#include "engine/scene/Component.h"
#include "game/world/tools/ToolInteraction.h"

namespace Tarn {

class Quimble;
class QuimbleBaseAction;
class WorldInteractable;

/// The bugs that a bug tool leaves on one target. They eat it, and then go.
class BugEffect final : public Component {
    REFLECTED(BugEffect, Component);

public:
    void DoEffect(IWorldInteractable& target, const ToolInteraction& interaction);

private:
    Routine IEHandleInteraction(Ref<IWorldInteractable> target, ToolInteraction interaction);
    /// Warns when it cannot.
    static bool CanAttack(IWorldInteractable& target, const ToolInteraction& interaction);
    void Attack(Quimble& quimble) const;
    void Devour(WorldInteractable& item);
    void HandleInteractionComplete();

    Ref<QuimbleBaseAction> _quimbleAction;
    /// The seconds until the outcome.
    float _animLength = 2.75F;

    Ref<WorldManager> _worldManager;
};

} // namespace Tarn
