/*
 * Offers one asynchronous check of a text, which can end in three ways: no moderation, an error,
 * or a response with the verdict.
 */
#pragma once

#include "engine/core/Tasks.h"
#include "sdk/api/VantleResult.h"

#include <string_view>

namespace Vantle {

struct ModerateTextResponse {
    // Starts as false, so a response that nobody filled in does not pass a text.
    bool isTextSafe = false;
    std::string language;
    std::string maskedText;
};

namespace ModerateTextCategories {
inline constexpr std::string_view ChatMessage = "chat_message";
inline constexpr std::string_view PlayerHandle = "player_handle";
} // namespace ModerateTextCategories

namespace ModerateTextRatings {
inline constexpr std::string_view Everyone = "everyone";
inline constexpr std::string_view Teen = "teen";
inline constexpr std::string_view Mature = "mature";
} // namespace ModerateTextRatings

/// Checks what players write.
class ISafetyApi {
public:
    /// None where there is no moderation.
    using Moderation = std::optional<VantleResult<ModerateTextResponse>>;

    virtual ~ISafetyApi() = default;

    // The views own nothing, so the characters behind them have to live for as long as the
    // implementation reads them, which may be after this call has returned.
    virtual Task<Moderation> ModerateText(std::string_view text, std::string_view category,
                                          std::string_view rating) = 0;
};

} // namespace Vantle
