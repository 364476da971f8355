/*
 * Turns the short names that content writes, such as "PACKAGE#id", into references to dialogue
 * lines, choices and packages, and registers the fields of those types. A ShortForm attribute ties
 * a type to its reader here. The readers split the name, load the package by its code, look the id
 * up in it and copy the package's own name and code into the reference. A name that leads nowhere
 * is reported through the FieldReader while content is read, not when the dialogue plays.
 */
#include "framework/dialogue/DialogueReferences.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/Serialization.h"
#include "framework/dialogue/DialogueHelper.h"
#include "framework/dialogue/DialogueImporter.h"
#include "framework/dialogue/DialoguePackage.h"

namespace BrindleTools {
namespace {

using LineReferences = std::vector<DialogueLineReference>;

// Loads the package at the address derived from its code. Fail must not return, as the package is
// dereferenced right after it; the other readers here rely on the same.
const DialoguePackage& PackageWithCode(std::string_view code, FieldReader& reader) {
    const std::string address = DialogueHelper::GetDialoguePackageAddress(code);
    const auto* package = Assets::Load<DialoguePackage>(address);
    if (!package) {
        RepeatFaultOf(address);
        reader.Fail(Format("there is no dialogue package \"{0}\"", code));
    }
    return *package;
}

/// What "PACKAGE#id" names: one line, or those of a group.
LineReferences LinesNamed(std::string_view name, FieldReader& reader) {
    const auto [code, id] = SplitKey(name);
    const DialoguePackage& package = PackageWithCode(code, reader);
    LineReferences lines;
    const auto tryAdd = [&](const std::string& lineId) {
        if (!package.GetDialogueLine(lineId))
            return false;
        lines.emplace_back(package.name(), package.packageCode(), lineId);
        return true;
    };
    // An exact line id wins over a group of the same name. Otherwise the number of lines found so
    // far is the next index: 0, 1, 2 and so on, until one is missing. A group with lines at 0, 1
    // and 3 therefore yields two.
    if (!tryAdd(std::string(id))) {
        while (tryAdd(DialogueImporter::IdInGroup(id, lines.size())))
            continue;
    }
    if (lines.empty())
        reader.Fail(Format("{0} has no line \"{1}\"", code, id));
    return lines;
}

/// Reads "PACKAGE#id", `{"line": "PACKAGE#id", ...}` with further fields, or the fields alone.
void ReadLine(DialogueLineReference& reference, const Json& json, FieldReader& reader) {
    // Without a "line" entry the lookup is skipped, and the reference is built from its fields
    // alone, with no check that the line exists.
    if (const Json& name = json.isString() ? json : json["line"]; !name.isNull()) {
        const LineReferences lines = LinesNamed(name.AsString(), reader);
        // One reference cannot hold several lines. A group that has just one line passes.
        if (lines.size() > 1)
            reader.Fail(Format("{0} is a group of lines, not one line", name));
        // This replaces the whole reference, so it has to come before the fields are read; the
        // other way round it would wipe a timing adjustment given beside the name.
        reference = lines.front();
    }
    if (json.isString())
        return;
    Json fields = json;
    // "line" is not a registered field, so it is taken out of a copy before the rest is read as
    // fields.
    fields.Remove("line");
    reader.ReadFields(fields, Instance::Of(reference));
}

/// A group stands for its lines, and a single name for a list of it.
void ReadLines(LineReferences& references, const Json& json, FieldReader& reader) {
    // Reading replaces the list instead of adding to it, and null leaves it empty.
    references.clear();
    const auto append = [&](const Json& element) {
        // A string may add several lines, an object adds exactly one. A group of three followed by
        // one object gives four references, in the order written.
        const LineReferences lines = element.isString() ? LinesNamed(element.AsString(), reader)
                                                        : LineReferences{reader.ReadAs<DialogueLineReference>(element)};
        references.insert(references.end(), lines.begin(), lines.end());
    };
    if (json.isArray()) {
        for (std::size_t i = 0; i < json.size(); ++i)
            reader.Within(Format("[{0}]", i), [&] { append(json[i]); });
    } else if (!json.isNull()) {
        append(json);
    }
}

// Anything but a string is read as plain fields, and its ids are not looked up.
void ReadChoice(DialogueChoiceReference& reference, const Json& json, FieldReader& reader) {
    if (!json.isString())
        return reader.ReadFields(json, Instance::Of(reference));
    const auto [code, id] = SplitKey(json.AsString());
    const DialoguePackage& package = PackageWithCode(code, reader);
    const DialogueChoice* choice = package.GetDialogueChoice(id);
    if (!choice)
        reader.Fail(Format("{0} has no choice \"{1}\"", code, id));

    DialogueChoiceReference::Options options;
    // Options keep the order they have in the choice, and empty slots are skipped, so an index
    // here can differ from the index in the choice. Each one also carries the choice's id as its
    // parent.
    for (const Own<DialogueOption>& option : choice->options()) {
        if (option)
            options.emplace_back(package.name(), package.packageCode(), option->id(), choice->id());
    }
    reference = DialogueChoiceReference(package.name(), package.packageCode(), choice->id(), std::move(options));
}

void ReadPackage(DialoguePackageReference& reference, const Json& json, FieldReader& reader) {
    if (!json.isString())
        return reader.ReadFields(json, Instance::Of(reference));
    const DialoguePackage& package = PackageWithCode(json.AsString(), reader);
    // Both values come from the loaded package, so the reference holds the code as the package
    // itself spells it.
    reference.setDialoguePackageCode(package.packageCode());
    reference.setDialoguePackageName(package.name());
}

} // namespace

DESCRIBE(DialogueObjectReference) {
    type.Field("_dialoguePackageCode", &DialogueObjectReference::_dialoguePackageCode);
    type.Field("_packageName", &DialogueObjectReference::_packageName);
}

DESCRIBE(DialogueLineReference) {
    type.Attribute(ShortForm(&ReadLine));
    type.Field("_lineId", &DialogueLineReference::_lineId);
    type.Field("_timingAdjustment", &DialogueLineReference::_timingAdjustment);
    type.Field("_draftText", &DialogueLineReference::_draftText);
}

// The list has a reader of its own, because one string can stand for several elements.
DESCRIBE_VALUE(LineReferences) {
    type.Attribute(ShortForm(&ReadLines));
}

// The package name comes before its code, and all three are strings, so swapped arguments would
// still compile.
DialogueLineReference::DialogueLineReference(std::string packageName, std::string packageCode, std::string lineId,
                                             float timingAdjustment)
    : DialogueObjectReference(std::move(packageName), std::move(packageCode)),
      _lineId(std::move(lineId)),
      _timingAdjustment(timingAdjustment) {}

std::string DialogueLineReference::ToString() const {
    return Format("[DialogueLineReference]: packageName={0}, lineId={1}", packageName(), _lineId);
}

DESCRIBE(BaseDialogueChoiceReference) {
    type.Field("_choiceId", &BaseDialogueChoiceReference::_choiceId);
}

BaseDialogueChoiceReference::BaseDialogueChoiceReference(std::string packageName, std::string packageCode,
                                                         std::string choiceId)
    : DialogueObjectReference(std::move(packageName), std::move(packageCode)), _choiceId(std::move(choiceId)) {}

DESCRIBE(DialogueOptionReference) {
    type.Field("_optionId", &DialogueOptionReference::_optionId);
    type.Field("_parentChoiceId", &DialogueOptionReference::_parentChoiceId);
}

// The option's own id comes before that of its choice; ReadChoice passes them in this order.
DialogueOptionReference::DialogueOptionReference(std::string packageName, std::string packageCode, std::string optionId,
                                                 std::string parentChoiceId)
    : DialogueObjectReference(std::move(packageName), std::move(packageCode)),
      _optionId(std::move(optionId)),
      _parentChoiceId(std::move(parentChoiceId)) {}

DESCRIBE(DialogueChoiceReference) {
    type.Attribute(ShortForm(&ReadChoice));
    type.Field("_optionReferences", &DialogueChoiceReference::_optionReferences);
}

DialogueChoiceReference::DialogueChoiceReference(std::string packageName, std::string packageCode, std::string choiceId,
                                                 Options optionReferences)
    : BaseDialogueChoiceReference(std::move(packageName), std::move(packageCode), std::move(choiceId)),
      _optionReferences(std::move(optionReferences)) {}

// This type does not derive from DialogueObjectReference, so it registers its own code and name.
DESCRIBE(DialoguePackageReference) {
    type.Attribute(ShortForm(&ReadPackage));
    type.Field("_dialoguePackageCode", &DialoguePackageReference::_dialoguePackageCode);
    type.Field("_dialoguePackageName", &DialoguePackageReference::_dialoguePackageName);
}

} // namespace BrindleTools
