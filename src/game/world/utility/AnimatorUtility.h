#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

/// Both work on the first layer, and accept a missing animator or an empty name.
namespace Tarn::AnimatorUtility {

/// Shows the end of the state, if there is one of that name.
void SkipToEnd(const Ref<Animator>& animator, std::string_view stateName);

/// Plays the state until it is over or has been left. It waits for as long as the animator does not enter it.
Routine IEPlayAnimation(Ref<Animator> animator, std::string stateName, Action<> onComplete = {});

} // namespace Tarn::AnimatorUtility
