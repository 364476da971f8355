#pragma once

#include "engine/core/Guid.h"
#include "engine/core/Reflected.h"
#include "framework/Prelude.h"

#include <string>
#include <string_view>

namespace BrindleTools {

/// A GUID that content stores as text.
class SerializableId {
    REFLECTED(SerializableId);

public:
    static constexpr std::string_view debugHeader = "[SerializableId]:";

    /// A new random id.
    SerializableId() = default;
    explicit SerializableId(Guid guid) : _guid(guid) {}

    static Guid GenerateUniqueId() { return Guid::New(); }
    void RegenerateId() { _guid = GenerateUniqueId(); }

    /// The text as it was last stored or read.
    const std::string& id() const { return _id; }
    Guid guid() const { return _guid; }
    std::string ToString() const { return _guid.ToString(); }

    friend bool operator==(const SerializableId& a, const SerializableId& b) { return a._guid == b._guid; }
    friend auto operator<=>(const SerializableId& a, const SerializableId& b) { return a._guid <=> b._guid; }

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    std::string _id;
    Guid _guid = GenerateUniqueId();
};

namespace UniqueIdHelper {

/// The text of a new GUID.
std::string GenerateUniqueStringId();
/// From the engine's generator, so on the main thread; never the lowest or the highest integer.
int GenerateUniqueIntId();

} // namespace UniqueIdHelper
} // namespace BrindleTools
