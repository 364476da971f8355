#pragma once

#include "engine/assets/Serialization.h"
#include "framework/Prelude.h"

namespace BrindleTools {

class VariableBank;

/// Reads a bank in the short form of docs/content/VARIABLES.md, or else in its long one.
void ImportVariableBank(VariableBank& into, const Json& json, FieldReader& reader);

} // namespace BrindleTools
