// Projection records and conversions for the projection tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "datumcalc.h"
#include "test_systems.h"

namespace projection_testing {

using testing_systems::EllipsoidCase;

inline constexpr EllipsoidCase kClarke1866{"Clarke 1866", 6378206.4, 294.9786982};
inline constexpr EllipsoidCase kEverest1967{"Everest 1830 (1967)", 6377298.556, 300.8017};
inline constexpr EllipsoidCase kInternational{"International 1924", 6378388.0, 297.0};

inline constexpr double kDeg = 3.141592653589793 / 180.0;
inline constexpr double kUsFoot = 1200.0 / 3937.0;

// Degrees of a sexagesimal angle; the sign is the caller's.
inline constexpr double dms(double d, double m, double s) {
    return d + m / 60.0 + s / 3600.0;
}

inline LUSK_SYS_DTM projection_system(const EllipsoidCase& e, int id) {
    LUSK_SYS_DTM sys = testing_systems::make_system(e);
    sys.pjc.pjc_id = id;
    return sys;
}

// A geographic point in degrees.
inline DB_koord geographic(double lat, double lon, double h = 0.0) {
    return DB_koord{lat * kDeg, lon * kDeg, h, 0, 0, 0, 0, 0, 0};
}

struct Converted {
    int rc;
    DB_koord out;
    double jac[9];
};

inline Converted project(LUSK_SYS_DTM& sys, const DB_koord& in) {
    Converted c{0, {}, {}};
    c.rc = tr_BLh2HRh(&in, &sys, &c.out, c.jac);
    return c;
}

inline Converted unproject(LUSK_SYS_DTM& sys, const DB_koord& in) {
    Converted c{0, {}, {}};
    c.rc = tr_HRh2BLh(&in, &sys, &c.out, c.jac);
    return c;
}

// Distance in metres between two geographic points (radians) on an
// ellipsoid of semi-major axis a, good for small differences.
inline double geographic_distance(const DB_koord& p, const DB_koord& q, double a = 6378137.0) {
    const double dn = (p.x - q.x) * a, de = (p.y - q.y) * a * std::cos(p.x);
    return std::hypot(dn, de);
}

// The same for latitudes and longitudes (radians) given apart; longitudes a
// whole turn apart are the same.
inline double geographic_distance(double B1, double L1, double B2, double L2, double a) {
    return std::hypot(B1 - B2, std::remainder(L1 - L2, 2.0 * M_PI) * std::cos(B1)) * a;
}

// The largest deviation seen by a test, printed when it ends.
class WorstDeviation {
  public:
    explicit WorstDeviation(std::string what, const char* unit = "m")
        : what_(std::move(what)), unit_(unit) {}
    ~WorstDeviation() {
        std::printf("largest deviation, %s: %.3g %s\n", what_.c_str(), worst_, unit_);
    }
    void add(double d) {
        if (!(d <= worst_)) worst_ = d;
    }
    double worst() const { return worst_; }

  private:
    std::string what_;
    const char* unit_;
    double worst_ = 0.0;
};

}  // namespace projection_testing
