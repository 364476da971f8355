/*
 * Checks the reflection helpers on a few small described types: finding members by attribute, kind
 * and access, making default values, and tracing which types hold another. Branch holds a Leaf and
 * a list of further Branches, and the component Tree owns a Branch, which gives the search for
 * holders a chain with a loop in it. Rank and MarkedCommand serve the tests of sort order and of
 * finding a class by name.
 */
#include "engine/core/MarkedEnum.h"
#include "framework/core/InspectorAttributes.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/ReflectionHelper.h"
#include "support/TestLog.h"

namespace BrindleTools::BrindleScript {

struct MarkedCommand {};
DESCRIBE_VALUE(MarkedCommand) {}

} // namespace BrindleTools::BrindleScript

namespace BrindleTools::ReflectionHelperTests {

using namespace ReflectionHelper;
using testing::ElementsAre;

// D is declared first but has the highest value, so GetValues giving A, B, C, D shows that it goes
// by value and not by declaration.
enum class Rank { D = 3, A = 0, B = 1, C = 2 };
DESCRIBE_MARKED_ENUM(Rank, (SortOrderAttribute{B, D}), D, A, B, C);

struct Leaf {};

struct Branch : Object {
    REFLECTED(Branch, Object);

    static void Prune() {}
    Leaf leaf;
    std::vector<Shared<Branch>> twigs;
};

DESCRIBE(Branch) {
    type.Field("leaf", &Branch::leaf).With(ShowIfAttribute{"first"}).With(ShowIfAttribute{"second"});
    type.PublicField("twigs", &Branch::twigs).With(ShowIfAttribute{"third"});
    type.Method("Prune", &Branch::Prune).With(CommandCategoryAttribute{"Garden"});
}

struct Tree : Component {
    REFLECTED(Tree, Component);

    Own<Branch> trunk;
};

DESCRIBE(Tree) {
    type.Field("trunk", &Tree::trunk);
}

TEST(ReflectionHelper, FindsMarkedMembersByKindAndAccess) {
    const Type& type = TypeOf<Branch>();
    const Member& leaf = *GetMember(type, "leaf", MemberKind::Field);
    // twigs carries the same attribute but is described as public, so these flags leave it out.
    EXPECT_THAT(GetFieldsWithAttribute<ShowIfAttribute>(type, BindingFlags::Instance | BindingFlags::NonPublic),
                ElementsAre(&leaf));
    EXPECT_EQ(GetAttributes<ShowIfAttribute>(leaf).at(1)->propertyName, "second");
    EXPECT_FALSE(HasAttribute<ReadOnlyAttribute>(leaf));
    EXPECT_FALSE(GetMember(type, "leaf", MemberKind::Method));

    EXPECT_TRUE(GetMethodsWithAttribute<CommandCategoryAttribute>(type).empty());
    // The default flags do not find Prune, so the lookup has to widen them to Any.
    const Member& prune = *GetMethodsWithAttribute<CommandCategoryAttribute>(type, BindingFlags::Any).at(0);
    EXPECT_EQ(GetAttributeValue<CommandCategoryAttribute>(prune, &CommandCategoryAttribute::category), "Garden");
    EXPECT_THAT(GetTypesWithAttribute<SortOrderAttribute>(), testing::Contains(&TypeOf<Rank>()));
}

TEST(ReflectionHelper, MakesDefaultValues) {
    EXPECT_EQ(CreateObjectFromType(TypeOf<std::string>()), Value(""));
    // The default is A because its value is 0, not because of its place in the list.
    EXPECT_EQ(CreateObjectFromType(TypeOf<Rank>()), Value(Rank::A));
    EXPECT_TRUE(CreateObjectFromType(TypeOf<Shared<Branch>>()).Is<Branch>());
    EXPECT_THROW(CreateObjectFromType(TypeOf<CustomWait>()), InvalidArgument);
    EXPECT_TRUE(IsNullOrDefault(0));
    // An empty string does not count as a default here, although it is what CreateObjectFromType
    // makes for a string.
    EXPECT_FALSE(IsNullOrDefault(std::string()));
    EXPECT_FALSE(AreEqual(Vector2(0, 0), Vector2(1e-7F, 0)));
}

TEST(ReflectionHelper, TheSearchForHoldersEndsAtATypeThatHoldsItself) {
    OrderedSet<const Type*> nested;
    OrderedSet<const Type*> components;
    // Leaf leads to Branch, and Branch leads both to Tree and, through twigs, back to itself. The
    // search has to notice that it has seen Branch, or it would not end.
    BuildReferenceLookups(TypeOf<Leaf>(), nested, components);
    EXPECT_THAT(nested.ToList(), ElementsAre(&TypeOf<Branch>()));
    EXPECT_THAT(components.ToList(), ElementsAre(&TypeOf<Tree>()));
}

TEST(AuthoringMarks, SortEnumerationsAndFindClasses) {
    using enum Rank;
    std::vector<Rank> ranks = EnumHelper::GetValues<Rank>();
    EXPECT_THAT(ranks, ElementsAre(A, B, C, D));
    const SortOrderAttribute& order = *GetAttribute<SortOrderAttribute>(TypeOf<Rank>());
    // The attribute names B and D, which come first in that order. A and C are not named and
    // follow them.
    std::ranges::sort(ranks, [&](Rank a, Rank b) { return order.Compare(a, b) < 0; });
    EXPECT_THAT(ranks, ElementsAre(B, D, A, C));

    EXPECT_TRUE(ParameterClassTypeAttribute("p", "MarkedCommand").parameterClassType());
    EXPECT_FALSE(ParameterClassTypeAttribute("p", "Gone").parameterClassType());
    Testing::ExpectWarning("Could not find type Gone");
}

} // namespace BrindleTools::ReflectionHelperTests
