/*
 * Makes the dial's fields and methods known by name, so that curves can write the fields and
 * events can call the methods.
 */
#include "Dial.h"

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Play takes an int where the animator's method of that name takes a state, and Vanish and Die end
// the caller's object during the call.
DESCRIBE(Dial) {
    type.PublicField("level", &Dial::level)
        .PublicField("glow", &Dial::glow)
        .PublicField("tint", &Dial::tint)
        .PublicField("notch", &Dial::notch)
        .PublicField("face", &Dial::face)
        .Method(
            "Say", [](Dial& self, const std::string& word) { self.heard.push_back(word); }, "word")
        .Method(
            "SetGlow", [](Dial& self, float glow) { self.glow = glow; }, "glow")
        .Method(
            "Play", [](Dial& self, int notch) { self.notch = notch; }, "notch")
        .Method("Vanish", [](Dial& self) { self.sceneObject().SetActive(false); })
        .Method("Die", [](Dial& self) { DestroyNow(self.sceneObject()); });
}

} // namespace Engine
