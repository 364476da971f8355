#pragma once

#include "framework/runtime/BWHooks.h"

/// The hooks of every concrete behaviour class, found and checked once.
namespace BrindleTools::BWBehaviourMethodData {

/// Scans the type registry, and logs an error for each hook with a wrong signature. Later calls do nothing.
void Initialize();

/// What the scan found for a concrete class.
const HookTable& GetHooks(const Type& behaviourType);

/// What the scan does for one class: of each hook it takes the nearest well-formed declaration, whatever its access.
HookTable FindHooks(const Type& behaviourType);

/// What the frame counters wrap at: a common multiple of all stagger intervals, though not always the least.
int updateStaggerLeastCommonMultiple();
int fixedUpdateStaggerLeastCommonMultiple();

} // namespace BrindleTools::BWBehaviourMethodData
