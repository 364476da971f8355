/*
 * Keeps a list of tagged requests sorted by ascending priority and folds it into one float on
 * demand. Changes go through GetItem, which finds an item by the hash of its tag, so two texts
 * with the same hash are one owner. GetValue caches nothing and walks the list from its end, so it
 * relies on the order that Set establishes.
 */
#include "framework/core/ValueStack.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace BrindleTools {
namespace {

// Goes through the hash constructor of Tag, so repeated OverrideAll calls reuse one item and
// ClearOverrideAll can find it again.
constexpr int kOverrideAllHash = Math::MinInt;

} // namespace

ValueStack::Tag::Tag(std::string_view text) : hash(Animator::Hash(text)), text(text) {}

std::string ValueStackItem::ToString() const {
    const char sign = overrideType == OverrideType::Override ? '=' : 'X';
    return Format("[{0}] p{1} w{2} v{3} t:{4}", enabled ? sign : ' ', priority, weight, value, tag);
}

ValueStack::ValueStack(float defaultValue) : defaultValue(defaultValue) {
    _stack.reserve(DefaultMaxNumItems);
}

void ValueStack::Set(Tag tag, float value, int priority, float weight, OverrideType overrideType) {
    ValueStackItem* item = GetItem(tag);
    if (!item) {
        // Finds the first item whose priority is not lower. Inserting there keeps the order that
        // GetValue needs: 5 into 1, 5, 9 goes before the old 5.
        const auto place = std::ranges::lower_bound(_stack, priority, {}, &ValueStackItem::priority);
        _stack.insert(place, {true, tag.hash, std::string(tag.text), value, priority, weight, overrideType});
        return;
    }
    // The weight argument is not applied to an existing item; UpdateWeight does that.
    item->value = value;
    if (item->priority != priority)
        Log::Error("ValueStack cannot update a priority with Set(). Use Remove() first.");
    if (item->overrideType != overrideType)
        Log::Error("ValueStack cannot update an override type with Set(). Use Remove() first.");
}

void ValueStack::Set(Tag tag, float value, int priority, OverrideType overrideType) {
    Set(tag, value, priority, 1, overrideType);
}

void ValueStack::Update(Tag tag, float value, float weight) {
    UpdateValue(tag, value);
    UpdateWeight(tag, weight);
}

void ValueStack::UpdateValue(Tag tag, float value) {
    if (ValueStackItem* item = GetItem(tag))
        item->value = value;
}

void ValueStack::UpdateWeight(Tag tag, float weight) {
    if (ValueStackItem* item = GetItem(tag))
        item->weight = weight;
}

void ValueStack::Enable(Tag tag, bool enabled) {
    if (ValueStackItem* item = GetItem(tag))
        item->enabled = enabled;
}

void ValueStack::Remove(Tag tag) {
    std::erase_if(_stack, [&](const ValueStackItem& item) { return item.tagHash == tag.hash; });
}

void ValueStack::OverrideAll(float value) {
    Set(kOverrideAllHash, value, Math::MaxInt);
}

void ValueStack::ClearOverrideAll() {
    Remove(kOverrideAllHash);
}

// With default 10, an Override of 20 at weight 0.5 gives 15. A Multiply of 2 above it doubles that
// to 30; below it, only half the weight is unclaimed, so the factor is 1.5 and the result 22.5.
float ValueStack::GetValue() const {
    float multiplier = 1;
    float claimed = 0;
    float total = 0;
    for (auto item = _stack.rbegin(); item != _stack.rend(); ++item) {
        // Written as a negated comparison, so a NaN weight is skipped as well.
        if (!item->enabled || !(item->weight > Math::Epsilon))
            continue;
        if (item->overrideType == OverrideType::Multiply) {
            multiplier = Math::Lerp(multiplier, multiplier * item->value, (1 - claimed) * item->weight);
            continue;
        }
        // Caps the claimed sum at 1: after 0.7, a weight of 0.6 counts as 0.3.
        const float weight = claimed + item->weight > 1 ? 1 - claimed : item->weight;
        claimed += weight;
        total += item->value * weight;
        // Nothing is left for lower items, so neither their values nor their multipliers count.
        if (claimed >= 1)
            return multiplier * total / claimed;
    }
    return multiplier * (total + (1 - claimed) * defaultValue);
}

// The pointer leads into the vector, so it must not be kept across an insertion or removal.
ValueStackItem* ValueStack::GetItem(Tag tag) {
    const auto found = std::ranges::find(_stack, tag.hash, &ValueStackItem::tagHash);
    return found == _stack.end() ? nullptr : &*found;
}

} // namespace BrindleTools
