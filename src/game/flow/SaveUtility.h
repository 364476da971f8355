#pragma once

namespace Tarn::SaveUtility {

/// Whether there is no game, or one that is running and not being saved; never while one starts, ends or moves on.
bool AreSettingsSavable();
/// False when they are not savable now.
bool TrySaveSettings();

} // namespace Tarn::SaveUtility
