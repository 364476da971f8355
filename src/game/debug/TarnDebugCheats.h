#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/navigation/PathFinder.h"
#include "game/Prelude.h"

namespace Tarn {

enum class PersonalityQuality;

/// The developers' switches. The debug pages write them, and nothing stores them.
struct TarnDebugCheats {
    /// The deficiency of colour vision that the picture simulates.
    enum class ColorBlindMode { Normal, Protanopia, Deuteranopia, Tritanopia };

    static inline bool IGNORE_CURRENCY_COSTS = false;
    static inline bool NO_QUIMBLE_DEATH_BY_HUNGER = false;
    static inline bool DISABLE_TUTORIALS = false;
    static inline bool DISABLE_CUTSCENES = false;
    static inline bool DISABLE_QUIMBLE_MAX_POP = false;
    static inline bool DISABLE_ITEM_MAX = false;
    static inline bool TAP_TO_CONSTRUCT = false;
    static inline bool TAP_TO_SPAWN_QUIMBLE = false;
    static inline bool BLOCK_NEW_AI_CALCULATIONS = false;
    static inline bool USE_LEGACY_WANDER_STATE = false;
    static inline bool SHOW_AI_DEBUG_UI = false;
    static inline bool IGNORE_GLOBALY_VISIBLE_ITEMS = false;
    static inline bool SHOW_RANDOM_EMAUGS_IN_EPILOGUE = false;
    static inline bool OVERWRITE_PERSONALITY_QUALITY_SCORES = false;
    static inline bool DISABLE_THROTTLE_QUIMBLE_MOVEMENT = false;
    static inline bool SHOW_CAN_AUTOSAVE_STATUS = false;
    static inline bool SHOW_PERSONALITY_STATS = false;
    static inline bool FORCE_SAVE_ON_ZONE_CHANGE = false;
    static inline bool SHOW_SAFE_AREA_OVERLAY = false;
    static inline bool HIDE_UI = false;
    static inline bool ENABLE_EPILOGUE_PARTICLE_DEBUGGER = false;
    static inline ColorBlindMode COLOR_BLIND_MODE = ColorBlindMode::Normal;
    /// `None` leaves the scene's own count. It takes effect when a zone is next loaded.
    static inline PathfindingThreadCount ASTAR_OVERRIDE_THREAD_COUNT = PathfindingThreadCount::None;
    static inline OrderedMap<PersonalityQuality, int> PERSONALITY_QUALITY_SCORES;
};

} // namespace Tarn
