/*
 * Resolves the class name in a parameter's mark to its reflected type.
 */
#include "framework/core/NodeAttributes.h"

#include "engine/core/Log.h"

namespace BrindleTools {

const Type* ParameterClassTypeAttribute::parameterClassType() const {
    // The name as written is tried first, so it wins over the prefixed ones.
    for (const char* prefix : {"", "BrindleTools.BrindleScript.", "BrindleTools.BrindleScript.Editor."}) {
        if (const Type* type = Type::Find(prefix + parameterClassTypeName))
            return type;
    }
    Log::Warning("Could not find type " + parameterClassTypeName);
    return nullptr;
}

} // namespace BrindleTools
