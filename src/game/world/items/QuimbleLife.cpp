/*
 * Pairs the reference with the uid read at construction, so that Get refuses a pooled object
 * reborn under another uid.
 */
#include "game/world/items/QuimbleLife.h"

#include "game/creatures/Quimble.h"

namespace Tarn {

QuimbleLife::QuimbleLife(Quimble* quimble) : _quimble(quimble), _uid(quimble ? quimble->uid() : "") {}

Quimble* QuimbleLife::Get() const {
    Quimble* quimble = _quimble.Get();
    return quimble && quimble->hasInit() && quimble->uid() == _uid ? quimble : nullptr;
}

} // namespace Tarn
