#pragma once

#include "engine/core/Event.h"
#include "game/Prelude.h"

namespace Tarn {

/// A building, as pollution sees it.
class IWorldStructure {
public:
    /// Only when it really changes.
    Event<IWorldStructure&> onPollutionStateChanged;

    virtual ~IWorldStructure() = default;

    virtual void SetPolluted(bool isPolluted) = 0;
    virtual bool CanBePolluted() const = 0;
    virtual bool IsPolluted() const = 0;
    /// One scrub. Enough of them remove the pollution.
    virtual void ApplyScrubAndRemoveIfClean() = 0;
};

} // namespace Tarn
