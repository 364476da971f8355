/*
 * Finds what the director binds to this behaviour's track, for `binding()` to cast; null without a
 * director or track.
 */
#include "engine/animation/PlayableBehaviour.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"

namespace Engine {

DESCRIBE(PlayableBehaviour) {}

Object* PlayableBehaviour::FindBinding() const {
    return _director.IsSet() && _track ? _director->GetBinding(*_track) : nullptr;
}

} // namespace Engine
