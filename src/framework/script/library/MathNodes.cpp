/*
 * Computes the values that other nodes take in: arithmetic, random draws, conversions, text, and
 * the parts of vectors, colors and hits. The Execute methods hold no state in the node; what they
 * return depends on the arguments, apart from the draws taken from RandomHelper. Nodes with one
 * result return it, while the Break nodes write several through reference parameters. Divisors
 * that cannot be used are refused with InvalidArgument, which leaves the node without a result.
 */
#include "framework/script/library/MathNodes.h"

#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "framework/core/RandomHelper.h"

#include <cmath>

namespace BrindleTools {

DESCRIBE_ENUM(ArithmeticOperation, Add, Subtract, Multiply, Divide, Max, Min);
DESCRIBE_ENUM(ConversionType, Round, Floor, Ceiling);

DESCRIBE(IntOperation) {}

int IntOperation::Execute(Execution&, ArithmeticOperation operation, int a, int b) {
    switch (operation) {
    // Overflow wraps round here and in the next two cases, where plain signed arithmetic would be
    // undefined: the highest int plus 1 gives the lowest.
    case ArithmeticOperation::Add: return Math::WrappingAdd(a, b);
    case ArithmeticOperation::Subtract: return Math::WrappingSubtract(a, b);
    case ArithmeticOperation::Multiply: return Math::WrappingMultiply(a, b);
    case ArithmeticOperation::Divide:
        // Integer division by zero is undefined in C++, so it has to be caught before the
        // division.
        if (b == 0)
            throw InvalidArgument("Divide by zero!");
        // Plain `/` is undefined for the lowest int divided by -1, because the result does not fit
        // an int; the division is left to the helper.
        return Math::Divide(a, b);
    case ArithmeticOperation::Max: return Math::Max(a, b);
    case ArithmeticOperation::Min: return Math::Min(a, b);
    }
    // Reached only by a value outside the enumeration; each named operation has returned or thrown
    // by now.
    return 0;
}

std::string_view IntOperation::nodeDescription() const {
    return "Performs the specified arithmetic operation with the two incoming integer values, returning the result.";
}

DESCRIBE(ModuloOperation) {}

int ModuloOperation::Execute(Execution&, int a, int b) {
    // A remainder by zero is as undefined as a division by zero, so it is refused in the same way.
    if (b == 0)
        throw InvalidArgument("Mod 0 is undefined!");
    return Math::Remainder(a, b);
}

std::string_view ModuloOperation::nodeDescription() const {
    return "Performs a modulus operation a % b.";
}

DESCRIBE(FloatOperation) {}

float FloatOperation::Execute(Execution&, ArithmeticOperation operation, float a, float b) {
    switch (operation) {
    // Floats do not wrap as in IntOperation: a sum, difference or product that is too large
    // becomes infinity.
    case ArithmeticOperation::Add: return a + b;
    case ArithmeticOperation::Subtract: return a - b;
    case ArithmeticOperation::Multiply: return a * b;
    case ArithmeticOperation::Divide:
        // Tests the size and not just equality with zero, so a divisor closer to zero than Epsilon
        // is refused too, whatever its sign. A NaN divisor passes, because comparisons with NaN
        // are false, and the quotient is then NaN.
        if (Math::Abs(b) < Math::Epsilon)
            throw InvalidArgument("Divide by zero!");
        return a / b;
    case ArithmeticOperation::Max: return Math::Max(a, b);
    case ArithmeticOperation::Min: return Math::Min(a, b);
    }
    // As in IntOperation, an operation outside the enumeration gives 0 and does not throw.
    return 0;
}

std::string_view FloatOperation::nodeDescription() const {
    return "Performs the specified arithmetic operation with the two incoming float values, returning the result.";
}

DESCRIBE(AverageVector3) {}

std::string_view AverageVector3::nodeDescription() const {
    return "Returns the average value of the two incoming Vector3 values, returning the result.";
}

DESCRIBE(AverageQuaternion) {}

std::string_view AverageQuaternion::nodeDescription() const {
    return "Returns the average value of the two incoming Quaternions values, returning the result.";
}

DESCRIBE(RandomFloat) {}

float RandomFloat::Execute(Execution&, float min, float max) {
    return RandomHelper::GetRandomFloat(min, max);
}

std::string_view RandomFloat::nodeDescription() const {
    return "Returns a random float between the minimum and maximum values (inclusive on both bounds).";
}

DESCRIBE(RandomInt) {}

int RandomInt::Execute(Execution&, int min, int max) {
    // The upper bound is raised by one before the draw: a minimum of 1 and a maximum of 6 ask the
    // helper for 1 and 7.
    return RandomHelper::GetRandomInt(min, Math::WrappingAdd(max, 1));
}

std::string_view RandomInt::nodeDescription() const {
    return "Returns a random integer between the minimum and maximum values (inclusive on the lower bound and "
           "exclusive on the upper bound).";
}

DESCRIBE(RandomProbability) {}

bool RandomProbability::Execute(Execution&, float probability) {
    // The draw lies between 0 and 1, so a probability of 0.2 is met by about a fifth of the draws.
    // The strict comparison keeps a probability of 0 from ever being true, since no draw is below
    // 0. Values above 1 are always true, and NaN is always false.
    return RandomHelper::GetRandomFloat(0, 1) < probability;
}

std::string_view RandomProbability::nodeDescription() const {
    return "Returns a boolean value with some probability of being true. The probability should be a value between 0 "
           "and 1: 0.2 gives a 20% chance of being true. This is often used together with the Branch node.";
}

DESCRIBE(LiteralBool) {}
DESCRIBE(LiteralInt) {}
DESCRIBE(LiteralFloat) {}
DESCRIBE(LiteralString) {}
DESCRIBE(LiteralVector2) {}
DESCRIBE(LiteralVector3) {}

std::string_view LiteralBool::nodeDescription() const {
    return "Get a literal boolean value, or pass a literal boolean value through this node.";
}

std::string_view LiteralInt::nodeDescription() const {
    return "Get a literal integer value, or pass a literal integer value through this node.";
}

std::string_view LiteralFloat::nodeDescription() const {
    return "Get a literal float value, or pass a literal float value through this node.";
}

std::string_view LiteralString::nodeDescription() const {
    return "Get a literal string value, or pass a literal string value through this node.";
}

std::string_view LiteralVector2::nodeDescription() const {
    return "Get a literal Vector2 value, or pass a literal Vector2 value through this node.";
}

std::string_view LiteralVector3::nodeDescription() const {
    return "Get a literal Vector3 value, or pass a literal Vector3 value through this node.";
}

DESCRIBE(ConvertFloatToInt) {}

int ConvertFloatToInt::Execute(Execution&, float input, ConversionType conversionType) {
    // Positive infinity is settled before the conversion type is looked at, and gives the lowest
    // int for each type. Negative infinity and NaN go on to the helpers.
    if (std::isinf(input) && input > 0)
        return Math::MinInt;
    // The types differ most clearly below zero: -2.3 gives -3 with `Floor` and -2 with `Ceiling`,
    // while 2.3 gives 2 and 3. `Round` has no case of its own and shares the default with values
    // outside the enumeration.
    switch (conversionType) {
    case ConversionType::Floor: return Math::FloorToInt(input);
    case ConversionType::Ceiling: return Math::CeilToInt(input);
    default: return Math::RoundToInt(input);
    }
}

DESCRIBE(ConvertIntToFloat) {}

DESCRIBE(BooleanToString) {}

std::string BooleanToString::Execute(Execution&, bool boolean) {
    return ToText(boolean);
}

std::string_view BooleanToString::nodeDescription() const {
    return "Converts a boolean value to a string.";
}

DESCRIBE(IntToString) {}

std::string IntToString::Execute(Execution&, int integer) {
    return ToText(integer);
}

std::string_view IntToString::nodeDescription() const {
    return "Converts an integer value to a string.";
}

DESCRIBE(FloatToString) {}

std::string FloatToString::Execute(Execution&, float number) {
    return ToText(number);
}

std::string_view FloatToString::nodeDescription() const {
    return "Converts a float value to a string.";
}

DESCRIBE(Vector2ToString) {}

std::string Vector2ToString::Execute(Execution&, Vector2 vector2) {
    // Two decimals for each component, so (1, 2.5) becomes "(1.00, 2.50)". Finer digits are lost,
    // which makes the text fit for display but not for restoring the vector or comparing it
    // exactly.
    return Format("({0:F2}, {1:F2})", vector2.x, vector2.y);
}

std::string_view Vector2ToString::nodeDescription() const {
    return "Converts a Vector2 value to a string.";
}

DESCRIBE(Vector3ToString) {}

std::string Vector3ToString::Execute(Execution&, Vector3 vector3) {
    return Format("({0:F2}, {1:F2}, {2:F2})", vector3.x, vector3.y, vector3.z);
}

std::string_view Vector3ToString::nodeDescription() const {
    return "Converts a Vector3 value to a string.";
}

DESCRIBE(BreakVector2) {}

// The input is a copy, and both outputs are assigned on every call, so no value from an earlier
// call stays in them.
void BreakVector2::Execute(Vector2 input, float& x, float& y) {
    x = input.x;
    y = input.y;
}

std::string_view BreakVector2::nodeDescription() const {
    return "Separates a Vector2 into the \"x\" and \"y\" components.";
}

DESCRIBE(BreakVector3) {}

void BreakVector3::Execute(Vector3 input, float& x, float& y, float& z) {
    x = input.x;
    y = input.y;
    z = input.z;
}

std::string_view BreakVector3::nodeDescription() const {
    return "Separates a Vector3 into the \"x\", \"y\", and \"z\" components.";
}

DESCRIBE(BreakVector4) {}

void BreakVector4::Execute(Vector4 input, float& x, float& y, float& z, float& w) {
    x = input.x;
    y = input.y;
    z = input.z;
    w = input.w;
}

std::string_view BreakVector4::nodeDescription() const {
    return "Separates a Vector4 into the \"x\", \"y\", \"z\", and \"w\" components.";
}

DESCRIBE(BreakColor) {}

// The channels are passed on as the Color stores them, with no scaling or clamping.
void BreakColor::Execute(Color input, float& r, float& g, float& b, float& a) {
    r = input.r;
    g = input.g;
    b = input.b;
    a = input.a;
}

std::string_view BreakColor::nodeDescription() const {
    return "Separates a Color into the \"r\", \"g\", \"b\", and \"a\" components.";
}

DESCRIBE(BreakRaycastHit) {}

void BreakRaycastHit::Execute(RaycastHit input, Ref<SceneObject>& gameObject, float& distance, Vector3& point,
                              Vector3& normal) {
    // A hit without a collider gives an empty reference; the test keeps the collider from being
    // used when it is null. The other outputs are filled in either way, so it is the object that
    // tells whether there was a collider.
    gameObject = input.collider ? Ref<SceneObject>(input.collider->sceneObject()) : Ref<SceneObject>();
    distance = input.distance;
    point = input.point;
    normal = input.normal;
}

std::string_view BreakRaycastHit::nodeDescription() const {
    return "Separates a RaycastHit into the object that was hit, the distance to the contact point, the contact point "
           "and the normal of the surface at that point.";
}

DESCRIBE(BreakNavMeshHit) {}

void BreakNavMeshHit::Execute(NavMeshHit input, Vector3& position, Quaternion& rotation, float& distance) {
    position = input.position;
    // The turn that takes the up direction onto the surface normal, so an object given this
    // rotation stands upright on the surface. Level ground, whose normal is up, gives no turn at
    // all, and a normal at right angles to up gives a turn of 90 degrees. The normal itself is not
    // an output.
    rotation = Quaternion::FromToRotation(Vector3::up, input.normal);
    distance = input.distance;
}

std::string_view BreakNavMeshHit::nodeDescription() const {
    return "Separates a NavMeshHit into the position of the hit, the rotation from the contact point to the normal, "
           "and the distance to the contact point.";
}

} // namespace BrindleTools
