/*
 * Reads weighted lines of chatter and their conditions from content, and decides whether a group
 * of them may be used now. A group passes only if it has at least one line and its condition is
 * absent or holds. The trial draw uses the same lines but asks no condition, so it shows how the
 * weights alone play out.
 */
#include "game/story/chatter/PassiveDialogueOptions.h"

#include "engine/assets/Serialization.h"

namespace Tarn {

DESCRIBE(PassiveDialogTextEntry) {
    type.PublicField("text", &PassiveDialogTextEntry::text).Field("_weight", &PassiveDialogTextEntry::_weight);
    // The weight has to be set for a bare string, because the field starts at 0 and the string
    // carries none.
    type.Attribute(ShortForm(+[](PassiveDialogTextEntry& into, const Json& json, FieldReader& reader) {
        if (!json.isString())
            return reader.ReadFields(json, Instance::Of(into));
        reader.Read(json, into.text);
        into._weight = 1;
    }));
}

DESCRIBE(PassiveDialogOption) {
    type.PublicField("condition", &PassiveDialogOption::condition)
        .PublicField("textEntryList", &PassiveDialogOption::textEntryList);
}

DESCRIBE(PassiveDialogQuimbleOption) {
    type.PublicField("condition", &PassiveDialogQuimbleOption::condition)
        .PublicField("textEntryList", &PassiveDialogQuimbleOption::textEntryList);
}

DESCRIBE(PassiveDialogueOptionsList) {
    type.PublicField("options", &PassiveDialogueOptionsList::options);
}

DESCRIBE(PassiveDialogueQuimbleOptionsList) {
    type.PublicField("options", &PassiveDialogueQuimbleOptionsList::options);
    type.Method("Roll", &PassiveDialogueQuimbleOptionsList::Roll);
}

bool PassiveDialogOption::IsValid() const {
    return !textEntryList.empty() && ConditionExtensions::Evaluate(condition, true);
}

bool PassiveDialogQuimbleOption::IsValidFor(Quimble& quimble) const {
    return !textEntryList.empty() && (!condition || condition->Evaluate(quimble));
}

void PassiveDialogueQuimbleOptionsList::Roll() const {
    constexpr int kRolls = 1000;

    std::vector<const PassiveDialogTextEntry*> entries;
    OrderedMap<std::string, int> counts;
    for (const Shared<PassiveDialogQuimbleOption>& option : options) {
        for (const PassiveDialogTextEntry& entry : option->textEntryList) {
            entries.push_back(&entry);
            // Starting each id at 0 makes a line that is never drawn appear in the log too. Lines
            // that share an id share one count.
            counts[entry.text.localizationId()] = 0;
        }
    }

    for (int roll = 0; roll < kRolls; ++roll) {
        // A roll that yields no entry is counted nowhere, so the counts can add up to less than
        // 1000.
        if (const PassiveDialogTextEntry* entry = MathUtility::GetWeightedRandom(entries))
            ++counts[entry->text.localizationId()];
    }
    for (const auto& [id, count] : counts)
        Log::Info(Format("{0} {1}", id, count), this);
}

} // namespace Tarn
