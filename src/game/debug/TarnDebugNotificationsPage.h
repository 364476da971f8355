#pragma once

namespace Tarn {

/// The debug page of notifications. What it sets changes how notifications are timed in debug builds.
struct TarnDebugNotificationsPage {
    /// Sends a copy that fires in 5 seconds and names the real time, before each notification.
    static inline bool PREVIEW_NOTIF_TIMES = false;
    /// Makes each hour of delay a minute, and each minute a second.
    static inline bool CONDENSE_NOTIF_TIMES = false;
};

} // namespace Tarn
