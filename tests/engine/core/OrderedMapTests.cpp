/*
 * Pins down the insertion-ordered containers and the string hash. The map tests cover ordering,
 * stable entry addresses and self-referential assignment, while the set is run in step with a
 * plain vector that serves as the model of correct behaviour. The hash is compared with fixed
 * values.
 */
#include "engine/core/Exception.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"

#include <gtest/gtest.h>

#include <random>

namespace Engine {
namespace {

using Names = std::vector<std::string>;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.insert_or_assign("c", 4);
    EXPECT_FALSE(map.emplace("a", 9).second);
    EXPECT_TRUE(map.erase("a"));
    // Overwriting "c" kept its first place, but erasing "a" gave its place up, so it returns at
    // the end: c, b, a with 4, 3, 5.
    map[std::string_view("a")] = 5;

    EXPECT_EQ(map.Keys(), (Names{"c", "b", "a"}));
    EXPECT_EQ(map.Values(), (std::vector{4, 3, 5}));
    EXPECT_EQ(map.TryGet("z"), nullptr);
    EXPECT_THROW(map.at("z"), InvalidArgument);
}

TEST(OrderedMap, CopiesAreIndependentAndEntriesNeverMove) {
    OrderedMap<int, int> map{{0, 7}};
    const int* first = map.TryGet(0);
    const OrderedMap<int, int> copy = map;
    for (int key = 1; key < 1000; ++key)
        map[key] = key;
    const OrderedMap<int, int> moved = std::move(map);

    // The address taken before 999 insertions and a move still matches, so callers may keep
    // pointers to entries.
    EXPECT_EQ(moved.TryGet(0), first);
    EXPECT_EQ(copy.size(), 1u);
}

TEST(OrderedMap, CanBeAssignedFromOneOfItsOwnValues) {
    struct Tree {
        OrderedMap<std::string, Tree> children;
    } tree;
    tree.children["branch"].children["leaf"];
    // The source lives inside the destination, so its contents must be taken over before the old
    // entries are destroyed.
    tree.children = std::move(tree.children["branch"].children);
    EXPECT_EQ(tree.children.Keys(), Names{"leaf"});
}

TEST(OrderedSet, AgreesWithAListUnderRandomChanges) {
    std::mt19937 random(1);
    OrderedSet<int> set;
    std::vector<int> list;
    for (int step = 0; step < 5000; ++step) {
        // Multiples of 1024 share their ten low bits, a hard case for a table that picks buckets
        // by low bits.
        const int key = static_cast<int>(random() % 200) * 1024;
        if (step == 2500) {
            set.clear();
            list.clear();
        } else if (random() % 3 == 0) {
            // The list holds no duplicates, so std::erase removes 0 or 1 elements, matching the
            // set's bool.
            ASSERT_EQ(set.erase(key), std::erase(list, key) == 1);
        } else if (set.insert(key).second) {
            list.push_back(key);
        }
    }
    const auto isOdd = [](int key) { return key / 1024 % 2 == 1; };
    EXPECT_EQ(set.EraseIf(isOdd), std::erase_if(list, isOdd));
    EXPECT_EQ(set.ToList(), list);
    EXPECT_EQ(set.back(), list.back());
}

TEST(StringHash, NeverChanges) {
    static_assert(StringHash("") == static_cast<int32_t>(0x811C9DC5));
    EXPECT_EQ(StringHash("foobar"), static_cast<int32_t>(0xBF9CF968));
    EXPECT_EQ(StringHash("é"), static_cast<int32_t>(0x1E9DE8C1));
}

} // namespace
} // namespace Engine
