#pragma once

#include "engine/core/Ref.h"
#include "framework/Prelude.h"

#include <cstddef>
#include <string>
#include <vector>

namespace BrindleTools {

/// A saved record. Its class is a shared `Object` whose stored fields are what gets saved.
class ISaveableData {
public:
    virtual ~ISaveableData() = default;

    virtual std::string key() const = 0;
    /// The class of the manager that receives it.
    virtual const Type& injectionType() const = 0;
};

/// A manager whose records are saved as one list.
class ISaveable {
public:
    using Records = std::vector<Shared<ISaveableData>>;

    virtual ~ISaveable() = default;

    virtual const Type& saveableDataType() const = 0;
    /// The list's path in the save.
    virtual std::string key() const = 0;

    virtual Records ToData() = 0;
    /// Takes the saved list, once every manager is set up.
    virtual void SetData(const Records& data) = 0;
    /// Takes one record from elsewhere, such as a scenario.
    virtual void InjectData(const Shared<ISaveableData>& record) = 0;
    /// At most how many objects it makes of the saved list, such as the creatures that the records stand for. A
    /// save that would make more than the engine has room for is refused before any manager has its records.
    virtual std::size_t CountObjectsToMake(const Records& /*data*/) const { return 0; }
};

/// Marks a saveable manager's class whose records are still saved once the game is complete.
struct PreserveOnResetAttribute {};

} // namespace BrindleTools
