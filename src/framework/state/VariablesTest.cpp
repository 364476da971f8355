/*
 * Goes through six collections of variable references, one for each value type, and logs the name
 * and value behind every reference that is set.
 */
#include "framework/state/VariablesTest.h"

namespace BrindleTools {
namespace {

// A template, because the collections are of different types. Each needs only
// sharedVariableReferences(), with entries that can be tested and have a name and a value.
template <class Collection>
void LogValues(const Collection& collection) {
    for (const auto& reference : collection.sharedVariableReferences()) {
        // Unset entries are skipped, since the name and value are read through the reference.
        if (reference)
            Log::Info(Format("{0}: {1}", reference->name(), reference->value()));
    }
}

} // namespace

DESCRIBE(VariablesTest) {
    type.Field("_boolReferences", &VariablesTest::_boolReferences)
        .Field("_intReferences", &VariablesTest::_intReferences)
        .Field("_floatReferences", &VariablesTest::_floatReferences)
        .Field("_stringReferences", &VariablesTest::_stringReferences)
        .Field("_vector2References", &VariablesTest::_vector2References)
        .Field("_vector3References", &VariablesTest::_vector3References);
}

void VariablesTest::BWUpdate(float) {
    LogValues(_boolReferences);
    LogValues(_intReferences);
    LogValues(_floatReferences);
    LogValues(_stringReferences);
    LogValues(_vector2References);
    LogValues(_vector3References);
}

} // namespace BrindleTools
