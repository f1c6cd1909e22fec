// System records of each kind for the golden dumps and definition files.
#pragma once

#include <cstring>

#include "test_systems.h"

namespace record_fixtures {

using testing_systems::set_text;

// Builds the records that the golden files were made from, so a changed value here changes the
// expected texts. The small helpers each start from a zeroed record and fill one part; two
// functions at the end put the parts together into whole systems. Angles of datum and local
// rotations are given in arc seconds and multiplied by this factor to radians, while projection
// angles stay in degrees.
inline constexpr double kArcSecond = 1.0 / 206264.80624709636;

// Clears the whole object, padding and the tails of text members included, so T must be a type
// that may be set bytewise.
template <typename T>
T zeroed() {
    T record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// Takes the northing before the easting. The strip members and the area stay zero, and callers
// that need them set them afterwards.
inline DB_pjc projection(const char* key, const char* name, const char* type, int id, double lat0,
                         double lon0, double false_northing, double false_easting, double scale) {
    auto p = zeroed<DB_pjc>();
    set_text(p.key, key);
    set_text(p.name, name);
    set_text(p.pjctype, type);
    p.pjc_id = id;
    p.lat0 = lat0;
    p.lon0 = lon0;
    p.false_northing = false_northing;
    p.false_easting = false_easting;
    p.pjc_scale = scale;
    return p;
}

inline void set_area(DB_pjc& p, double min_lat, double max_lat, double min_lon, double max_lon) {
    p.min_lat = min_lat;
    p.max_lat = max_lat;
    p.min_lon = min_lon;
    p.max_lon = max_lon;
}

// Oblique-Mercator codes as stored: alpha = code1 * 5.5e-9 + 11.25 step,
// gamma - alpha = skew / 5.5e7 degrees.
inline void set_om_codes(DB_pjc& p, int code1, int step, int skew) {
    // With step 8 and skew 11000000 the second code is 352000008. Multiplying by 32 leaves the low
    // five bits to the step, which must therefore lie in 0 to 31; unlike a shift, it is also
    // defined for a negative skew.
    p.pjc_strip = code1;
    p.force_strip = skew * 32 + step;
}

inline DB_dtm seven_parameter_datum() {
    auto d = zeroed<DB_dtm>();
    set_text(d.key, "DHDN");
    set_text(d.name, "Potsdam datum, seven parameters");
    d.tra[0] = 582.0;
    d.tra[1] = 105.0;
    d.tra[2] = 414.0;
    d.rot[0] = 1.04 * kArcSecond;
    d.rot[1] = 0.35 * kArcSecond;
    d.rot[2] = -3.08 * kArcSecond;
    d.scale = 8.3;
    d.precise = 1;
    set_text(d.sequence, "XYZ");
    return d;
}

// Values for all three axes are set whatever the number of dimensions. Shear, types, parameters
// and sequence stay zero for the caller to add.
inline DB_loc local(const char* key, const char* name, int dimensions) {
    auto l = zeroed<DB_loc>();
    set_text(l.key, key);
    set_text(l.name, name);
    l.dimensions = dimensions;
    l.tra[0] = 100.5;
    l.tra[1] = -200.25;
    l.tra[2] = 12.125;
    l.rot[0] = 0.5 * kArcSecond;
    l.rot[1] = -0.25 * kArcSecond;
    l.rot[2] = 12.0 * kArcSecond;
    l.scale[0] = 1.5;
    l.scale[1] = -2.0;
    l.scale[2] = 0.75;
    return l;
}

// Bessel and Gauss-Krueger with a seven-parameter datum and a 3D local
// transformation. Several keys fill their member without a NUL.
inline LUSK_SYS_DTM gauss_krueger_system() {
    auto s = zeroed<LUSK_SYS_DTM>();
    s.modification_number = 7;
    set_text(s.sys_name.key, "DHDN_GK3");
    set_text(s.sys_name.name, "DHDN / Gauss-Krueger zone 3");
    set_text(s.sys_name.ellkey, "BESSEL");
    set_text(s.sys_name.pjckey, "GK3");
    set_text(s.sys_name.dtmkey, "DHDN");
    set_text(s.sys_name.lockey, "LOCAL_3D");
    s.dtm = seven_parameter_datum();
    set_text(s.ell.key, "BESSEL");
    set_text(s.ell.name, "Bessel 1841");
    s.ell.a = 6377397.155;
    s.ell.finv = 299.1528128;
    s.pjc = projection("GK3_FIXD", "Gauss-Krueger 3 degree strips", "GK??", 1, 0.0, 9.0, 0.0,
                       3500000.0, 1.0);
    // Strip 3 agrees with the values above: its meridian is 3 * 3 = 9 degrees and its false
    // easting 3 * 1000000 + 500000.
    s.pjc.pjc_strip = 3;
    s.pjc.force_strip = 1;
    set_area(s.pjc, 47.0, 55.0, 5.5, 15.5);
    s.loc = local("LOCAL_3D", "site grid", 3);
    s.loc.types = 0x7;
    s.loc.parameters = 0x3f;
    s.loc.shear[1] = 0.125;
    set_text(s.loc.sequence, "ZYX");
    // Comes last because it completes the record from the members set above.
    fill_LUSK_SYS_DTM(&s);
    return s;
}

// A datum changed by a module, on a sphere, in UTM with the zone chosen from
// the longitude, and no local transformation.
inline DB_sys module_datum_system() {
    auto s = zeroed<DB_sys>();
    set_text(s.dtm.key, "CHGD");
    set_text(s.dtm.name, "datum change by module");
    set_text(s.dtm.dtm_ident, "shiftmod:grid@de_2025");
    s.dtm.dtmtype = 1;
    s.dtm.dummy2 = 3;
    set_text(s.ell.key, "SPHERE");
    set_text(s.ell.name, "sphere of equal volume");
    // The inverse flattening is left at zero for the sphere.
    s.ell.a = 6371000.0;
    s.pjc = projection("UTM", "UTM (auto-strip)", "UT??", 2, 0.0, 0.0, 0.0, 0.0, 0.9996);
    set_text(s.loc.key, "NONE");
    return s;
}

}  // namespace record_fixtures
