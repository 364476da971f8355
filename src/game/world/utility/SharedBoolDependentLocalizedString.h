#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Tarn {

inline namespace VariableDependentLocalizedStrings {

/// One of two localized texts, chosen by a shared bool.
class SharedBoolDependentLocalizedString final : public Asset {
    REFLECTED(SharedBoolDependentLocalizedString, Asset);

public:
    /// Empty, with an error, unless all three references are set.
    std::string GetLocalizedString() const;

private:
    SharedBoolReference _sharedBoolReference;
    TextLocalizationReference _trueTextLocalizationReference;
    TextLocalizationReference _falseTextLocalizationReference;
};

} // namespace VariableDependentLocalizedStrings

} // namespace Tarn
