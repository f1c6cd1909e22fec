// Small builders of system records for the tests.
#pragma once

#include <cstring>

#include "datumcalc.h"

namespace testing_systems {

struct EllipsoidCase {
    const char* name;
    double a;     // metres
    double finv;  // 0: sphere
};

inline constexpr EllipsoidCase kBessel{"Bessel", 6377397.155, 299.1528128};
inline constexpr EllipsoidCase kGrs80{"GRS80", 6378137.0, 298.257222101};
inline constexpr EllipsoidCase kWgs84{"WGS84", 6378137.0, 298.257223564};
inline constexpr EllipsoidCase kSphere{"sphere", 6371000.0, 0.0};

// Copies text into a fixed-size member, NUL-padded; a text that fills the
// member completely is kept without a NUL, as records may hold it.
template <size_t N>
void set_text(char (&member)[N], const char* text) {
    std::memset(member, 0, N);
    std::memcpy(member, text, strnlen(text, N));
}

inline LUSK_SYS_DTM make_system(const EllipsoidCase& e) {
    LUSK_SYS_DTM sys;
    std::memset(&sys, 0, sizeof sys);
    sys.ell.a = e.a;
    sys.ell.finv = e.finv;
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

// A datum of realistic size: hundreds of metres, up to 3" and 10 ppm.
inline DB_dtm make_datum(int precise, const char* sequence) {
    DB_dtm d;
    std::memset(&d, 0, sizeof d);
    const double arcsec = 4.84813681109536e-06;
    d.tra[0] = -582.0;
    d.tra[1] = -105.0;
    d.tra[2] = -414.0;
    d.rot[0] = -1.04 * arcsec;
    d.rot[1] = -0.35 * arcsec;
    d.rot[2] = 3.0 * arcsec;
    d.scale = -8.3;
    d.precise = static_cast<signed char>(precise);
    set_text(d.sequence, sequence);
    return d;
}

inline DB_koord point(double x, double y, double z) {
    return DB_koord{x, y, z, 0, 0, 0, 0, 0, 0};
}

inline DB_koord with_sigmas(DB_koord p, double sx, double sy, double sz, double rxy, double rxz,
                            double ryz) {
    p.sx = sx;
    p.sy = sy;
    p.sz = sz;
    p.rxy = rxy;
    p.rxz = rxz;
    p.ryz = ryz;
    return p;
}

}  // namespace testing_systems
