#pragma once

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "framework/core/RandomHelper.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace BrindleTools {

/// For a `std::vector` or `std::deque`. What reads or takes an element answers a default one for an empty list.
namespace ListExtensions {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class List>
List::value_type First(const List& list) {
    return list.empty() ? typename List::value_type{} : list.front();
}

template <class List>
List::value_type Last(const List& list) {
    return list.empty() ? typename List::value_type{} : list.back();
}

template <class List>
List::value_type RemoveFirst(List& list) {
    if (list.empty())
        return {};
    typename List::value_type first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <class List>
List::value_type RemoveLast(List& list) {
    if (list.empty())
        return {};
    typename List::value_type last = std::move(list.back());
    list.pop_back();
    return last;
}

/// The list as a stack, whose top is its end.
template <class List>
void Push(List& list, typename List::value_type item) {
    list.push_back(std::move(item));
}
template <class List>
List::value_type Peek(const List& list) {
    return Last(list);
}
template <class List>
List::value_type Pop(List& list) {
    return RemoveLast(list);
}

/// Removes the links that are empty or whose object is destroyed, and the values whose text is "null". Answers how
/// many.
template <class List>
int RemoveNullEntries(List& list) {
    return static_cast<int>(std::erase_if(list, []<class T>(const T& entry) {
        if constexpr (requires { *entry; })
            return !entry;
        else if constexpr (requires { entry.IsNull(); })
            return entry.IsNull() || entry.ToString() == "null";
        else
            return ToText(entry) == "null";
    }));
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count)
        std::ranges::swap(list[RandomHelper::GetRandomInt(0, count)], list[count - 1]);
}

/// Cuts `targetList` to the length of `otherList`, or fills it up with default values or new objects.
template <class List, class Other>
void SyncListSizes(List& targetList, const Other& otherList) {
    using Item = List::value_type;
    if constexpr (std::is_base_of_v<RefBase, Item> && !std::is_trivially_copyable_v<Item>) {
        while (targetList.size() < std::size(otherList))
            targetList.push_back(Make<std::remove_reference_t<decltype(*std::declval<Item>())>>());
    }
    targetList.resize(std::size(otherList));
}

} // namespace ListExtensions

namespace ArrayExtensions {

template <class Array, class Stringify>
std::vector<std::string> ToStringArray(const Array& array, Stringify stringify) {
    std::vector<std::string> texts;
    for (const auto& element : array)
        texts.emplace_back(stringify(element));
    return texts;
}

template <class Array>
std::vector<std::string> ToStringArray(const Array& array) {
    return ToStringArray(array, [](const auto& element) { return ToText(element); });
}

template <class Array>
std::vector<std::ranges::range_value_t<Array>> ToList(const Array& array) {
    return {std::begin(array), std::end(array)};
}

/// Throws `InvalidArgument` unless all of it lies inside `data`.
template <class Array>
std::vector<std::ranges::range_value_t<Array>> SubArray(const Array& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index)
        throw InvalidArgument(Format("{0} elements from index {1} lie outside the array.", length, index));
    return {std::begin(data) + index, std::begin(data) + index + length};
}

/// Draws from the engine's generator. Throws `InvalidArgument` for an empty list.
template <class List>
std::ranges::range_value_t<List> ChooseRandom(const List& list) {
    if (std::empty(list))
        throw InvalidArgument("Cannot choose from an empty list.");
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

/// The count, then a numbered line for each element.
template <class List>
std::string ToStringList(const List& list) {
    std::string text = Format("Count: {0}\n", std::size(list));
    for (int index = 0; const auto& element : list)
        text += Format("{0}. {1}\n", index++, element);
    return text;
}

template <class List>
void LogElements(const List& list) {
    for (int index = 0; const auto& element : list)
        Log::Info(Format("{0}. {1}", index++, element));
}

} // namespace ArrayExtensions

namespace DictExtensions {

/// The value under `key`, or a default one.
template <class Map, class Key>
Map::mapped_type TryGetValue(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

} // namespace DictExtensions
} // namespace BrindleTools
