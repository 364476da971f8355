/*
 * Picks one of two localized texts by the current value of a shared bool, read anew on each call.
 */
#include "game/world/utility/SharedBoolDependentLocalizedString.h"

namespace Tarn {

DESCRIBE(SharedBoolDependentLocalizedString) {
    using Self = SharedBoolDependentLocalizedString;
    type.Field("_sharedBoolReference", &Self::_sharedBoolReference);
    type.Field("_trueTextLocalizationReference", &Self::_trueTextLocalizationReference);
    type.Field("_falseTextLocalizationReference", &Self::_falseTextLocalizationReference);
}

std::string SharedBoolDependentLocalizedString::GetLocalizedString() const {
    // Both texts must be set, not just the one the bool selects: with the bool true, an unset
    // false text still gives the error and an empty string.
    if (!_sharedBoolReference.isValid() || !_trueTextLocalizationReference.isSet() ||
        !_falseTextLocalizationReference.isSet()) {
        Log::Error("SharedBoolDependentLocalizedString.GetLocalizedString(): One or more references are null.", this);
        return {};
    }
    return (_sharedBoolReference.value() ? _trueTextLocalizationReference : _falseTextLocalizationReference).GetValue();
}

} // namespace Tarn
