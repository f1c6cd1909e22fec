/*
 * Carries a point between two datums by way of geocentric coordinates, with each step overwriting
 * the same DB_koord. The shift parameters come from the target record in both directions; the
 * source record serves just the conversion between geographic and geocentric on its own side.
 */
#include "datum_change.h"

#include <stdexcept>
#include <string>

namespace kvdgm {

void RunStep(DatumcalcStep step, const char* name, DB_koord& point, LUSK_SYS_DTM* system) {
    if (int rc = step(&point, system, &point, nullptr))
        throw std::runtime_error(std::string(name) + ", ret = " + std::to_string(rc));
}

DB_koord DatumChange::ToTarget(double lat, double lon, double h) const {
    DB_koord p{};
    p.x = lat;
    p.y = lon;
    p.z = h;
    RunStep(_cdecl_tr_BLh2XYZ, "tr_BLh2XYZ", p, source_record());
    RunStep(_cdecl_tr_ECF2XYZ, "tr_ECF2XYZ", p, target_record());
    RunStep(_cdecl_tr_XYZ2BLh, "tr_XYZ2BLh", p, target_record());
    return p;
}

DB_koord DatumChange::ToSource(const DB_koord& target_geographic) const {
    DB_koord p = target_geographic;
    RunStep(_cdecl_tr_BLh2XYZ, "tr_BLh2XYZ", p, target_record());
    RunStep(_cdecl_tr_XYZ2ECF, "tr_XYZ2ECF", p, target_record());
    RunStep(_cdecl_tr_XYZ2BLh, "tr_XYZ2BLh", p, source_record());
    return p;
}

}  // namespace kvdgm
