#pragma once

#include "engine/assets/Serialization.h"
#include "framework/Prelude.h"

#include <vector>

namespace BrindleTools {

/// How a save holds the objects of one class or struct.
struct SaveContract {
    struct Slot {
        const Member* field;
        /// From the start of the whole object.
        std::ptrdiff_t offset;
        /// The field's name as JSON text, which every record of the class writes.
        std::string quotedName;

        Instance In(Instance owner) const {
            return {static_cast<std::byte*>(owner.address()) + offset, *field->valueType};
        }
    };

    /// In the order in which they are written.
    std::vector<Slot> slots;
    /// The map that it derives from, if any: it is then written as that.
    const Type* mapBase = nullptr;
    /// Set for what is written as a text, such as a date.
    const ShortForm* textForm = nullptr;
    /// Whether a save may make one: it needs no arguments, and is nothing that belongs to a scene or to the engine.
    bool canCreate = false;
};

namespace EngineContractResolver {

/// The slots are the class's private fields, then all public ones from the class up, then the private ones of its
/// bases. Each name counts once, and `Ref`s are left out: what they point at is not part of the object.
const SaveContract& Resolve(const Type& type);

} // namespace EngineContractResolver
} // namespace BrindleTools
