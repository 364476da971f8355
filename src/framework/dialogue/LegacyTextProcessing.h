#pragma once

#include "framework/Prelude.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace BrindleTools::Legacy {

/// Lays out the text of one language the way a left-to-right renderer needs it.
class ITextProcessor {
public:
    virtual ~ITextProcessor() = default;
    virtual std::string ietfLanguageTag() const = 0;
    virtual std::string ProcessText(std::string_view text) const = 0;
};

/// Turns logical-order Hebrew into visual order: words and lines in reverse, Hebrew spelled backwards, numbers and
/// Latin words left readable.
class HebrewTextProcessor final : public ITextProcessor {
public:
    std::string ietfLanguageTag() const override { return "he"; }
    std::string ProcessText(std::string_view text) const override;

private:
    static std::u32string Reverse(std::u32string_view text);
};

/// One processor for each language that needs one.
class AdditionalTextProcessing {
public:
    /// Throws `InvalidOperation` when two processors claim one tag.
    AdditionalTextProcessing();

    /// Through the processor of `ietfTag`; unchanged when it has none.
    std::string ProcessText(std::string_view ietfTag, std::string_view text) const;

private:
    std::map<std::string, std::unique_ptr<ITextProcessor>, std::less<>> _processors;
};

} // namespace BrindleTools::Legacy
