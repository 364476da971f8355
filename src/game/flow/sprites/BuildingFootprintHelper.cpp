/*
 * Maps a placement status to one of four configurable colours and writes it to the material of the
 * object's own mesh renderer.
 */
#include "game/flow/sprites/BuildingFootprintHelper.h"

#include "engine/render/Mesh.h"

namespace Tarn {

DESCRIBE(BuildingFootprintHelper) {
    using C = BuildingFootprintHelper;
    type.Field("_colorValid", &C::_colorValid).Field("_colorInvalid", &C::_colorInvalid);
    type.Field("_colorDisplace", &C::_colorDisplace).Field("_colorObscured", &C::_colorObscured);
}

void BuildingFootprintHelper::SetStatus(Status status) {
    // Looked up at each call, so the renderer must be on this same object.
    const Ref<MeshRenderer> meshRenderer = GetComponent<MeshRenderer>();
    meshRenderer->material().SetColor("_BaseColor", ColorOf(status));
}

Color BuildingFootprintHelper::ColorOf(Status status) const {
    switch (status) {
    case Status::Valid: return _colorValid;
    case Status::Invalid: return _colorInvalid;
    case Status::Displace: return _colorDisplace;
    case Status::Obscured: return _colorObscured;
    }
    // Reached by a number outside the four cases. It is thrown before `SetColor` runs, so the
    // material keeps its colour.
    throw Exception(Format("not defined {0}", static_cast<int>(status)));
}

} // namespace Tarn
