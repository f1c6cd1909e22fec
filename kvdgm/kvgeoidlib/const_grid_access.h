// Read access to the nodes of a grid that keeps its values in a layout of its
// own: the grid gives the value at a flat index, the layout turns a row and a
// column into that index.
#pragma once

#include <cstddef>

namespace kvgeoidlib {

// Rows one after the other, each from its first column to its last.
struct GridRowMajor {
    static std::size_t Index(std::size_t row, std::size_t column, std::size_t columns) {
        return column + row * columns;
    }
};

// Grid provides Columns() and ValueAtIndex(std::size_t) -> Value.
template <class Grid, class Value, class Layout>
class ConstGridAccess {
  public:
    // The node value at row (0 .. rows - 1) and column (0 .. columns - 1); not checked.
    Value At(int row, int column) const {
        const Grid& grid = static_cast<const Grid&>(*this);
        return grid.ValueAtIndex(Layout::Index(static_cast<std::size_t>(row),
                                               static_cast<std::size_t>(column),
                                               static_cast<std::size_t>(grid.Columns())));
    }

  protected:
    ~ConstGridAccess() = default;
};

}  // namespace kvgeoidlib
