/*
 * Reads and writes single nodes of a BT terrain file through a mapping of the file. The header
 * comes first: SetupTile makes one for a new tile, SetFromHeader adopts one already read, and
 * either way the grid geometry that Position uses is set from it. Open then needs that header, as
 * it computes the file size from it, and GetValue and SetValue go through Offset to the mapped
 * bytes. ReadGridFileBT runs this sequence for an existing file.
 */
#include "grid_file_bt.h"

#include <climits>
#include <iostream>
#include <stdexcept>

#include "kvdgm_ex.h"
#include "little_endian.h"
#include "process_utm.h"
#include "truncated_value.h"

namespace kvdgm {
namespace {

constexpr std::int16_t kNoData16 = -32768;
constexpr std::int32_t kNoData32 = INT32_MIN;
constexpr const char* kOutOfRange = "BT file, value out of range";

}  // namespace

GridFileBT::GridFileBT(std::shared_ptr<const GridProj> projection) : Grid(std::move(projection)) {}

void GridFileBT::SetupTile(int easting, int northing, int extent, int spacing) {
    if (spacing <= 0 || extent <= 0)
        throw kvdgm_ex("GridFileBT: Invalid grid spacing requested", -2);
    BTHeader h;
    // The millions of the easting hold the zone and a negative northing marks the south: 32280000
    // gives zone 32 and, below, left = 280000. With extent 20000 and spacing 25 there are 801
    // columns, one more than the cells.
    h.zone = static_cast<std::int16_t>(easting / 1000000 * (northing < 0 ? -1 : 1));
    h.columns = h.rows = extent / spacing + 1;
    h.left = easting % 1000000;
    h.right = h.left + extent;
    h.bottom = northing;
    h.top = static_cast<double>(northing) + extent;
    SetFromHeader(h);
}

void GridFileBT::SetFromHeader(const BTHeader& header) {
    header_ = header;
    // The zone goes back into the millions, to match the eastings that a UTM projection returns;
    // its sign is dropped.
    SetGeometry(std::abs(header.zone) * 1000000.0 + header.left, header.bottom,
                header.right - header.left, header.top - header.bottom);
    SetSize(header.columns, header.rows);
}

void GridFileBT::WriteHeader() {
    if (!file_.writable()) throw kvdgm_ex("BT file, invalid mapping", -30);
    WriteBTHeader(header_, file_.data());
}

void GridFileBT::Open(const std::string& path, bool create, bool writable) {
    path_ = path;
    file_.Attach(path, header_.FileSize(), create, writable,
                 {"BT file, bad file size !", "BT file invalid mapping size !"});
    if (create) WriteHeader();
}

std::size_t GridFileBT::Offset(int i, int j) const {
    if (i < 0 || j < 0 || i >= header_.columns || j >= header_.rows) ThrowOutOfGrid();
    // Nodes are stored column by column from the west, each column from south to north. With 801
    // rows and 2-byte values, i = 2 and j = 3 give 256 + (3 + 2 * 801) * 2 = 3466. Widening before
    // the product keeps large grids from overflowing int.
    return BTHeader::kSize +
           (static_cast<std::size_t>(j) +
            static_cast<std::size_t>(i) * static_cast<std::size_t>(header_.rows)) *
               static_cast<std::size_t>(header_.datasize);
}

double GridFileBT::GetValue(int i, int j, int* status) const {
    if (!file_.mapped()) throw kvdgm_ex("BT file, invalid mapping", -30);
    const unsigned char* p = file_.data() + Offset(i, j);
    // Float nodes have no void marker, so this branch leaves *status alone.
    if (header_.floatflag == 1) {
        if (header_.datasize != 4) throw kvdgm_ex("BT file, internal error", -32);
        return LoadLE<float>(p) * static_cast<double>(header_.scale);
    }
    bool noData;
    double raw;
    if (header_.datasize == 2) {
        const auto v = LoadLE<std::int16_t>(p);
        noData = v == kNoData16;
        raw = v;
    } else if (header_.datasize == 4) {
        const auto v = LoadLE<std::int32_t>(p);
        noData = v == kNoData32;
        raw = v;
    } else {
        throw kvdgm_ex("BT file, internal error", -31);
    }
    if (noData) {
        *status |= 1;
        return 0;
    }
    return raw * static_cast<double>(header_.scale);
}

void GridFileBT::SetValue(int i, int j, double value, bool noData) {
    if (!file_.writable()) throw kvdgm_ex("BT file, invalid mapping", -30);
    unsigned char* p = file_.data() + Offset(i, j);
    // Reverses the scaling of GetValue: a height of 12.5 with scale 0.5 is stored as 25.
    const double units = value / static_cast<double>(header_.scale);
    if (header_.floatflag == 1) {
        if (header_.datasize != 4) throw kvdgm_ex("BT file, internal error", -32);
        StoreLE(p, noData ? 0.0f : static_cast<float>(units));
    } else if (header_.datasize == 2) {
        StoreLE(p, noData ? kNoData16 : Truncated<std::int16_t>(units, kOutOfRange));
    } else if (header_.datasize == 4) {
        StoreLE(p, noData ? kNoData32 : Truncated<std::int32_t>(units, kOutOfRange));
    } else {
        throw kvdgm_ex("BT file, internal error", -31);
    }
}

std::unique_ptr<GridFileBT> ReadGridFileBT(const std::string& path, bool writable) {
    BTHeader header;
    std::shared_ptr<const GridProj> projection;
    // Header and projection failures are printed and give null, whereas an exception from Open
    // below reaches the caller.
    try {
        header = ReadBTHeader(path);
        if (header.units == 1)
            projection = ProcessUtm();
        else
            projection = std::make_shared<const LLHProj>();
    } catch (const std::exception& e) {
        std::cerr << "Exception: " << e.what() << std::endl;
        return nullptr;
    }
    auto file = std::make_unique<GridFileBT>(std::move(projection));
    file->SetFromHeader(header);
    file->Open(path, false, writable);
    return file;
}

}  // namespace kvdgm
