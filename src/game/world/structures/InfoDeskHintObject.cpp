/*
 * Registers the hint's title field for reflection under its name.
 */
#include "game/world/structures/InfoDeskHintObject.h"

namespace Tarn {

DESCRIBE(InfoDeskHintObject) {
    type.PublicField("tutorialName", &InfoDeskHintObject::tutorialName);
}

} // namespace Tarn
