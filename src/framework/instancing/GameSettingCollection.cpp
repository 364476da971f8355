/*
 * Lists the stored fields of the settings classes for reflection, and brings a group of settings
 * into line with its defaults, one kind after another.
 */
#include "framework/instancing/GameSettingCollection.h"

namespace BrindleTools {

DESCRIBE(GameSettingCollection) {
    type.Field("_boolSettings", &GameSettingCollection::_boolSettings)
        .Field("_intSettings", &GameSettingCollection::_intSettings)
        .Field("_stringSettings", &GameSettingCollection::_stringSettings);
}

// REFLECTED names only Object as a base here, so the fields inherited from GameSettingCollection
// are listed again.
DESCRIBE(RuntimeGameSettingCollection) {
    type.Field("_boolSettings", &RuntimeGameSettingCollection::_boolSettings)
        .Field("_intSettings", &RuntimeGameSettingCollection::_intSettings)
        .Field("_stringSettings", &RuntimeGameSettingCollection::_stringSettings);
}

DESCRIBE(GameSettingConfiguration) {
    type.Field("_globalSettings", &GameSettingConfiguration::_globalSettings)
        .Field("_userSettings", &GameSettingConfiguration::_userSettings)
        .Field("_saveSettings", &GameSettingConfiguration::_saveSettings);
}

bool GameSettingCollection::Reconcile(const GameSettingCollection& defaults) {
    bool changed = BoolSettingCollection::ReconcileGameSettingCollection(_boolSettings, defaults._boolSettings);
    // `|=` evaluates its right side even when `changed` is already true, so a change among the
    // bools doesn't keep the ints and strings from being reconciled.
    changed |= IntSettingCollection::ReconcileGameSettingCollection(_intSettings, defaults._intSettings);
    changed |= StringSettingCollection::ReconcileGameSettingCollection(_stringSettings, defaults._stringSettings);
    return changed;
}

} // namespace BrindleTools
