/*
 * Fills a dialogue package from its JSON short form in two passes. The first makes an object for
 * each line, choice and option, files the texts of lines and options under their ids in a
 * localization package, and notes each object with its JSON. Voices are gathered in a map
 * meanwhile and become an audio package once all lines are known. The second pass reads "data" and
 * "if" for the noted objects. The notes point into the JSON that Read was given, so it has to stay
 * alive and unchanged until Read returns.
 */
#include "framework/dialogue/DialogueImporter.h"

#include "engine/assets/FileAddress.h"
#include "engine/audio/AudioClip.h"
#include "framework/dialogue/DialogueObjectData.h"
#include "framework/dialogue/LocalizationPackage.h"
#include "framework/scene/Condition.h"

#include <algorithm>

namespace BrindleTools {
namespace {

/// Fails for a member that is neither one of these nor a comment.
void CheckMembers(const Json& json, std::initializer_list<std::string_view> known, FieldReader& reader) {
    for (const Json::Member& member : json.AsObject()) {
        // Reports a misspelled member such as "txt" instead of passing over it.
        if (member.name != "$comment" && std::ranges::count(known, member.name) == 0)
            reader.Fail(Format("\"{0}\" is none of {1}", member.name, Strings::Join(known, ", ")));
    }
}

/// Calls `read(name, value, path)` for each member that is no comment.
void ForEachMember(const Json& json, std::string_view path, auto read) {
    if (json.isNull())
        return;
    for (const auto& [name, value] : json.AsObject()) {
        if (name != "$comment")
            read(name, value, Format("{0}.{1}", path, name));
    }
}

/// "Name: text" as the object that it is short for.
Json ExpandLine(std::string_view line, FieldReader& reader) {
    // Only the first colon splits, so "Ann: Wait: stop" gives the name "Ann" and the text "Wait:
    // stop".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        reader.Fail("expected \"Name: text\"");
    return Json::Object({{"by", line.substr(0, colon)}, {"text", Strings::TrimStart(line.substr(colon + 1))}});
}

} // namespace

void DialogueImporter::Read(DialoguePackage& package, const Json& json, FieldReader& reader) {
    // The code is written directly, so the pattern check of setPackageCode does not apply to it.
    // This comes before the lines are read because MakeInnerPackage copies packageCode() into each
    // localization package.
    if (package.key().ends_with(kFileEnding)) {
        package.setName(std::string(FileStem(package.key())));
        package._code = Strings::ToUpper(package.name());
    }
    // A copy, since the two sections taken out of it are still read from the original below.
    Json fields = json;
    fields.Take({"lines", "choices"});
    reader.ReadFields(fields, Instance(package));

    DialogueImporter importer(package, reader);
    importer.ReadLines(json["lines"]);
    importer.ReadChoices(json["choices"]);
    importer.AddVoices();
    // Last, since a condition may lead to a script that refers back to any line or choice of this package.
    for (const Unfinished& unfinished : importer._unfinished)
        reader.Within(unfinished.path, [&] { importer.ReadData(*unfinished.object, *unfinished.json); });
}

std::string DialogueImporter::IdInGroup(std::string_view group, std::size_t index) {
    return Format("{0}.{1}", group, index + 1);
}

void DialogueImporter::ReadLines(const Json& lines) {
    ForEachMember(lines, "lines", [this](const std::string& id, const Json& json, const std::string& path) {
        if (!json.isArray())
            return _reader.Within(path, [&] { AddLine(id, json, path); });
        for (std::size_t i = 0; i < json.size(); ++i) {
            // The path counts from 0 and the id from 1: the second entry of "intro" has the path
            // "lines.intro[1]" and the id "intro.2".
            const std::string linePath = Format("{0}[{1}]", path, i);
            _reader.Within(linePath, [&] { AddLine(IdInGroup(id, i), json[i], linePath); });
        }
    });
}

void DialogueImporter::ReadChoices(const Json& choices) {
    ForEachMember(choices, "choices", [this](const std::string& id, const Json& json, const std::string& path) {
        _reader.Within(path, [&] { AddChoice(id, json, path); });
    });
}

void DialogueImporter::AddLine(const std::string& id, const Json& json, const std::string& path) {
    const Json form = json.isString() ? ExpandLine(json.AsString(), _reader) : json;
    CheckMembers(form, {"by", "text", "voice", "notes", "data"}, _reader);

    DialogueLine& line = *_package._lines.emplace_back(Make<DialogueLine>());
    line.InitializeWithText(id, _reader.ReadAs<std::string>(form["text"], "text"), _package);
    line.setCharacterID(_reader.ReadAs<CharacterReference>(form["by"]).characterId());
    _reader.Read(form["notes"], line._notes, "notes");
    _reader.Read(form["voice"], _voices[id], "voice");
    AddText(id, line.defaultText());
    // Points to the caller's JSON and not to the expanded form, which is gone when this method
    // returns.
    _unfinished.push_back({line, &json, path});
}

void DialogueImporter::AddChoice(const std::string& id, const Json& json, const std::string& path) {
    CheckMembers(json, {"options", "timer", "immediateInterrupt", "data"}, _reader);

    DialogueChoice& choice = *_package._choices.emplace_back(Make<DialogueChoice>());
    choice.Initialize(id, _package);
    // A missing timer becomes 0, which means no limit, and setTimer turns a negative one into 0 as
    // well.
    choice.setTimer(_reader.ReadAs<std::optional<float>>(json["timer"], "timer").value_or(0));
    choice._immediateInterrupt =
        _reader.ReadAs<std::optional<bool>>(json["immediateInterrupt"], "immediateInterrupt").value_or(false);
    ForEachMember(json["options"], "options",
                  [&](const std::string& name, const Json& option, const std::string& step) {
                      // The reader is already within the choice's path and gets only the step.
                      // AddOption needs the whole path, because the second pass starts from the
                      // top: option "yes" of choice "ask" has the id "ask.yes" and the path
                      // "choices.ask.options.yes".
                      _reader.Within(step, [&] { AddOption(choice, id + '.' + name, option, path + '.' + step); });
                  });
    _unfinished.push_back({choice, &json, path});
}

void DialogueImporter::AddOption(DialogueChoice& choice, const std::string& id, const Json& json,
                                 const std::string& path) {
    if (!json.isString())
        CheckMembers(json, {"text", "if", "data"}, _reader);

    DialogueOption& option = *choice._options.emplace_back(Make<DialogueOption>());
    option.Initialize(id, _package);
    AddText(id, json.isString() ? json.AsString() : _reader.ReadAs<std::string>(json["text"], "text"));
    _unfinished.push_back({option, &json, path});
}

void DialogueImporter::AddText(const std::string& id, std::string text) {
    if (!_package._textLocalizationPackage)
        _package._textLocalizationPackage = MakeInnerPackage<TextLocalizationPackage>();
    if (text.empty())
        _reader.Fail("it has no text");
    // Lines and options share one set of ids, so a line written as "intro.1" clashes with the
    // first entry of a list "intro".
    if (_package._textLocalizationPackage->HasLocalizationEntry(id))
        _reader.Fail(Format("the id \"{0}\" is taken", id));
    _package._textLocalizationPackage->AddSourceValue(id, std::move(text));
}

void DialogueImporter::AddVoices() {
    // Without a single voice no audio package is made and the package's audio flag stays as it
    // was.
    if (std::ranges::none_of(_voices.Values(), &RefBase::IsSet))
        return;
    auto& voices = MakeInnerPackage<AudioLocalizationPackage>();
    for (const auto& [id, clip] : _voices)
        voices.AddSourceValue(id, clip);
    _package._audioLocalizationPackage = voices;
    _package._hasAudio = true;
}

void DialogueImporter::ReadData(DialogueObject& object, const Json& json) {
    _reader.Read(json["data"], object._data, "data");
    // CheckMembers accepts "if" for options only. The condition joins the same list as the entries
    // from "data", behind them.
    if (const Json* condition = json.Find("if")) {
        const Shared<OptionConditionData> data = MakeShared<OptionConditionData>();
        _reader.Read(*condition, data->_condition, "if");
        object._data.emplace_back(data);
    }
}

template <class Package>
Package& DialogueImporter::MakeInnerPackage() {
    // The package's list owns the new object. The returned reference is to the object and not to
    // its slot, so it outlasts a growing list.
    auto& inner = static_cast<Package&>(*_package._innerPackages.emplace_back(Make<Package>()));
    inner.setPackageCode(_package.packageCode());
    return inner;
}

} // namespace BrindleTools
