/*
 * Turns each line of a diary into a save record of its own and back. `ToData` makes the records,
 * `SetData` replaces the lines with those of a whole list, and `InjectData` adds a single one.
 */
#include "support/framework/TestDiary.h"

#include "engine/core/Describe.h"

namespace Testing {

using namespace BrindleTools;

struct DiaryLine final : Object, ISaveableData {
    REFLECTED(DiaryLine, Object, ISaveableData);

    explicit DiaryLine(std::string text = {}) : text(std::move(text)) {}
    std::string key() const override { return "diary"; }
    const Type& injectionType() const override { return TypeOf<Diary>(); }

    std::string text;
};

DESCRIBE(DiaryLine) {
    type.PublicField("text", &DiaryLine::text);
}

DESCRIBE(Diary) {}

const Type& Diary::saveableDataType() const {
    return TypeOf<DiaryLine>();
}

ISaveable::Records Diary::ToData() {
    // Thrown before any record is made, and `lines` stays as it was.
    if (isBroken)
        throw InvalidOperation("The diary is torn.");
    Records records;
    for (const std::string& line : lines)
        records.emplace_back(MakeShared<DiaryLine>(line));
    return records;
}

void Diary::SetData(const Records& data) {
    // `InjectData` only appends, so without this the loaded lines would follow the old ones.
    lines.clear();
    for (const Shared<ISaveableData>& record : data)
        InjectData(record);
}

void Diary::InjectData(const Shared<ISaveableData>& record) {
    // The record has to be a `DiaryLine`, the type that `saveableDataType` names.
    lines.push_back(record.As<DiaryLine>()->text);
}

} // namespace Testing
