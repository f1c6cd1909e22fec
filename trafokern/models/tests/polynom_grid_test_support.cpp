/*
 * Packs a GridFile into the little-endian byte string of the binary grid file and builds a small
 * grid to feed it. SampleFile fills cells through SampleValue, so a test can recompute a
 * coefficient from its position; Bytes then writes header, axes and rows in that order, and
 * PatchU32 can spoil single fields afterwards.
 */
#include "polynom_grid_test_support.h"

#include <cstring>

namespace grid_test {

namespace {

// Shifting instead of copying memory puts the lowest byte first on any host; 258 with size 4
// becomes 02 01 00 00.
void Put(std::string& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutDouble(std::string& out, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put(out, bits, 8);
}

}  // namespace

std::string GridFile::Bytes() const {
    std::string out;
    Put(out, version, 2);
    Put(out, id, 4);
    Put(out, 0, 4);
    // Counts come from the vectors, so a false count has to be patched in later.
    Put(out, axes.size(), 4);
    Put(out, rowBits, 4);
    Put(out, rows.size(), 4);
    Put(out, maxOrder, 4);
    Put(out, scaleCode, 4);
    if (version != 1) PutDouble(out, 0.004);
    for (const AxisRecord& axis : axes) {
        PutDouble(out, axis.origin);
        if (version != 1) PutDouble(out, axis.constant);
        Put(out, axis.width, 4);
        Put(out, axis.widthScale, 4);
        Put(out, axis.degree, 4);
        Put(out, axis.kind, 4);
    }
    for (const RowRecord& row : rows) {
        Put(out, row.rowId, 4);
        Put(out, row.offset, 4);
        Put(out, row.cells.size(), 4);
        for (const CellRecord& cell : row.cells) {
            Put(out, cell.parents, 4);
            for (const auto& values : cell.xyz)
                for (std::int32_t v : values) Put(out, static_cast<std::uint32_t>(v), 4);
        }
    }
    return out;
}

// Decimal places keep the indices apart: component 1, row 1, cell 2, k 3 gives -201203, negative
// because k is odd.
std::int32_t SampleValue(int component, int row, int cell, int k) {
    const std::int32_t value = (component + 1) * 100000 + row * 1000 + cell * 100 + k;
    return k % 2 ? -value : value;
}

GridFile SampleFile(std::uint16_t version) {
    GridFile file;
    file.version = version;
    file.rowBits = 2;  // bits for 2 rows
    file.axes = {AxisRecord{5800000.0}, AxisRecord{3500000.0}};
    for (std::uint32_t r = 0; r < 2; ++r) {
        RowRecord row{r, 0, {}};
        for (int j = 0; j < 3; ++j) {
            CellRecord cell;
            for (int c = 0; c < 3; ++c)
                for (int k = 0; k < 9; ++k)
                    cell.xyz[c].push_back(SampleValue(c, static_cast<int>(r), j, k));
            row.cells.push_back(cell);
        }
        file.rows.push_back(row);
    }
    return file;
}

// Needs offset + 4 <= bytes.size(); the length stays the same.
void PatchU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace grid_test
