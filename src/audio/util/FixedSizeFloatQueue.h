#pragma once

#include <cstddef>
#include <vector>

namespace Murmel {

/// The last so many numbers, with their running sum.
class FixedSizeFloatQueue {
public:
    /// Throws `InvalidArgument` for a size below 1.
    explicit FixedSizeFloatQueue(int size);

    int count() const { return static_cast<int>(_queue.size()); }
    int capacity() const { return _maxSize; }
    float sum() const { return static_cast<float>(_sum); }
    /// 0 when it is empty.
    float average() const;

    /// When it is full, the oldest goes.
    void Enqueue(float value);
    /// Also after `Clear`.
    float PeekNewest() const { return _lastEnqueued; }
    /// Throws `InvalidOperation` when it is empty.
    float PeekOldest() const;
    void Clear();

private:
    std::vector<float> _queue;
    int _maxSize;
    std::size_t _oldest = 0;
    double _sum = 0;
    float _lastEnqueued = 0;
};

} // namespace Murmel
