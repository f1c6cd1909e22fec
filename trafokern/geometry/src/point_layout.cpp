#include "point_layout.h"

#include <cmath>
#include <cstring>

#include "trafokern/init_db_koord.h"
#include "trafokern/kv_point.h"

namespace trafokern {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsDecimalNumber(std::string_view token) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < token.size() && IsDigit(token[i])) ++i;
        return i != start;
    };
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    bool mantissa = digits();
    if (i < token.size() && token[i] == '.') {
        ++i;
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == token.size();
}

namespace {

enum class Layout { kNone, kPlane3D, kDms3D, kPlane2D, kDms2D };

// Height of the two-dimensional lines read in the three-dimensional mode.
constexpr double kNoHeight = -1e9;

// A DMS triple as the writer writes it: the sign, if any, on the first
// component that is not 0, the rest positive and below 60.
bool IsDmsTriple(double d, double m, double s, double maxDegrees) {
    if (!(std::fabs(d) <= maxDegrees && std::fabs(m) <= 60 && std::fabs(s) <= 60)) return false;
    const bool degreesZero = d == 0 && !std::signbit(d);
    if (std::signbit(m) && !degreesZero) return false;
    return !std::signbit(s) || (degreesZero && m == 0 && !std::signbit(m));
}

// Latitude first, then longitude.
bool LooksLikeDms(const double* v) {
    return IsDmsTriple(v[0], v[1], v[2], 90) && IsDmsTriple(v[3], v[4], v[5], 180);
}

Layout Choose(int n, const double* v, bool twoD, bool allow2D) {
    if (twoD) {
        if (n == 3 || n == 5 || n == 6) return Layout::kPlane2D;
        if (n == 7 || n == 9 || n == 10) return Layout::kDms2D;
        return Layout::kNone;
    }
    if (n == 4) return Layout::kPlane3D;
    if (n == 8 || n == 11 || n == 14) return Layout::kDms3D;
    if (n == 7 || n == 10) {
        if (!LooksLikeDms(v)) return Layout::kPlane3D;
        return allow2D ? Layout::kDms2D : Layout::kNone;
    }
    if (allow2D && (n == 3 || n == 5 || n == 6)) return Layout::kPlane2D;
    if (allow2D && n == 9) return Layout::kDms2D;
    return Layout::kNone;
}

// Where the numbers after the position go, in line order, as indices into
// the nine values x, y, z, sx, sy, sz, rxy, rxz, ryz.
constexpr int kRest3D[] = {2, 3, 4, 5, 6, 7, 8};
constexpr int kRest2D[] = {3, 4, 6};

static_assert(sizeof(DB_koord) == 9 * sizeof(double));

}  // namespace

bool ApplyPointLayout(int tokens, const double* values, bool twoD, bool allow2D, PointValues& out) {
    const Layout layout = Choose(tokens, values, twoD, allow2D);
    if (layout == Layout::kNone) return false;
    const bool dms = layout == Layout::kDms3D || layout == Layout::kDms2D;
    const bool threeD = layout == Layout::kPlane3D || layout == Layout::kDms3D;

    // The record is packed: fill an array and copy it in one piece.
    DB_koord defaults;
    init_DB_koord(&defaults);
    double v[9];
    std::memcpy(v, &defaults, sizeof v);
    int used = 2;
    if (dms) {
        CXKvPoint::dms2rad(v[0], values[0], values[1], values[2]);
        CXKvPoint::dms2rad(v[1], values[3], values[4], values[5]);
        used = 6;
    } else {
        v[0] = values[0];
        v[1] = values[1];
    }
    if (!threeD) v[2] = twoD ? 0.0 : kNoHeight;
    const int rest = tokens - 1 - used;
    const int* slots = threeD ? kRest3D : kRest2D;
    for (int i = 0; i < rest; ++i) v[slots[i]] = values[used + i];
    std::memcpy(&out.koord, v, sizeof v);
    // Beyond the height of a 3D layout, every further value is an accuracy.
    out.stochastic = rest > (threeD ? 1 : 0);
    return true;
}

}  // namespace trafokern
