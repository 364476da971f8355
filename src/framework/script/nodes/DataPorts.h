#pragma once

#include "engine/core/Describe.h"
#include "framework/script/BrindleScriptPort.h"

#include <functional>

namespace BrindleTools {

class Execution;
class GameData;

/// Works out an output's value for one execution.
template <class T>
using DataHandler = std::function<T(Execution&)>;

/// Where a node offers a value. Nothing is kept: every pull runs the handler, and what that throws reaches the puller.
class DataOutputPortBase : public BrindleScriptOutputPort {
    REFLECTED(DataOutputPortBase, BrindleScriptOutputPort);

public:
    /// A pull for code that does not know the type.
    virtual Value GetValue(Execution& execution) = 0;

protected:
    /// Marks the port for the length of a pull. Throws when it is marked already, as the connections form a cycle.
    class Pulling {
    public:
        explicit Pulling(DataOutputPortBase& port);
        Pulling(const Pulling&) = delete;
        ~Pulling() { _port._isBeingPulled = false; }

    private:
        DataOutputPortBase& _port;
    };

    using BrindleScriptOutputPort::BrindleScriptOutputPort;

private:
    bool _isBeingPulled = false;
};

template <class T>
class DataOutputPort final : public DataOutputPortBase {
    REFLECTED_TEMPLATE(DataOutputPort, DataOutputPortBase) {}

public:
    DataOutputPort(IGraphNode* parent, std::string name, DataHandler<T> handler)
        : DataOutputPortBase(parent, std::move(name)), _handler(std::move(handler)) {}

    T Pull(Execution& execution) {
        const Pulling pulling(*this);
        return _handler(execution);
    }

    Value GetValue(Execution& execution) override { return Value(Pull(execution)); }
    const Type& dataType() const override { return TypeOf<T>(); }

private:
    DataHandler<T> _handler;
};

/// Where a node receives a value: from its one connection, else from the object that the execution's scene context
/// binds to it, else the one that is stored in it, which all executions share.
class DataInputPortBase : public BrindleScriptInputPort {
    REFLECTED(DataInputPortBase, BrindleScriptInputPort);

public:
    /// What older assets stored a port as. It is only ever read.
    struct SerializationData;

    bool showPortIcon() const { return _showPortIcon; }
    /// Whether it takes a `Ref`. Its object is never stored with the node: a scene context binds it.
    bool takesEngineObject() const { return dataType().kind() == TypeKind::Ref; }

    /// The stored value in place.
    virtual Instance stored() = 0;
    Value storedValue() { return Value::From(stored()); }
    /// A value of another type is an error, and leaves the default.
    void setStoredValue(const Value& value);

    /// Its id and its stored value, as the text of a save tree.
    std::string ToJson();
    void FromJson(std::string_view json);

    /// Drops its connection for a port that it would accept.
    bool IsConnectionValidTo(GraphNodePort& port) override;

protected:
    DataInputPortBase(IGraphNode* parent, std::string name, bool showPortIcon);

    /// Zero, also for a rotation; a `Shared` gets a new object if its class can be made.
    void InitializeStoredValue();

    /// The connected output of this very type, or null. Without any connection, it stores the object bound to it.
    DataOutputPortBase* FindSource(Execution& execution);
    static void ReportFailedPull(const Execution& execution, const std::exception& exception);

private:
    virtual void AssignDefault() = 0;

    void ClearStoredValue();
    void ReadPort(const GameData& data);
    void ExtractSerializedData(const SerializationData& record);

    bool _showPortIcon;
};

template <class T>
class DataInputPort final : public DataInputPortBase {
    REFLECTED_TEMPLATE(DataInputPort, DataInputPortBase) {}

public:
    DataInputPort(IGraphNode* parent, std::string name, bool showPortIcon)
        : DataInputPortBase(parent, std::move(name), showPortIcon) {
        InitializeStoredValue();
    }

    /// Never throws: a failed pull is logged, and gives the stored value.
    T GetValue(Execution& execution) {
        try {
            if (DataOutputPortBase* source = FindSource(execution))
                return static_cast<DataOutputPort<T>*>(source)->Pull(execution);
        } catch (const std::exception& exception) {
            ReportFailedPull(execution, exception);
        }
        return _storedValue;
    }

    /// What the designer set, whatever is connected.
    const T& typedStoredValue() const { return _storedValue; }

    Instance stored() override { return {&_storedValue, TypeOf<T>()}; }
    const Type& dataType() const override { return TypeOf<T>(); }

private:
    void AssignDefault() override { _storedValue = T{}; }

    T _storedValue{};
};

} // namespace BrindleTools
