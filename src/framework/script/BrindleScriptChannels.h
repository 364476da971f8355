#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/SingletonAsset.h"

#include <optional>

namespace BrindleTools {

/// A channel, by its place in the registry. Content writes its name.
class BrindleScriptChannelReference {
    REFLECTED(BrindleScriptChannelReference);

public:
    BrindleScriptChannelReference() = default;
    explicit BrindleScriptChannelReference(int index) : _index(index) {}
    explicit BrindleScriptChannelReference(std::string_view channelName);

    static BrindleScriptChannelReference Create(int index) { return BrindleScriptChannelReference(index); }
    static BrindleScriptChannelReference Create(std::string_view channelName);

    /// -1 for a name that the registry does not know.
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    std::optional<std::string> channelName() const;

    friend bool operator==(BrindleScriptChannelReference, BrindleScriptChannelReference) = default;

private:
    int _index = 0;
};

/// Content writes it as a list of names.
class BrindleScriptChannelReferenceCollection {
    REFLECTED(BrindleScriptChannelReferenceCollection);

public:
    const std::vector<BrindleScriptChannelReference>& channels() const { return _channels; }
    std::vector<BrindleScriptChannelReference>& channels() { return _channels; }

private:
    std::vector<BrindleScriptChannelReference> _channels;
};

/// The lanes that scripts run on, each with the lanes that make way when an execution begins on it. Names ignore case,
/// and a channel without one is not in use.
class BrindleScriptChannelRegistry final : public SingletonAsset {
    REFLECTED(BrindleScriptChannelRegistry, SingletonAsset);

public:
    using References = std::vector<BrindleScriptChannelReference>;

    class BrindleScriptChannelData {
        REFLECTED(BrindleScriptChannelData);

    public:
        explicit BrindleScriptChannelData(std::string name = {}, bool isBuiltIn = false)
            : _isBuiltIn(isBuiltIn), _name(std::move(name)) {}

        bool isBuiltIn() const { return _isBuiltIn; }
        const std::string& name() const { return _name; }
        const std::string& comment() const { return _comment; }
        const References& channelsToInterruptOnBegin() const { return _channelsToInterruptOnBegin.channels(); }
        const References& channelsToStopOnBegin() const { return _channelsToStopOnBegin.channels(); }

    private:
        bool _isBuiltIn;
        std::string _name;
        std::string _comment;
        BrindleScriptChannelReferenceCollection _channelsToInterruptOnBegin;
        BrindleScriptChannelReferenceCollection _channelsToStopOnBegin;
    };

    /// "Default", and three channels that are not in use.
    BrindleScriptChannelRegistry();

    /// A new one when the content has none.
    static BrindleScriptChannelRegistry& instance();

    const std::vector<BrindleScriptChannelData>& channels() const { return _channels; }

    std::optional<int> FindChannel(std::string_view channelName);
    /// -1, with a warning, when there is none.
    int ChannelNameToIndex(std::string_view channelName);
    /// In upper case. None, with a warning, for a channel that is not in use.
    std::optional<std::string> ChannelIndexToName(int index);
    void ResetLookups();

    bool IsChannelInUse(int index) const;
    /// Of those in use.
    int GetChannelCount() const;

    /// Each is null for an index outside the list.
    const std::string* GetChannelComment(int index) const;
    const References* GetChannelsToInterruptOnBeginForChannel(int index) const;
    const References* GetChannelsToStopOnBeginForChannel(int index) const;

private:
    void OnAfterDeserialize() { ResetLookups(); }
    void BuildLookups();
    const BrindleScriptChannelData* ChannelAt(int index) const;

    static constinit inline Ref<BrindleScriptChannelRegistry> _instance;

    std::vector<BrindleScriptChannelData> _channels;
    OrderedMap<int, std::string> _indexToNameMapping;
    OrderedMap<std::string, int> _nameToIndexMapping;
};

} // namespace BrindleTools
