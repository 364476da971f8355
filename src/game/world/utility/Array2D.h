#pragma once

#include "engine/assets/Serialization.h"
#include "engine/core/Describe.h"
#include "engine/math/Vector.h"
#include "game/Prelude.h"

#include <deque>
#include <optional>
#include <vector>

namespace BrindleTools {
class TextLocalizationReference;
}

namespace Tarn {

inline namespace SerializableData {

/// The width and the height of a new `Array2D`.
inline constexpr int kDefaultGridSize = 3;

/// The long form of a grid that content has written as a list of rows. Any other form stays as it is.
Json ExpandRows(const Json& json);

/// One row of an `Array2D`.
template <class T>
struct CellRow {
    REFLECTED_TEMPLATE(CellRow) { type.PublicField("row", &CellRow::row); }

    CellRow() : CellRow(kDefaultGridSize) {}
    explicit CellRow(int size) : row(static_cast<std::size_t>(std::max(size, 0))) {}

    std::deque<T> row;
};

/// A grid that designers fill in. Content writes it as a list of rows: `[[0, 3], [10, 3]]`.
template <class T>
class Array2D {
    REFLECTED_TEMPLATE(Array2D) {
        type.Attribute(ShortForm(+[](Array2D& into, const Json& json, FieldReader& reader) {
            reader.ReadFields(ExpandRows(json), Instance::Of(into));
        }));
        type.Field("gridSize", &Array2D::_gridSize).Field("cells", &Array2D::_cells);
    }

public:
    /// Columns and rows.
    Vector2Int gridSize() const { return _gridSize; }

    /// Null for a row that was never filled in.
    const CellRow<T>* GetCellRow(int idx) const {
        return idx >= 0 && idx < std::ssize(_cells) && _cells[idx] ? &*_cells[idx] : nullptr;
    }

    /// A cell that was never filled in has the default value.
    const T& GetCell(int x, int y) const {
        static const T blank{};
        const CellRow<T>* cells = GetCellRow(y);
        return cells && x >= 0 && x < std::ssize(cells->row) ? cells->row[x] : blank;
    }

    /// Throws for a cell that neither content nor `Resize` has made.
    void SetCell(int x, int y, T value) { _cells.at(y).value().row.at(x) = std::move(value); }

    /// Drops what it held.
    void Resize(int xSize, int ySize) {
        _gridSize = {xSize, ySize};
        _cells.assign(static_cast<std::size_t>(std::max(ySize, 0)), CellRow<T>(xSize));
    }

private:
    Vector2Int _gridSize{kDefaultGridSize, kDefaultGridSize};
    std::vector<std::optional<CellRow<T>>> _cells = decltype(_cells)(kDefaultGridSize);
};

using CellRowLocalizedText = CellRow<TextLocalizationReference>;
using Array2DLocalizedText = Array2D<TextLocalizationReference>;
using CellRowPathfindingTag = CellRow<int>;
using Array2DPathfindingTag = Array2D<int>;

} // namespace SerializableData

} // namespace Tarn
