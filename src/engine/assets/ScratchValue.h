#pragma once

#include "engine/core/Type.h"

#include <memory>

namespace Engine {

/// A default-made value of a run-time type. Unlike a `Value` it can be a link, as a map's key may be.
class ScratchValue {
public:
    explicit ScratchValue(const Type& type) : _type(type), _room(std::make_unique<std::byte[]>(type.layout().size)) {
        _type.operations().construct(_room.get());
    }
    ~ScratchValue() { _type.operations().destruct(_room.get()); }

    Instance instance() const { return {_room.get(), _type}; }

private:
    const Type& _type;
    std::unique_ptr<std::byte[]> _room;
};

} // namespace Engine
