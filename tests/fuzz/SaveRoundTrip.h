#pragma once

#include "framework/state/GameData.h"

namespace Testing {

/// What must hold for any bytes: they are refused, or they give a tree whose text reads back as the same tree, and
/// whose kept text is that text.
inline bool SurvivesRoundTrip(std::string_view bytes) {
    using BrindleTools::GameData;

    const Engine::Shared<GameData> data = GameData::Claim();
    if (!data->TryDeserialize(bytes))
        return true;
    // A registered type may have members that no save can hold.
    const std::optional<std::string> text = data->TrySerialize();
    const std::optional<Engine::JsonTape> kept = data->TryKeepText();
    if (kept.has_value() != text.has_value() || (kept && GameData::TextOf(*kept) != *text))
        return false;
    return !text || (data->TryDeserialize(*text) && data->TrySerialize() == text);
}

} // namespace Testing
