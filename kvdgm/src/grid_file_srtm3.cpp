/*
 * Reads and writes a one-degree height tile that is described by its file size and name alone, as
 * it has no header. ReadGridFileSrtm3 turns size and name into a header, hands it to SetFromHeader
 * and only then opens the file, because Open takes the expected byte count from header_. SetupTile
 * fills the same header from a corner and a spacing. GetValue and SetValue both need a mapping and
 * find their node through Offset, which flips the rows.
 */
#include "grid_file_srtm3.h"

#include <boost/filesystem/operations.hpp>
#include <cmath>
#include <iostream>
#include <limits>

#include "big_endian.h"
#include "kvdgm_ex.h"
#include "truncated_value.h"

namespace kvdgm {
namespace {

// Digits of text[from, from + count) as a number, or -1.
int Digits(const std::string& text, std::size_t from, std::size_t count) {
    int v = 0;
    for (std::size_t k = from; k < from + count; ++k) {
        if (text[k] < '0' || text[k] > '9') return -1;
        v = 10 * v + (text[k] - '0');
    }
    return v;
}

// +1 for the first letter, -1 for the second, 0 for neither (either case).
int Hemisphere(char c, char plus, char minus) {
    if (c == plus || c == plus + ('a' - 'A')) return 1;
    if (c == minus || c == minus + ('a' - 'A')) return -1;
    return 0;
}

// Takes the corner from the first seven characters of the bare file name and ignores the rest:
// "dir/S05W070.hgt" gives lat0 -5 and lon0 -70.
void ParseName(const std::string& path, SrtmGridHeader& h) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "a.b/N47E011" keeps its whole name.
    const std::size_t end = dot == std::string::npos || dot < begin ? path.size() : dot;
    const std::string name = path.substr(begin, end - begin);
    const int lat = name.size() >= 7 ? Digits(name, 1, 2) : -1;
    const int lon = name.size() >= 7 ? Digits(name, 4, 3) : -1;
    if (lat < 0 || lon < 0) throw kvdgm_ex("Invalid SRTM filename: '" + path + "'", -2);
    const int ns = Hemisphere(name[0], 'N', 'S');
    const int ew = Hemisphere(name[3], 'E', 'W');
    h.lat0 = ns * lat;
    h.lon0 = ew * lon;
    // These are limits for a south-west corner: the tile reaches one degree further, so N89 and
    // E179 pass while N90 and E180 are refused.
    if (!ns || !ew || h.lat0 < -90 || h.lat0 > 89 || h.lon0 < -180 || h.lon0 > 179)
        throw kvdgm_ex("Invalid SRTM filename (2): '" + path + "'", -2);
}

const MappingTexts kTexts{"SRTM3 file, bad file size !", "SRTM3 file invalid mapping size !"};

}  // namespace

SrtmGridHeader ReadSrtmGridHeader(const std::string& path) {
    boost::system::error_code ec;
    if (!boost::filesystem::is_regular_file(path, ec))
        throw kvdgm_ex("Failed opening file '" + path + "'", -2);
    const std::uintmax_t size = boost::filesystem::file_size(path, ec);
    if (ec) throw kvdgm_ex("Failed opening file '" + path + "'", -2);
    SrtmGridHeader h;
    // The root only proposes n, the comparison with FileSize decides: 2884802 bytes give 1201 and
    // pass, 2884803 bytes also give 1201 and are refused.
    const double n = std::round(std::sqrt(static_cast<double>(size / 2)));
    if (n < 2 || n > std::numeric_limits<int>::max())
        throw kvdgm_ex("Invalid file size '" + path + "'", -2);
    h.n = static_cast<int>(n);
    if (h.FileSize() != size) throw kvdgm_ex("Invalid file size '" + path + "'", -2);
    ParseName(path, h);
    return h;
}

GridFileSrtm3::GridFileSrtm3() : Grid(std::make_shared<const LLHProj>()) {}

void GridFileSrtm3::SetupTile(int lat0, int lon0, int spacing) {
    if (spacing <= 0 || 3600 % spacing != 0)
        throw kvdgm_ex("GridFileSrtm3: Invalid grid spacing requested", -2);
    // Nodes lie on both edges of the degree, hence the extra one: spacing 3 gives 1201 nodes along
    // each side.
    SetFromHeader({3600 / spacing + 1, lat0, lon0});
}

void GridFileSrtm3::SetFromHeader(const SrtmGridHeader& header) {
    header_ = header;
    SetGeometry(header.lon0, header.lat0, 1, 1);
    SetSize(header.n, header.n);
}

void GridFileSrtm3::Open(const std::string& path, bool create, bool writable) {
    path_ = path;
    file_.Attach(path, header_.FileSize(), create, writable, kTexts);
}

std::size_t GridFileSrtm3::Offset(int i, int j) const {
    const int n = header_.n;
    if (i < 0 || j < 0 || i >= n || j >= n) ThrowOutOfGrid();
    // Rows are stored north first, so j counts back from the last row: with n = 1201, node (0,
    // 1200) is at byte 0 and node (0, 0) at byte 2882400.
    return 2 * (static_cast<std::size_t>(i) +
                static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1 - j));
}

double GridFileSrtm3::GetValue(int i, int j, int* status) const {
    if (!file_.mapped()) throw kvdgm_ex("SRTM3 file, invalid mapping", -30);
    const std::int16_t v = ReadBigEndian16(file_.data() + Offset(i, j));
    if (v == kSrtmVoid) {
        *status |= 1;
        return 0;
    }
    return v;
}

void GridFileSrtm3::SetValue(int i, int j, double value, bool noData) {
    if (!file_.writable()) throw kvdgm_ex("SRTM3 file, invalid mapping", -30);
    WriteBigEndian16(
        file_.data() + Offset(i, j),
        noData ? kSrtmVoid : Truncated<std::int16_t>(value, "SRTM3 file, value out of range"));
}

std::unique_ptr<GridFileSrtm3> ReadGridFileSrtm3(const std::string& path, bool writable) {
    SrtmGridHeader header;
    try {
        header = ReadSrtmGridHeader(path);
    } catch (const std::exception& e) {
        std::cerr << "Exception: " << e.what() << std::endl;
        return nullptr;
    }
    auto file = std::make_unique<GridFileSrtm3>();
    file->SetFromHeader(header);
    file->Open(path, false, writable);
    return file;
}

}  // namespace kvdgm
