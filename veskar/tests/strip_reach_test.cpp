// How far from its central meridian the Gauss-Krueger and UTM series of the
// datum library carry a point: their departure from GeographicLib's exact
// transverse Mercator over the German latitudes, forward and inverse. The
// test prints the longitude difference at which each first departs by more
// than 1 mm and checks that the reach the service library allows stays
// inside both, and inside the strip's million of eastings.
#include "strip_reach.h"

#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercatorExact.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "trafokern/lusk_sys_dtm.h"

namespace {

constexpr double kDeg = M_PI / 180;
constexpr double kTolerance = 0.001;          // metres
constexpr double kCentralMeridian = 9;        // degrees: GK strip 3, UTM zone 32
constexpr double kHalfStrip = 500000;         // metres: the easting's room on each side
constexpr double kSouth = 47, kNorth = 55.5;  // degrees

struct Series {
    const char* name;
    const char* ellipsoid;
    const char* projection;
    int strip;
    double a, inverseFlattening, k0;
};

const Series kSeries[] = {
    {"Gauss-Krueger, Bessel", "BESSEL", "GK", 3, 6377397.155, 299.1528128, 1.0},
    {"UTM, GRS80", "GRS80", "UTM", 32, 6378137.0, 298.257222101, 0.9996},
};

// At one longitude difference from the central meridian, east and west,
// over the German latitudes: the worst departures (metres) and the widest
// easting from the meridian.
struct Departure {
    double forward = 0, inverse = 0, easting = 0;
};

class SeriesProbe {
  public:
    explicit SeriesProbe(const Series& s)
        : m_series(s), m_exact(s.a, 1 / s.inverseFlattening, s.k0), m_system(s.ellipsoid) {
        m_system.SetProjParams(s.projection, s.strip, 1);
    }

    Departure At(double dLon) {
        Departure worst;
        for (double lat = kSouth; lat <= kNorth + 1e-9; lat += 0.25)
            for (double sign : {-1.0, 1.0}) {
                const double lon = kCentralMeridian + sign * dLon;
                double x = 0, y = 0;  // exact easting from the meridian, northing
                m_exact.Forward(kCentralMeridian, lat, lon, x, y);
                worst.easting = std::max(worst.easting, std::fabs(x));
                worst.forward = std::max(worst.forward, ForwardDeparture(lat, lon, x, y));
                // An easting beyond the strip's million names another strip.
                if (std::fabs(x) < kHalfStrip)
                    worst.inverse = std::max(worst.inverse, InverseDeparture(x, y));
            }
        return worst;
    }

  private:
    double ForwardDeparture(double lat, double lon, double x, double y) {
        const DB_koord in{lat * kDeg, lon * kDeg, 0, 0, 0, 0, 0, 0, 0};
        DB_koord out{};
        tr_BLh2HRh(&in, m_system, &out, nullptr);
        return std::hypot(out.x - y, out.y - Prefix() - x);
    }

    // The series' geographic result carried back exactly, in plane metres.
    double InverseDeparture(double x, double y) {
        const DB_koord in{y, x + Prefix(), 0, 0, 0, 0, 0, 0, 0};
        DB_koord out{};
        tr_HRh2BLh(&in, m_system, &out, nullptr);
        double xb = 0, yb = 0;
        m_exact.Forward(kCentralMeridian, out.x / kDeg, out.y / kDeg, xb, yb);
        return std::hypot(xb - x, yb - y);
    }

    double Prefix() const { return m_series.strip * 1000000.0 + kHalfStrip; }

    const Series& m_series;
    GeographicLib::TransverseMercatorExact m_exact;
    CXLuskSysDtm m_system;
};

// The first longitude difference (degrees, in steps of 0.01 up to 10) at
// which `beyond` holds for the departure.
template <class Beyond>
double First(SeriesProbe& probe, Beyond beyond) {
    for (int step = 0; step <= 1000; ++step)
        if (beyond(probe.At(step * 0.01))) return step * 0.01;
    return 10;
}

TEST(StripReach, SeriesHoldToAMillimetreWithinTheReach) {
    const double reach = veskar::kStripReach / kDeg;
    for (const Series& s : kSeries) {
        SCOPED_TRACE(s.name);
        SeriesProbe probe(s);
        const double forward =
            First(probe, [](const Departure& d) { return d.forward > kTolerance; });
        const double inverse =
            First(probe, [](const Departure& d) { return d.inverse > kTolerance; });
        const double easting =
            First(probe, [](const Departure& d) { return d.easting >= kHalfStrip; });
        const Departure atReach = probe.At(reach);
        std::printf(
            "%s, %g to %g N: beyond 1 mm from %.2f deg (forward), %.2f deg (inverse); "
            "easting leaves its strip from %.2f deg; at the reach of %.2f deg: "
            "%.3f mm forward, %.3f mm inverse, easting %.0f m\n",
            s.name, kSouth, kNorth, forward, inverse, easting, reach, atReach.forward * 1000,
            atReach.inverse * 1000, atReach.easting);
        EXPECT_LT(reach, std::min({forward, inverse, easting}));
        EXPECT_LE(atReach.forward, kTolerance);
        EXPECT_LE(atReach.inverse, kTolerance);
        EXPECT_LT(atReach.easting, kHalfStrip);
    }
}

}  // namespace
