/*
 * Builds the system records for the single-point natives. Both public functions start from the
 * same WGS84 and UTM values, and the Gauss-Krueger one overwrites ellipsoid and projection before
 * filled() has the derived values computed. That step must come last, since values derived earlier
 * would not follow the changes.
 */
#include "java_systems.h"

#include <cstddef>
#include <cstdio>

namespace datumcalc::java {

namespace {

constexpr int kBessel = 1;
constexpr int kLastStrip = 60;

// A text member keeps its closing NUL, however long the text.
template <size_t N>
void put_text(char (&member)[N], const char* text) {
    // The precision stops after N - 1 characters, which leaves room for the NUL: a member of 4
    // takes at most 3 characters.
    std::snprintf(member, N, "%.*s", static_cast<int>(N - 1), text);
}

// The default system before its derived values are filled in.
LUSK_SYS_DTM unfilled_default() {
    // Zeroes the members that are not set below, among them the strip and its force flag.
    LUSK_SYS_DTM sys{};
    put_text(sys.dtm.key, "WGS84");
    put_text(sys.dtm.name, "WGS84");
    put_text(sys.dtm.dtm_ident, " ");
    put_text(sys.dtm.sequence, "   ");
    put_text(sys.ell.key, "WGS84");
    put_text(sys.ell.name, "WGS84");
    sys.ell.a = 6378137.0;
    sys.ell.finv = 298.257223564;
    put_text(sys.pjc.key, "UTM");
    put_text(sys.pjc.name, "UTM (auto-strip)");
    put_text(sys.pjc.pjctype, "UT??");
    sys.pjc.pjc_id = 2;
    sys.pjc.pjc_scale = 0.9996;
    put_text(sys.loc.name, "none");
    put_text(sys.loc.sequence, "   ");
    return sys;
}

LUSK_SYS_DTM filled(LUSK_SYS_DTM sys) {
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

}  // namespace

LUSK_SYS_DTM default_system() {
    return filled(unfilled_default());
}

LUSK_SYS_DTM gauss_krueger_system(int ell, int strip) {
    LUSK_SYS_DTM sys = unfilled_default();
    // Only the ellipsoid changes; the datum entries stay WGS84.
    if (ell == kBessel) {
        put_text(sys.ell.key, "LUSK");
        put_text(sys.ell.name, "Bessel");
        sys.ell.a = 6377397.155;
        sys.ell.finv = 299.1528128;
    }
    put_text(sys.pjc.key, "LUSK");
    put_text(sys.pjc.name, "Gauss-Krueger (auto-strip)");
    put_text(sys.pjc.pjctype, "GK??");
    sys.pjc.pjc_id = 1;
    sys.pjc.pjc_scale = 1.0;
    const bool forced = strip >= 0 && strip <= kLastStrip;
    sys.pjc.pjc_strip = forced ? strip : 0;
    // Strip 0 when forced and a free choice both store 0 in pjc_strip, so this flag alone tells
    // them apart.
    sys.pjc.force_strip = forced ? 1 : 0;
    return filled(sys);
}

}  // namespace datumcalc::java
