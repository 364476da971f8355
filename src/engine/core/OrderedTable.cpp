/*
 * Keeps each entry on two lists, one in the order of insertion and one for its hash bucket. The
 * caller owns the links, and must call `Reserve` before the first `Append`, as there are no
 * buckets until then.
 */
#include "engine/core/OrderedTable.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <bit>

namespace Engine::Detail {

void TableIndex::Append(TableLink& link) {
    link.previous = _last;
    (_last ? _last->next : _first) = &link;
    _last = &link;
    AddToBucket(link);
    ++_size;
}

void TableIndex::Unlink(TableLink& link) {
    (link.previous ? link.previous->next : _first) = link.next;
    (link.next ? link.next->previous : _last) = link.previous;
    // Bucket chains link one way, so the search starts at the head. The link must be in the chain,
    // as the loop does not check for its end.
    TableLink** place = &_buckets[BucketOf(link.hash)];
    while (*place != &link)
        place = &(*place)->nextInBucket;
    *place = link.nextInBucket;
    --_size;
}

void TableIndex::Reserve(size_t count) {
    constexpr size_t kFewestBuckets = 8;
    if (count <= _buckets.size())
        return;
    _buckets.assign(std::bit_ceil(std::max(count, kFewestBuckets)), nullptr);
    // For a count of 9 there are 16 buckets and the shift is 60, so `BucketOf` keeps the top 4
    // bits. Having at least 8 buckets keeps the shift below 64, where it would be undefined.
    _shift = 64 - std::countr_zero(_buckets.size());
    for (TableLink* link = _first; link; link = link->next)
        AddToBucket(*link);
}

TableLink* TableIndex::Release() {
    if (_size > 0)
        std::ranges::fill(_buckets, nullptr);
    _size = 0;
    _last = nullptr;
    // The links still hold their `next`, by which the caller walks and frees them.
    return std::exchange(_first, nullptr);
}

void TableIndex::AddToBucket(TableLink& link) {
    link.nextInBucket = std::exchange(_buckets[BucketOf(link.hash)], &link);
}

void ThrowKeyNotFound() {
    throw InvalidArgument("The given key was not present in the map.");
}

} // namespace Engine::Detail
