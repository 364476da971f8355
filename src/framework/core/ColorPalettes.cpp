/*
 * Maps each colour family to its shades and gathers whole palettes. `GetColors` creates a palette
 * object from its type and asks it for its colours; the palette then walks the values of its enum
 * and looks up each one in its own `GetColorGradient`. A new family therefore needs its
 * enumerator, its place in the `DESCRIBE_ENUM` list and its case in the switch together.
 */
#include "framework/core/ColorPalettes.h"

#include "engine/core/Log.h"
#include "framework/core/ReflectionHelper.h"

// Pastes 1 to 10 onto the stem, so `SHADES(red)` gives `red1` to `red10`. All ten constants must
// exist, or the case that uses them does not compile.
#define SHADES(stem) stem##1, stem##2, stem##3, stem##4, stem##5, stem##6, stem##7, stem##8, stem##9, stem##10
// Kept apart from the shades because some families are listed without accents.
#define ACCENTS(stem) stem##A1, stem##A2, stem##A3, stem##A4

namespace BrindleTools::ColorPalettes {
namespace {

// `Family` is deduced from the function passed, so that one argument picks both the enum to walk
// and the look-up to call.
template <class Family>
std::vector<Shades> AllFamilies(std::optional<Shades> (*gradientOf)(Family)) {
    std::vector<Shades> families;
    // `value()` throws for an enum value without a case, so a forgotten family stops the whole
    // gathering and is not silently left out.
    for (const Family family : EnumHelper::GetValues<Family>())
        families.push_back(gradientOf(family).value());
    return families;
}

} // namespace

DESCRIBE(ColorPalette) {}
DESCRIBE(MaterialColorPalette) {}
DESCRIBE(FlatColorPalette) {}
DESCRIBE_ENUM(MaterialColorType, Red, Pink, Purple, DeepPurple, Indigo, Blue, LightBlue, Cyan, Teal, Green, LightGreen,
              Lime, Yellow, Amber, Orange, DeepOrange, Brown, Grey, BlueGrey, BlackWhite);
DESCRIBE_ENUM(FlatColorType, Pomegranate, Alizarin, Amethyst, Wisteria, BelizeHole, PeterRiver, Turquoise, GreenSea,
              Nephritis, Emerald, Sunflower, Orange, Carrot, Pumpkin, Clouds, Silver, Concrete, Asbestos, WetAsphalt,
              MidnightBlue);

// The lists differ in length. Families with accents have 14 entries, with the first accent at
// index 10; Brown, Grey and BlueGrey have 10, and BlackWhite has 2. Check the size before
// indexing.
std::optional<Shades> MaterialColorPalette::GetColorGradient(MaterialColorType type) {
    switch (type) {
        using enum MaterialColorType;
    case Red: return Shades{SHADES(red), ACCENTS(red)};
    case Pink: return Shades{SHADES(pink), ACCENTS(pink)};
    case Purple: return Shades{SHADES(purple), ACCENTS(purple)};
    case DeepPurple: return Shades{SHADES(deepPurple), ACCENTS(deepPurple)};
    case Indigo: return Shades{SHADES(indigo), ACCENTS(indigo)};
    case Blue: return Shades{SHADES(blue), ACCENTS(blue)};
    case LightBlue: return Shades{SHADES(lightBlue), ACCENTS(lightBlue)};
    case Cyan: return Shades{SHADES(cyan), ACCENTS(cyan)};
    case Teal: return Shades{SHADES(teal), ACCENTS(teal)};
    case Green: return Shades{SHADES(green), ACCENTS(green)};
    case LightGreen: return Shades{SHADES(lightGreen), ACCENTS(lightGreen)};
    case Lime: return Shades{SHADES(lime), ACCENTS(lime)};
    case Yellow: return Shades{SHADES(yellow), ACCENTS(yellow)};
    case Amber: return Shades{SHADES(amber), ACCENTS(amber)};
    case Orange: return Shades{SHADES(orange), ACCENTS(orange)};
    case DeepOrange: return Shades{SHADES(deepOrange), ACCENTS(deepOrange)};
    case Brown: return Shades{SHADES(brown)};
    case Grey: return Shades{SHADES(grey)};
    case BlueGrey: return Shades{SHADES(blueGrey)};
    case BlackWhite: return Shades{white, black};
    }
    // Every case returns, so only a value outside the cases gets here, such as a cast integer.
    // With no `default`, compilers can warn about an enumerator that has no case.
    Log::Error(Format("Unknown material color {0}", type));
    return std::nullopt;
}

std::vector<Shades> MaterialColorPalette::GetColorsInternal() const {
    return AllFamilies(&GetColorGradient);
}

// Each family here has exactly ten entries and no accents.
std::optional<Shades> FlatColorPalette::GetColorGradient(FlatColorType type) {
    switch (type) {
        using enum FlatColorType;
    case Pomegranate: return Shades{SHADES(pomegranate)};
    case Alizarin: return Shades{SHADES(alizarin)};
    case Amethyst: return Shades{SHADES(amethyst)};
    case Wisteria: return Shades{SHADES(wisteria)};
    case BelizeHole: return Shades{SHADES(belizeHole)};
    case PeterRiver: return Shades{SHADES(peterRiver)};
    case Turquoise: return Shades{SHADES(turquoise)};
    case GreenSea: return Shades{SHADES(greenSea)};
    case Nephritis: return Shades{SHADES(nephritis)};
    case Emerald: return Shades{SHADES(emerald)};
    case Sunflower: return Shades{SHADES(sunflower)};
    case Orange: return Shades{SHADES(orange)};
    case Carrot: return Shades{SHADES(carrot)};
    case Pumpkin: return Shades{SHADES(pumpkin)};
    case Clouds: return Shades{SHADES(clouds)};
    case Silver: return Shades{SHADES(silver)};
    case Concrete: return Shades{SHADES(concrete)};
    case Asbestos: return Shades{SHADES(asbestos)};
    case WetAsphalt: return Shades{SHADES(wetAsphalt)};
    case MidnightBlue: return Shades{SHADES(midnightBlue)};
    }
    Log::Error(Format("Unknown flat color {0}", type));
    return std::nullopt;
}

std::vector<Shades> FlatColorPalette::GetColorsInternal() const {
    return AllFamilies(&GetColorGradient);
}

std::optional<std::vector<Shades>> GetColors(const Type& type) {
    // The type is tested first, so an unrelated one is never created. A wrong type and a null from
    // `Create` both end in `nullopt`.
    const Own<Object> palette = type.IsA<ColorPalette>() ? type.Create() : nullptr;
    // The palette is destroyed on return; the list is handed back by value and outlives it.
    return palette ? std::optional(palette.As<ColorPalette>()->GetColorsInternal()) : std::nullopt;
}

} // namespace BrindleTools::ColorPalettes
