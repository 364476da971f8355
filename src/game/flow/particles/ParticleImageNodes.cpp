// The script node that draws an image in particles, or blows it away.

#include "engine/render/Texture.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/flow/particles/ParticleImage.h"

namespace Tarn {

/// Completes after `speed` seconds, whether it shows or hides.
class ShowParticleImage final : public IEExecutionAction<Ref<ParticleImage>, Ref<Texture>, bool, float, float> {
    REFLECTED(ShowParticleImage, IEExecutionAction);

public:
    // The names follow the order of the template arguments and of the parameters of `IEExecute`,
    // so the three lists must change together.
    ShowParticleImage() : IEExecutionAction("gameObjectReference", "newImage", "show", "speed", "anchor") {}

    Routine IEExecute(Shared<Execution>, Ref<ParticleImage> gameObjectReference, Ref<Texture> newImage, bool show,
                      float speed, float anchor) override {
        // Ends the routine before the delay as well, so a null target holds nothing up.
        if (CheckInputForNull(gameObjectReference))
            co_return;
        // Hiding uses neither `newImage` nor `anchor`. A null `newImage` is not caught here but
        // passed on.
        if (show)
            gameObjectReference->ShowNewImage(newImage, speed, anchor);
        else
            gameObjectReference->HideImage(speed);
        // The wait starts once the call above has returned: a `speed` of 2 holds the node for 2
        // seconds.
        co_yield Delay{speed};
    }
};

DESCRIBE(ShowParticleImage) {
    type.Attribute(NodeNameAttribute{"Show Particle Image"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Epilogue/ShowParticleImage"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-particle-image"});
    type.Attribute(NodeWidthAttribute{250});
}

} // namespace Tarn
