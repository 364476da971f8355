#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace BrindleTools {

/// A table from ids to values that lie side by side, so that walking it is fast. They are walked in the order of
/// their insertion, except that a new one takes the place that was freed last.
template <class T>
class IdTable {
public:
    int size() const { return static_cast<int>(_placeOf.size()); }
    bool contains(int id) const { return _placeOf.contains(id); }
    void reserve(int count) { _places.reserve(static_cast<std::size_t>(std::max(count, 0))); }

    /// Good until the next insertion; null when there is none.
    T* Find(int id) { return const_cast<T*>(std::as_const(*this).Find(id)); }
    const T* Find(int id) const {
        const auto found = _placeOf.find(id);
        return found == _placeOf.end() ? nullptr : At(found->second);
    }

    /// A value that is replaced keeps its place.
    T& Set(int id, T value) {
        const auto [entry, isNew] = _placeOf.try_emplace(id);
        if (isNew)
            entry->second = ClaimPlace();
        return _places[entry->second].emplace(std::move(value));
    }

    /// Removes a value and answers it.
    std::optional<T> Take(int id) {
        const auto entry = _placeOf.extract(id);
        if (!entry)
            return std::nullopt;
        _freePlaces.push_back(entry.mapped());
        return std::exchange(_places[entry.mapped()], std::nullopt);
    }

    /// Starts the order afresh.
    void clear() {
        _places.clear();
        _freePlaces.clear();
        _placeOf.clear();
    }

    /// For a walk that the table may change under. `At` is null for a free place.
    std::size_t placeCount() const { return _places.size(); }
    T* At(std::size_t place) { return _places[place] ? &*_places[place] : nullptr; }
    const T* At(std::size_t place) const { return _places[place] ? &*_places[place] : nullptr; }

    /// The table must not change meanwhile.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const std::optional<T>& place : _places) {
            if (place)
                visit(*place);
        }
    }

private:
    std::size_t ClaimPlace() {
        if (_freePlaces.empty()) {
            _places.emplace_back();
            return _places.size() - 1;
        }
        const std::size_t place = _freePlaces.back();
        _freePlaces.pop_back();
        return place;
    }

    std::vector<std::optional<T>> _places;
    std::vector<std::size_t> _freePlaces;
    std::unordered_map<int, std::size_t> _placeOf;
};

} // namespace BrindleTools
