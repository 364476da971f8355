/*
 * Reads channel references from content, which writes them as names, and translates between names
 * and indices. A reference holds just an index, so each translation goes through the one registry.
 * The registry builds two maps from its channel list at the first lookup and answers from them
 * until ResetLookups empties them. Since an index is a place in that list, moving a channel
 * changes what existing references mean.
 */
#include "framework/script/BrindleScriptChannels.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace BrindleTools {
namespace {

using Registry = BrindleScriptChannelRegistry;

// Lies outside the list, so ChannelAt gives null for a reference that holds it.
constexpr int kUnknownChannel = -1;
constexpr int kBuiltInChannelCount = 4;

// Accepts three forms: an object is read field by field, a string is a channel's name, and
// anything else is taken as the index itself.
void ReadReference(BrindleScriptChannelReference& reference, const Json& json, FieldReader& reader) {
    if (json.isObject())
        return reader.ReadFields(json, Instance::Of(reference));
    if (!json.isString())
        return reference.setIndex(json.AsInt());
    // A name that is known by now is settled at once. Otherwise the closure below keeps the
    // addresses of the reference and the reader, so both must stay in place until it runs.
    if (const std::optional<int> index = Registry::instance().FindChannel(json.AsString()))
        return reference.setIndex(*index);

    // In the registry's own file, a channel may name one that comes after it.
    reader.Later([&reference, &reader, name = json.AsString()] {
        // Looks the name up again, because the channel may have been read since the first try.
        const std::optional<int> index = Registry::instance().FindChannel(name);
        // Fail must not return here, since the index is dereferenced right after.
        if (!index)
            reader.Fail(Format("there is no channel \"{0}\"", name));
        reference.setIndex(*index);
    });
}

// An array goes straight into the list of channels; any other form is read as the fields of the
// collection.
void ReadCollection(BrindleScriptChannelReferenceCollection& collection, const Json& json, FieldReader& reader) {
    if (json.isArray())
        reader.Read(json, collection.channels());
    else
        reader.ReadFields(json, Instance::Of(collection));
}

} // namespace

DESCRIBE(BrindleScriptChannelReference) {
    type.Attribute(ShortForm(&ReadReference)).Field("_index", &BrindleScriptChannelReference::_index);
}

// An unknown name leaves the index at -1 and logs a warning, whereas the same name in content
// makes the reading fail.
BrindleScriptChannelReference::BrindleScriptChannelReference(std::string_view channelName)
    : _index(Registry::instance().ChannelNameToIndex(channelName)) {}

BrindleScriptChannelReference BrindleScriptChannelReference::Create(std::string_view channelName) {
    return BrindleScriptChannelReference(channelName);
}

std::optional<std::string> BrindleScriptChannelReference::channelName() const {
    return Registry::instance().ChannelIndexToName(_index);
}

DESCRIBE(BrindleScriptChannelReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection)).Field("_channels", &BrindleScriptChannelReferenceCollection::_channels);
}

DESCRIBE(BrindleScriptChannelRegistry::BrindleScriptChannelData) {
    type.Field("_isBuiltIn", &BrindleScriptChannelData::_isBuiltIn)
        .Field("_name", &BrindleScriptChannelData::_name)
        .Field("_comment", &BrindleScriptChannelData::_comment)
        .Field("_channelsToInterruptOnBegin", &BrindleScriptChannelData::_channelsToInterruptOnBegin)
        .Field("_channelsToStopOnBegin", &BrindleScriptChannelData::_channelsToStopOnBegin);
}

DESCRIBE(BrindleScriptChannelRegistry) {
    type.Field("_channels", &Registry::_channels);
}

// All four are marked as built in. Just the first has a name, so GetChannelCount gives 1 for a new
// registry.
Registry::BrindleScriptChannelRegistry() : _channels(kBuiltInChannelCount, BrindleScriptChannelData("", true)) {
    _channels.front() = BrindleScriptChannelData("Default", true);
}

Registry& Registry::instance() {
    if (!getMain(_instance))
        _instance = Assets::Create<Registry>();
    return *_instance;
}

// The keys are in upper case, so the name is raised before the lookup: "default" and "Default"
// both search for "DEFAULT" and, in a new registry, give 0. It logs nothing when there is no
// match, which lets ReadReference try again later.
std::optional<int> Registry::FindChannel(std::string_view channelName) {
    BuildLookups();
    const int* index = _nameToIndexMapping.TryGet(Strings::ToUpper(channelName));
    return index ? std::optional(*index) : std::nullopt;
}

int Registry::ChannelNameToIndex(std::string_view channelName) {
    const std::optional<int> index = FindChannel(channelName);
    if (!index)
        Log::Warning(Format("Could not find the index for channel with name {0}.", Strings::ToUpper(channelName)));
    return index.value_or(kUnknownChannel);
}

std::optional<std::string> Registry::ChannelIndexToName(int index) {
    BuildLookups();
    if (const std::string* name = _indexToNameMapping.TryGet(index))
        return *name;
    Log::Warning(Format("Could not find the name for channel with index {0}.", index));
    return std::nullopt;
}

// Has to be called after the channels change, or lookups go on answering from the old list. Both
// maps are emptied together because BuildLookups judges by one of them whether they are built.
void Registry::ResetLookups() {
    _indexToNameMapping.clear();
    _nameToIndexMapping.clear();
}

// False for an index outside the list as well as for a channel without a name.
bool Registry::IsChannelInUse(int index) const {
    const BrindleScriptChannelData* channel = ChannelAt(index);
    return channel && !channel->name().empty();
}

int Registry::GetChannelCount() const {
    return static_cast<int>(
        std::ranges::count_if(_channels, [](const auto& channel) { return !channel.name().empty(); }));
}

// Checks the range alone, so a channel that is not in use still gives its comment. The pointer
// leads into the list and lasts no longer than the entry.
const std::string* Registry::GetChannelComment(int index) const {
    const BrindleScriptChannelData* channel = ChannelAt(index);
    return channel ? &channel->comment() : nullptr;
}

const Registry::References* Registry::GetChannelsToInterruptOnBeginForChannel(int index) const {
    const BrindleScriptChannelData* channel = ChannelAt(index);
    return channel ? &channel->channelsToInterruptOnBegin() : nullptr;
}

const Registry::References* Registry::GetChannelsToStopOnBeginForChannel(int index) const {
    const BrindleScriptChannelData* channel = ChannelAt(index);
    return channel ? &channel->channelsToStopOnBegin() : nullptr;
}

// Empty maps count as not built, so a registry without a named channel is scanned again at each
// lookup.
void Registry::BuildLookups() {
    if (!_indexToNameMapping.empty())
        return;
    for (int index = 0; index < std::ssize(_channels); ++index) {
        if (!IsChannelInUse(index))
            continue;
        const std::string name = Strings::ToUpper(_channels[index].name());
        // When two names differ in case alone, the later channel takes the key. With "Ui" at 1 and
        // "UI" at 2, the name leads to 2, while both indices still give "UI".
        _nameToIndexMapping[name] = index;
        _indexToNameMapping[index] = name;
    }
}

// The bounds check that the index getters share. It compares with the signed size, so a negative
// index is turned away and not converted to a large one.
const Registry::BrindleScriptChannelData* Registry::ChannelAt(int index) const {
    return index >= 0 && index < std::ssize(_channels) ? &_channels[index] : nullptr;
}

} // namespace BrindleTools
