#pragma once

#include "framework/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace BrindleTools {

/// Resolves one number from the requests of owners that know nothing of each other: they blend from the highest
/// priority down, and the default fills the weight that is left. Changing a tag that is not there does nothing.
class ValueStack {
public:
    enum class OverrideType {
        /// Replaces what lies below it, by its weight.
        Override,
        /// Scales the result, by its weight.
        Multiply,
    };

    /// An owner's key: a text, or the animator's hash of one.
    struct Tag {
        Tag(std::string_view text);
        Tag(const char* text) : Tag(std::string_view(text)) {}
        Tag(const std::string& text) : Tag(std::string_view(text)) {}
        Tag(int hash, std::string_view rawTag = "[tag unavailable]") : hash(hash), text(rawTag) {}

        int hash;
        std::string_view text;
    };

    struct ValueStackItem {
        bool enabled = true;
        int tagHash = 0;
        std::string tag;
        float value = 0;
        int priority = 0;
        float weight = 1;
        OverrideType overrideType = OverrideType::Override;

        std::string ToString() const;
    };

    /// What there is room for at first; not a limit.
    static constexpr int DefaultMaxNumItems = 8;

    float defaultValue;

    explicit ValueStack(float defaultValue = 0);

    /// In ascending order of priority. Among equals, the one set first lies on top.
    const std::vector<ValueStackItem>& stack() const { return _stack; }

    /// Adds an item. Of one that is there it changes only the value, and logs an error for another priority or type.
    void Set(Tag tag, float value, int priority, float weight, OverrideType overrideType = OverrideType::Override);
    void Set(Tag tag, float value, int priority, OverrideType overrideType = OverrideType::Override);

    void Update(Tag tag, float value, float weight);
    void UpdateValue(Tag tag, float value);
    void UpdateWeight(Tag tag, float weight);
    void Enable(Tag tag, bool enabled);
    void Remove(Tag tag);

    /// Sets an item of the highest priority, until `ClearOverrideAll`.
    void OverrideAll(float value);
    void ClearOverrideAll();

    float GetValue() const;

private:
    ValueStackItem* GetItem(Tag tag);

    std::vector<ValueStackItem> _stack;
};

using ValueStackItem = ValueStack::ValueStackItem;

} // namespace BrindleTools
