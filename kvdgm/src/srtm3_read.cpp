/*
 * Bilinear heights come from a memory-mapped square of big-endian samples. Open maps the file;
 * Height turns degrees into node steps, snaps them and blends up to four results of Node. Errors
 * add bits to the caller's status and yield 0, so the caller clears status beforehand.
 */
#include "srtm3_read.h"

#include <cmath>

#include "big_endian.h"
#include "tile_names.h"

namespace kvdgm {
namespace {

constexpr double kSpacing = 1.0 / 1200;  // degrees
constexpr int kLast = Srtm3Read::kNodes - 1;
constexpr double kSnap = 0.001;  // of a node step

// Applies the snap of a fraction towards its nodes; index at the last node
// keeps a fraction of exactly 1.
void Snap(int& index, double& f) {
    if (std::fabs(f) < kSnap) {
        f = 0;
    } else if (std::fabs(1 - f) < kSnap) {
        // A position of -0.0004 floors to index -1 with fraction 0.9996 and becomes node 0, so
        // rounding at the tile's edge does not lose the point.
        if (index < kLast) {
            f = 0;
            ++index;
        } else {
            f = 1;
        }
    }
}

}  // namespace

Srtm3Read::Srtm3Read(int lat0, int lon0)
    : lat0_(lat0), lon0_(lon0), name_(SrtmTileName(lat0, lon0)) {}

void Srtm3Read::Open(const std::string& path) {
    try {
        file_.Open(path, kFileSize, false,
                   {"SRTM3 bad file size !", "SRTM3 invalid mapping size !"});
    } catch (const std::exception& e) {
        ReportAndPassOn(e);
    }
}

double Srtm3Read::Node(int i, int j, int* status) const {
    if (i < 0 || i > kLast || j < 0 || j > kLast) {
        *status |= 0x02;
        return 0;
    }
    if (!file_.mapped()) {
        *status |= 0x04;
        return 0;
    }
    // Rows start in the north: node (0, 0) is sample 1201 * 1200 = 1441200 of the file.
    const std::int16_t v = ReadBigEndian16(file_.data() + 2 * (i + kNodes * (kLast - j)));
    if (v == kSrtmVoid) {
        *status |= 0x01;
        return 0;
    }
    return v;
}

double Srtm3Read::Height(double lat, double lon, int* status) const {
    const double x = (lon - lon0_) / kSpacing;
    const double y = (lat - lat0_) / kSpacing;
    // Only keeps NaN and huge values from the integer conversion.
    if (!(x > -2 && x < kLast + 2.0) || !(y > -2 && y < kLast + 2.0)) {
        *status |= 0x02;
        return 0;
    }
    int i = static_cast<int>(std::floor(x));
    int j = static_cast<int>(std::floor(y));
    double fx = x - i;
    double fy = y - j;
    Snap(i, fx);
    Snap(j, fy);
    if (i < 0 || i > kLast || j < 0 || j > kLast) {
        *status |= 0x02;
        return 0;
    }
    // At fraction 0 the neighbour is not read, so one without weight, void or beyond the last
    // node, adds no status bit. A void that does take part counts as 0 with its full weight.
    auto row = [&](int r) {
        return fx != 0 ? (1 - fx) * Node(i, r, status) + fx * Node(i + 1, r, status)
                       : Node(i, r, status);
    };
    const double south = row(j);
    const double north = fy != 0 ? row(j + 1) : 0;
    return (1 - fy) * south + fy * north;
}

}  // namespace kvdgm
