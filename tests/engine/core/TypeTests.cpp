/*
 * Describes a small family of types to the reflection system and then works on them by name. The
 * REFLECTED macros inside the classes pair with DESCRIBE blocks that register fields, properties,
 * methods and attributes. The tests look these up through Type, access them through Value and
 * Instance, and check that ownership and exact types survive the trip.
 */
#include "engine/core/Describe.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

// Dim follows Off and is therefore 0. The negative value in a signed 8-bit type checks that
// reading it as an integer keeps the sign.
enum class Glow : std::int8_t { Off = -1, Dim, Bright = 5 };
DESCRIBE_ENUM(Glow, Off, Dim, Bright);

struct Note {
    REFLECTED(Note);
    std::string text;
};

struct UrgentNote : Note {
    REFLECTED(UrgentNote, Note);
};

// This interface carries no REFLECTED or DESCRIBE of its own, yet it can be listed as a base and
// queried with IsA.
struct ILights {
    virtual ~ILights() = default;
    virtual void Light(Glow glow, const std::string& why) = 0;
};

class Lamp : public Object {
    REFLECTED(Lamp, Object);

public:
    int watts() const { return _watts; }
    void setWatts(int watts) { _watts = watts; }

private:
    // Private, yet DESCRIBE(Lamp) takes its address, so that block needs access to the class's
    // private members.
    int _watts = 40;
};

// With two polymorphic bases, the ILights part usually has a different address from the Lamp part,
// so conversions between them must adjust the pointer.
class Lighthouse final : public Lamp, public ILights {
    REFLECTED(Lighthouse, Lamp, ILights);

public:
    void Light(Glow wanted, const std::string&) override { glow = wanted; }
    static int Twice(int number) { return 2 * number; }

    Glow glow = Glow::Off;
    Ref<ILights> neighbour;
    Shared<Lamp> spare;
    std::vector<Own<Lamp>> lamps;
    OrderedMap<std::string, float> bearings;
};

template <class T>
class Crate : public Object {
    // The description sits inside the class, so each instantiation, such as Crate<Glow>, registers
    // its own field type.
    REFLECTED_TEMPLATE(Crate, Object) { type.PublicField("contents", &Crate::contents); }

public:
    T contents{};
};

DESCRIBE(Note) {}
DESCRIBE(UrgentNote) {}

DESCRIBE(Lamp) {
    type.Attribute(Note{"lamp"});
    // The field can also be found by its former name, and the UrgentNote attached to it answers a
    // search for its base, Note.
    type.Field("_watts", &Lamp::_watts).Formerly("_power").With(UrgentNote{{"hot"}});
    type.Property("watts", &Lamp::watts, &Lamp::setWatts);
}

DESCRIBE(Lighthouse) {
    type.PublicField("glow", &Lighthouse::glow)
        .PublicField("neighbour", &Lighthouse::neighbour)
        .PublicField("spare", &Lighthouse::spare)
        .PublicField("lamps", &Lighthouse::lamps)
        .PublicField("bearings", &Lighthouse::bearings)
        .Property("isLit", [](const Lighthouse& self) { return self.glow != Glow::Off; })
        .Method("Light", &Lighthouse::Light, "glow", "why")
        .Method("Twice", &Lighthouse::Twice, "number");
}

TEST(Type, KnowsNamesAncestryFieldsAndAttributes) {
    const Type& type = TypeOf<Lighthouse>();
    EXPECT_EQ(Type::Find("Engine.Lighthouse"), &type);
    EXPECT_EQ(Type::Find("Lighthouse"), &type);
    EXPECT_EQ(Type::Find("Crate<Glow>"), &TypeOf<Crate<Glow>>());
    EXPECT_TRUE(type.IsA<Lamp>() && type.IsA<Object>() && type.IsA<ILights>());
    EXPECT_FALSE(TypeOf<Lamp>().IsA(type) || TypeOf<Lamp>().IsA<ILights>());

    std::vector<std::string_view> fields;
    for (const Member* field : type.fields())
        fields.push_back(field->name);
    // Inherited fields come first, then the type's own in the order described; properties such as
    // watts are not among them.
    EXPECT_THAT(fields, ElementsAre("_watts", "glow", "neighbour", "spare", "lamps", "bearings"));
    EXPECT_EQ(type.FindField("_power")->attributes.Find<Note>()->text, "hot");
    EXPECT_EQ(type.FindAttribute<Note>()->text, "lamp");
    // FindAttribute also searches base types, which is how it finds Lamp's note, while
    // attributes() holds just what the type itself declares.
    EXPECT_EQ(type.attributes().Find<Note>(), nullptr);

    // A value without an enumerator prints as its number.
    EXPECT_EQ(Format("{0} {1}", Glow::Off, Glow{3}), "Off 3");
    EXPECT_EQ(ParseEnum<Glow>("Bright"), Glow::Bright);
}

TEST(Type, ReadsWritesAndCallsMembersByName) {
    // The static type is Object, but runtimeType() still reports Lighthouse.
    const Own<Object> made = TypeOf<Lighthouse>().Create();
    const Lighthouse& tower = *made.As<Lighthouse>();
    const Type& type = made->runtimeType();

    // Setting the property goes through setWatts, so the private field changes as well.
    type.FindMember("watts")->Set(tower, Value(60));
    EXPECT_EQ(type.FindField("_watts")->Get(tower), Value(60));
    // A float is refused rather than truncated to 1.
    EXPECT_THROW(type.FindField("_watts")->Set(tower, Value(1.5F)), InvalidCast);
    EXPECT_EQ(type.FindField("glow")->In(tower).integer(), -1);

    type.FindMember("Light")->Invoke(tower, std::array{Value(Glow::Bright), Value("dusk")});
    EXPECT_EQ(type.FindMember("isLit")->Get(tower).ToString(), "True");
    // A static method needs no target, so an empty instance is passed.
    EXPECT_EQ(type.FindMember("Twice")->Invoke({}, std::array{Value(4)}).Get<int>(), 8);
    // Light expects two arguments and gets none.
    EXPECT_THROW(type.FindMember("Light")->Invoke(tower), InvalidArgument);
}

TEST(Type, SetsLinksOfEveryKind) {
    const Own<Lighthouse> tower = Make<Lighthouse>();
    const Type& type = TypeOf<Lighthouse>();

    type.FindField("neighbour")->Set(*tower, Value(tower));
    // The tower is its own neighbour, so this call through the interface changes its own glow.
    tower->neighbour->Light(Glow::Dim, "");
    EXPECT_EQ(tower->glow, Glow::Dim);
    // A plain Lamp does not implement ILights, so the link refuses it.
    EXPECT_THROW(type.FindField("neighbour")->Set(*tower, Value::Create(TypeOf<Lamp>())), InvalidCast);

    type.FindField("spare")->Set(*tower, Value::Create(TypeOf<Lamp>()));
    const Ref<Lamp> spare = tower->spare;
    EXPECT_TRUE(spare);
    // The field held the last share, so clearing it destroys the lamp.
    type.FindField("spare")->Set(*tower, nullptr);
    EXPECT_TRUE(spare.IsDestroyed());

    const Instance lamps = type.FindField("lamps")->In(*tower);
    // append adds an empty element to the vector and returns its address; wrapped with the element
    // type, that slot adopts the new Lighthouse as an Own<Lamp>.
    Instance(lamps.type().operations().append(lamps.address()), *lamps.type().element()).Adopt(Make<Lighthouse>());
    EXPECT_EQ(tower->lamps.at(0)->watts(), 40);
}

TEST(Value, SharesListsAndKnowsExactTypes) {
    const Value list(std::vector{1, 2});
    const Value alias = list;
    // Copying a Value shares the list, while From on its instance duplicates the contents, so the
    // later push_back shows up in list but not here.
    const Value copy = Value::From(list.instance());
    alias.As<std::vector<int>>()->push_back(3);
    EXPECT_THAT(list.Get<std::vector<int>>(), ElementsAre(1, 2, 3));
    EXPECT_THAT(copy.Get<std::vector<int>>(), ElementsAre(1, 2));
    // TryGet does not convert between number types.
    EXPECT_FALSE(Value(1).TryGet<float>());

    Own<Lighthouse> tower = Make<Lighthouse>();
    // Built from a Lamp pointer, the Value still records the object's real type and can hand out
    // its ILights side.
    const Value object(static_cast<Lamp*>(tower.Get()));
    EXPECT_EQ(object.type(), &TypeOf<Lighthouse>());
    EXPECT_EQ(object.Get<Ref<ILights>>(), tower);
    tower = nullptr;
    // The Value does not own the object, so it reads as null once the owner lets go.
    EXPECT_TRUE(object.IsNull());
    EXPECT_EQ(object.Get<Lamp*>(), nullptr);
}

} // namespace
} // namespace Engine
