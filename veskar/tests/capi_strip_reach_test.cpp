// Strips and zones through the C interface: a forced output strip or zone,
// or the one an input easting names, carries a point only within the reach
// of the projection series (6.5 degrees of longitude); beyond it the point
// is refused with the range code and nothing is written.
#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <cstring>

#include "capi_scenario.h"
#include "trafokern/kv_koord.h"

namespace {

using capi_test::CapiScenario;
using capi_test::kDeg;
using capi_test::Record;

constexpr double kLat = 52.4;  // degrees, near Hannover
constexpr double kHeight = 100;

// What the point is given as: geographic ETRS89, or projected with the strip
// or zone number in the easting's millions.
enum class Input { Geographic, Gk, Utm };

struct Case {
    const char* what;
    const char* mode;
    int type;
    int strip;  // forced on the output; 0 automatic
    Input input;
    int inputNumber;  // the input easting's strip or zone
    double lon;       // degrees, of the point
    int code;
};

// The point at kLat, lon as the input of the case asks.
DB_koord InputRecord(const Case& c) {
    if (c.input == Input::Geographic) return Record(kLat * kDeg, c.lon * kDeg, kHeight);
    const bool gk = c.input == Input::Gk;
    const GeographicLib::TransverseMercator tm(
        gk ? 6377397.155 : 6378137.0, gk ? 1 / 299.1528128 : 1 / 298.257222101, gk ? 1.0 : 0.9996);
    const double lon0 = gk ? 3.0 * c.inputNumber : (c.inputNumber - 30) * 6.0 - 3;
    double x = 0, y = 0;
    tm.Forward(lon0, kLat, c.lon, x, y);
    return Record(c.inputNumber * 1e6 + 5e5 + x, y, kHeight);
}

// What a refused point leaves in out: the record of a default coordinate.
bool Untransformed(const DB_koord& r) {
    const DB_koord empty = CXKvKoord().get_koord();
    return std::memcmp(&r, &empty, sizeof r) == 0;
}

TEST_F(CapiScenario, StripReach) {
    StartPlainHandle();
    // The datum and the patch move a point by far less than the 0.05 degrees
    // that separate each pair of rows from the reach.
    const Case cases[] = {
        // ETRS89 to Gauss-Krueger with a forced strip.
        {"own strip", "ETLS", 0, 3, Input::Geographic, 0, 9.7, 0},
        {"strip chosen", "ETLS", 0, 0, Input::Geographic, 0, 9.7, 0},
        {"next strip east", "ETLS", 0, 4, Input::Geographic, 0, 9.7, 0},
        {"next strip west", "ETLS", 0, 2, Input::Geographic, 0, 9.7, 0},
        {"strip 1 inside the reach", "ETLS", 0, 1, Input::Geographic, 0, 9.45, 0},
        {"strip 1 beyond the reach", "ETLS", 0, 1, Input::Geographic, 0, 9.55, 105},
        {"strip 5 inside the reach", "ETLS", 0, 5, Input::Geographic, 0, 8.55, 0},
        {"strip 5 beyond the reach", "ETLS", 0, 5, Input::Geographic, 0, 8.45, 105},
        {"strip 33, at 99 E", "ETLS", 0, 33, Input::Geographic, 0, 9.7, 105},
        // Gauss-Krueger to ETRS89/UTM with a forced zone.
        {"own zone", "LSET", 2, 32, Input::Gk, 3, 9.7, 0},
        {"next zone east", "LSET", 2, 33, Input::Gk, 3, 9.7, 0},
        {"zone 31 inside the reach", "LSET", 2, 31, Input::Gk, 3, 9.45, 0},
        {"zone 31 beyond the reach", "LSET", 2, 31, Input::Gk, 3, 9.55, 105},
        {"zone 3, at 165 W", "LSET", 2, 3, Input::Gk, 3, 9.7, 105},
        // The strip or zone an input easting names.
        {"UTM zone 31 in, inside the reach", "ETLS", 2, 0, Input::Utm, 31, 9.45, 0},
        {"UTM zone 31 in, beyond the reach", "ETLS", 2, 0, Input::Utm, 31, 9.55, 105},
        {"UTM zone 33 in, inside the reach", "ETLS", 2, 0, Input::Utm, 33, 8.55, 0},
        {"UTM zone 33 in, beyond the reach", "ETLS", 2, 0, Input::Utm, 33, 8.45, 105},
        {"GK strip 1 in, inside the reach", "LSET", 0, 0, Input::Gk, 1, 9.45, 0},
        {"GK strip 1 in, beyond the reach", "LSET", 0, 0, Input::Gk, 1, 9.55, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(lib->VeskarStructInit(handle, "NISA7P_P53", c.mode, c.type, 0, 0.0, 0, c.strip),
                  0);
        const DB_koord in = InputRecord(c);
        DB_koord out;
        std::memset(&out, 0x7f, sizeof out);
        ASSERT_EQ(lib->VeskarStructEx2(handle, &in, &out), c.code);
        if (c.code != 0) {
            EXPECT_TRUE(Untransformed(out));
            continue;
        }
        EXPECT_NEAR(out.z, c.mode[0] == 'E' ? 56 : 144, 2);
        // A forced strip or zone is the one the easting carries.
        if (c.strip != 0) {
            EXPECT_EQ(std::trunc(out.x / 1e6), c.strip);
        }
    }
}

}  // namespace
