#pragma once

#include "framework/core/DataHelper.h"

#include <string>
#include <string_view>
#include <vector>

namespace BrindleTools {

/// A table that gives scene objects numbers, by which a text can refer to them.
class ISceneObjectReference {
public:
    virtual ~ISceneObjectReference() = default;

    /// Null for an unknown id.
    virtual Object* GetObjectReference(int id) = 0;
    /// The object's id, which is above 0 when it was taken in.
    virtual int AddObjectReference(Object* object) = 0;
    virtual bool RemoveObjectReference(Object* object) = 0;
    virtual bool RemoveObjectReference(int id) = 0;
};

/// Writes the public fields of its subclass as one JSON record, with each `Ref` as its number in a table.
class SoftSerializableObject : public Object {
    REFLECTED(SoftSerializableObject, Object);

public:
    /// The public ones.
    std::vector<const Member*> fields() const;

    std::string Serialize(ISceneObjectReference& references);
    static std::string Serialize(SoftSerializableObject& object, ISceneObjectReference& references) {
        return object.Serialize(references);
    }

    /// Empty when the record names no `T` that can be made.
    template <std::derived_from<SoftSerializableObject> T = SoftSerializableObject>
    static Own<T> Deserialize(std::string_view json, ISceneObjectReference& references) {
        Own<SoftSerializableObject> object = Read(json, references);
        return object.As<T>() ? Own<T>::Adopt(object.Release().As<T>()) : nullptr;
    }

private:
    static Own<SoftSerializableObject> Read(std::string_view json, ISceneObjectReference& references);

    Value WriteField(const Member& field, ISceneObjectReference& references) const;
    int WriteReference(std::string_view name, Object* target, ISceneObjectReference& references) const;
    void ReadField(const Member& field, ISceneObjectReference& references);

    /// The record that was last written or read.
    DataHelper _data;
};

} // namespace BrindleTools
