#pragma once

#include "engine/core/Event.h"
#include "framework/core/GraphNodePort.h"

namespace BrindleTools {

class ProgressMap;
class SceneContext;

/// What the connections of a progress map carry. It gives the ports their type; the game never makes one.
class Progression {
    REFLECTED(Progression);

public:
    Progression(Ref<ProgressMap> progressMap, Ref<SceneContext> sceneContext)
        : _progressMap(progressMap), _sceneContext(sceneContext) {}

    Ref<ProgressMap> progressMap() const { return _progressMap; }
    Ref<SceneContext> sceneContext() const { return _sceneContext; }

private:
    Ref<ProgressMap> _progressMap;
    Ref<SceneContext> _sceneContext;
};

using ProgressionHandler = Action<const Progression&>;

/// A port of a progress map's node, which stores its id and name as a text of its own.
class ProgressMapPort : public GraphNodePort {
    REFLECTED(ProgressMapPort, GraphNodePort);

public:
    struct SerializationData {
        REFLECTED(SerializationData);

        /// The older form of the id, a text to hash.
        std::optional<std::string> _id;
        BTID _nid = BTID::invalid;
        std::string _name;
        /// Written, and never read.
        std::string _dataType;
    };

    std::string ToJson() const;
    /// A text that cannot be read is logged, and changes nothing.
    void FromJson(std::string_view json);
    void ExtractSerializedData(const SerializationData& data);

    /// For drawing.
    float height() const { return _height; }
    bool IsConnectionValidTo(GraphNodePort& port) override;

protected:
    ProgressMapPort(IGraphNode* parent, std::string name) : GraphNodePort(parent, std::move(name)) {}

    float _height = 0;

private:
    static constexpr const char* _kCategory = "serialized_port";
    static constexpr const char* _kPath = "port_data";
};

class ProgressMapInputPort : public ProgressMapPort {
    REFLECTED(ProgressMapInputPort, ProgressMapPort);

public:
    bool IsConnectionValidTo(GraphNodePort& port) override;

protected:
    using ProgressMapPort::ProgressMapPort;
};

class ProgressMapOutputPort : public ProgressMapPort {
    REFLECTED(ProgressMapOutputPort, ProgressMapPort);

public:
    bool IsConnectionValidTo(GraphNodePort& port) override;

protected:
    using ProgressMapPort::ProgressMapPort;
};

/// Where a state is entered from those that it may follow.
class ProgressionInputPort final : public ProgressMapInputPort {
    REFLECTED(ProgressionInputPort, ProgressMapInputPort);

public:
    ProgressionInputPort(IGraphNode* parent, std::string name, ProgressionHandler handler);

    const Event<const Progression&>& handler() const { return _handler; }
    void AddBinding(ProgressionHandler handler) { _handler.Add(std::move(handler)); }
    void RemoveBinding(const ProgressionHandler& handler) { _handler.Remove(handler); }

    const Type& dataType() const override;
    bool IsConnectionValidTo(GraphNodePort& port) override;

private:
    Event<const Progression&> _handler;
};

/// Leads to states that may follow. Connecting it takes the connection away from any other output of its node.
class ProgressionOutputPort final : public ProgressMapOutputPort {
    REFLECTED(ProgressionOutputPort, ProgressMapOutputPort);

public:
    ProgressionOutputPort(IGraphNode* parent, std::string name);

    bool ShouldExecuteNext(const Progression&) const { return true; }

    const Type& dataType() const override;
    bool IsConnectionValidTo(GraphNodePort& port) override;
};

} // namespace BrindleTools
