#pragma once

#include "framework/state/SharedVariable.h"

#include <string_view>

namespace BrindleTools {

/// Finds variables in a whole tree of banks. `T` is one of the six plain classes, which also finds the compound
/// variables derived from it. A name has its bank's path before it: "Story.Flags.met_keeper".
class VariableLookup {
public:
    virtual ~VariableLookup() = default;

    /// Null when there is none.
    virtual SharedVariableBase* FindById(const Type& type, std::string_view id) = 0;
    /// Null when there is none, which is logged if the bank exists.
    virtual SharedVariableBase* FindByName(const Type& type, std::string_view categoryAndName) = 0;

    template <class T>
    T* GetSharedVariableById(std::string_view id) {
        return dynamic_cast<T*>(FindById(TypeOf<T>(), id));
    }

    template <class T>
    T* GetSharedVariableByName(std::string_view categoryAndName) {
        return dynamic_cast<T*>(FindByName(TypeOf<T>(), categoryAndName));
    }

    /// Does nothing when there is no such variable, as the get would find none: also not for one of another class
    /// that a search for a compound class meets.
    template <class T>
    void SetSharedVariableById(std::string_view id, const typename T::ValueType& value) {
        if (auto* variable = dynamic_cast<T*>(FindToSetById(TypeOf<T>(), id)))
            variable->setValue(value);
    }

    template <class T>
    void SetSharedVariableByName(std::string_view categoryAndName, const typename T::ValueType& value) {
        if (auto* variable = dynamic_cast<T*>(FindToSetByName(TypeOf<T>(), categoryAndName)))
            variable->setValue(value);
    }

protected:
    /// For a holder whose writes search differently from its reads.
    virtual SharedVariableBase* FindToSetById(const Type& type, std::string_view id) { return FindById(type, id); }
    virtual SharedVariableBase* FindToSetByName(const Type& type, std::string_view categoryAndName) {
        return FindByName(type, categoryAndName);
    }
};

} // namespace BrindleTools
