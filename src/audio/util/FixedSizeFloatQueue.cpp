#include "audio/util/FixedSizeFloatQueue.h"

#include "audio/Prelude.h"
#include "engine/core/Exception.h"

#include <utility>

namespace Murmel {

FixedSizeFloatQueue::FixedSizeFloatQueue(int size) : _maxSize(size) {
    if (size < 1)
        throw InvalidArgument("Size must be greater than zero. (Parameter 'size')");
    _queue.reserve(size);
}

float FixedSizeFloatQueue::average() const {
    return _queue.empty() ? 0 : static_cast<float>(_sum / count());
}

void FixedSizeFloatQueue::Enqueue(float value) {
    if (count() < _maxSize) {
        _queue.push_back(value);
    } else {
        _sum -= std::exchange(_queue[_oldest], value);
        _oldest = (_oldest + 1) % _queue.size();
    }
    _sum += value;
    _lastEnqueued = value;
}

float FixedSizeFloatQueue::PeekOldest() const {
    if (_queue.empty())
        throw InvalidOperation("The queue is empty.");
    return _queue[_oldest];
}

void FixedSizeFloatQueue::Clear() {
    _queue.clear();
    _oldest = 0;
    _sum = 0;
}

} // namespace Murmel
