// Terrain height at a point: pPunktHoehe.
#include <cmath>
#include <cstdint>

#include "gauss_mapping.h"
#include "little_endian.h"
#include "model_state.h"
#include "ostavdgm.h"

namespace {

enum HeightStatus {
    kOnNode = 0,
    kConstantTile = 1,
    kInterpolated = 2,
    kNoCorner = 3,
    kNodeWithoutValue = 4,
    kNoTile = 5,
    kNoModel = 6,
    kNotConvertible = 7,
};

constexpr double kNoCornerHeight = -11111.1;  // [m]
constexpr double kMismatchHeight = -11111.0;  // [m]
constexpr int16_t kNoData = 32767;

// Whether a coordinate [m] has centimetres that an int32 holds.
bool CentimetresFit(double metres) {
    const double cm = metres * 100.0;
    return std::isfinite(cm) && cm > -2147483649.0 && cm < 2147483648.0;
}

// Whole metres east or north of the tile's south-west corner.
int64_t MetresInTile(double v) {
    return static_cast<int64_t>(std::trunc(v - 1000.0 * std::floor(v / 1000.0)));
}

enum class Node { kValue, kNoValue, kHeaderMismatch };

// The node of a tile at a point [m]; *height gets its value in metres.
Node ReadNode(const DataFile& data, const TIndexRecord& tile, double x, double y, double* height) {
    const int64_t start = 2 * static_cast<int64_t>(tile.DataOffset);
    unsigned char header[16];
    if (!data.Read(start, sizeof header, header)) return Node::kNoValue;
    if (Int32At(header) != tile.Key || Int32At(header + 4) != tile.Spacing) {
        return Node::kHeaderMismatch;
    }
    // A spacing that forms no grid of nodes has no node to read.
    if (tile.Spacing <= 0 || tile.Spacing >= kConstantSpacing) return Node::kNoValue;
    const int64_t n = kConstantSpacing / tile.Spacing;
    const int64_t i = MetresInTile(x) * 100 / tile.Spacing;
    const int64_t j = MetresInTile(y) * 100 / tile.Spacing;
    if (i < 0 || j < 0 || i >= n || j >= n) return Node::kNoValue;
    unsigned char raw[2];
    if (!data.Read(start + 16 + 2 * (i * n + j), sizeof raw, raw)) return Node::kNoValue;
    const int16_t v = Int16At(raw);
    if (v == kNoData) return Node::kNoValue;
    *height = v / 10.0;
    return Node::kValue;
}

int64_t FloorDiv(int64_t a, int64_t d) {
    const int64_t q = a / d;
    return (a % d != 0 && (a < 0) != (d < 0)) ? q - 1 : q;
}

// Inverse-distance mean of the up to four nodes around a point [m] with the
// given spacing [cm]; each corner is looked up in the tile that holds it.
int Interpolate(const ModelState& m, double e, double n, int32_t spacing, double* height) {
    const int64_t d = spacing;
    const int64_t x0 = FloorDiv(static_cast<int64_t>(std::trunc(e * 100.0)), d) * d;
    const int64_t y0 = FloorDiv(static_cast<int64_t>(std::trunc(n * 100.0)), d) * d;
    const double px = (e - x0 * 0.01) * 100.0;
    const double py = (n - y0 * 0.01) * 100.0;
    // South-west, north-west, north-east, south-east, as offsets [cm].
    const int64_t offsets[4][2] = {{0, 0}, {0, d}, {d, d}, {d, 0}};
    double weights = 0.0, sum = 0.0;
    // The corners mostly lie in one tile: its search is made once.
    int64_t lastKey = 0;
    const TIndexRecord* tile = nullptr;
    for (int corner = 0; corner < 4; ++corner) {
        const int64_t* o = offsets[corner];
        const double cx = (x0 + o[0]) * 0.01;
        const double cy = (y0 + o[1]) * 0.01;
        const int64_t key = TileKey(cx, cy);
        if (corner == 0 || key != lastKey) tile = FindTile(m, key);
        lastKey = key;
        double h = 0.0;
        if (!tile || ReadNode(m.data, *tile, cx, cy, &h) != Node::kValue) continue;
        const double dist = std::hypot(px - o[0], py - o[1]);
        const double r = std::fmax(0.1, dist);
        const double w = 1.0 / (r * r * r);
        weights += w;
        sum += w * h;
    }
    if (weights == 0.0) {
        *height = kNoCornerHeight;
        return kNoCorner;
    }
    *height = sum / weights;
    return kInterpolated;
}

int PointHeight(double easting, double northing, double* height) {
    const ModelState& m = Model();
    if (!m.loaded) return kNoModel;
    if (!CentimetresFit(easting) || !CentimetresFit(northing)) return kNotConvertible;
    // Tiles are keyed in the zone whose central meridian is nearest the point.
    double e = 0.0, n = 0.0;
    int converted = 0;
    ConvertGauss(easting, northing, &e, &n, 1, kAutomaticZone, 1, 0, nullptr, &converted);
    if (converted != 0 || !CentimetresFit(e) || !CentimetresFit(n)) return kNotConvertible;

    const TIndexRecord* tile = FindTile(m, TileKey(e, n));
    if (!tile) return kNoTile;
    if (tile->Spacing == kConstantSpacing) {
        *height = tile->ConstHeight;
        return kConstantTile;
    }
    if (!m.dataOpen) return kNoModel;
    if (tile->Spacing <= 0 || tile->Spacing > kConstantSpacing) return kNodeWithoutValue;

    // The node test counts whole metres, so 120.9 m is node 12 at 10 m spacing.
    const bool onNode =
        MetresInTile(e) * 100 % tile->Spacing == 0 && MetresInTile(n) * 100 % tile->Spacing == 0;
    if (!onNode) return Interpolate(m, e, n, tile->Spacing, height);
    double h = 0.0;
    switch (ReadNode(m.data, *tile, e, n, &h)) {
        case Node::kValue:
            *height = h;
            return kOnNode;
        case Node::kHeaderMismatch:
            *height = kMismatchHeight;
            return kNodeWithoutValue;
        case Node::kNoValue:
            break;
    }
    return kNodeWithoutValue;
}

}  // namespace

extern "C" OSTAVDGM_API void pPunktHoehe(double easting, double northing, double* height,
                                         int* status) {
    if (!height || !status) return;
    *status = PointHeight(easting, northing, height);
}
