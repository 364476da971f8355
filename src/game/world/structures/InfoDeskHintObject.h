#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Tarn {

/// A hint that the info desk can offer.
class InfoDeskHintObject final : public Asset {
    REFLECTED(InfoDeskHintObject, Asset);

public:
    /// The title on its button.
    TextLocalizationReference tutorialName;
};

} // namespace Tarn
