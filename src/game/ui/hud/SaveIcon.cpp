/*
 * Polls the game instance and shows a save image for at least a minimum time, so that a short save
 * doesn't just flicker.
 */
#include "game/ui/hud/SaveIcon.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIImage.h"
#include "game/flow/TarnGameInstance.h"

namespace Tarn {

DESCRIBE(SaveIcon) {
    type.Field("_minShowTime", &SaveIcon::_minShowTime);
}

void SaveIcon::Awake() {
    _image = GetComponent<UIImage>();
    _image->setEnabled(false);
}

void SaveIcon::Update() {
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    const bool isSaving = game && game->isSaving();
    // The clock starts when the image appears. With a minimum of 2 seconds, a save of 0.5 stays
    // visible until 2.
    if (isSaving && !_shown) {
        _shown = true;
        _shownStartTime = Time::realTime();
        if (Animator* animator = GetComponent<Animator>())
            animator->Play("Saving");
    } else if (!isSaving && Time::realTime() - _shownStartTime >= _minShowTime) {
        _shown = false;
    }
    _image->setEnabled(_shown);
}

} // namespace Tarn
