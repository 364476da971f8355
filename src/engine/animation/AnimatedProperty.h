#pragma once

#include "engine/core/Member.h"
#include "engine/math/Vector.h"

#include <string>
#include <string_view>

namespace Engine {

class Transform;

/// The address of something that a clip animates, relative to the object that plays it: "Window/Icon:Image.color.a",
/// "CanvasGroup.alpha", "Glow:active" or "position.y".
class AnimatedProperty {
public:
    AnimatedProperty() = default;
    /// Throws `InvalidArgument` when it names nothing that can be written.
    explicit AnimatedProperty(std::string_view address);

    const std::string& address() const { return _address; }
    const Type& valueType() const;
    /// Floats, vectors and colours are blended; everything else changes in steps.
    bool isBlended() const { return _width > 0; }

    /// The component or object that has it; null when that is missing.
    Object* FindTarget(const Transform& root) const;

    Value Read(Object& target) const;
    void Write(Object& target, const Value& value) const;

    /// Between a blended value and its up to four numbers.
    Vector4 ToNumbers(const Value& value) const;
    Value FromNumbers(Vector4 numbers) const;

private:
    void SelectMember(std::string_view& rest);
    void SelectChannel(std::string_view name);

    std::string _address;
    std::string _path;
    const Type* _ownerType = nullptr;
    const Member* _member = nullptr;
    /// How many floats the value has; 0 when it is not blended.
    int _width = 0;
    /// Which float of the member it is; -1 for the whole member.
    int _channel = -1;
};

} // namespace Engine
