#pragma once

#include "engine/assets/Serialization.h"
#include "framework/dialogue/DialoguePackage.h"

namespace BrindleTools {

/// Turns the short form of a dialogue package, which has its texts inside, into its objects and localization packages.
class DialogueImporter {
public:
    static constexpr std::string_view kFileEnding = ".dialogue";

    /// The package's `ShortForm`.
    static void Read(DialoguePackage& package, const Json& json, FieldReader& reader);

    /// The id of a line that is written in a list: the first of "intro" is "intro.1".
    static std::string IdInGroup(std::string_view group, std::size_t index);

private:
    /// An object whose data is still to be read.
    struct Unfinished {
        Ref<DialogueObject> object;
        const Json* json = nullptr;
        std::string path;
    };

    DialogueImporter(DialoguePackage& package, FieldReader& reader) : _package(package), _reader(reader) {}

    void ReadLines(const Json& lines);
    void ReadChoices(const Json& choices);
    void AddLine(const std::string& id, const Json& json, const std::string& path);
    void AddChoice(const std::string& id, const Json& json, const std::string& path);
    void AddOption(DialogueChoice& choice, const std::string& id, const Json& json, const std::string& path);
    void AddText(const std::string& id, std::string text);
    void AddVoices();
    void ReadData(DialogueObject& object, const Json& json);

    template <class Package>
    Package& MakeInnerPackage();

    DialoguePackage& _package;
    FieldReader& _reader;
    /// For every line, voiced or not.
    OrderedMap<std::string, Ref<AudioClip>> _voices;
    std::vector<Unfinished> _unfinished;
};

} // namespace BrindleTools
