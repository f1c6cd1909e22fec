/*
 * Turns degrees into grid coordinates and back by chaining a DatumChange with, for DatumcalcProj,
 * a projection step of the datum library. Forward changes the datum first and projects afterwards;
 * Inverse undoes this in reverse order. The library works in radians with latitude or northing
 * first, while a grid koord has easting or longitude in x, so the axes are swapped at the grid
 * side.
 */
#include "datumcalc_proj.h"

#include <stdexcept>

#include "dgm_datumcalc_params.h"

namespace kvdgm {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kWgs84 = 0;
constexpr int kGaussKrueger = 0;
constexpr int kUtm = 2;
// The library's id, not the kind passed to Build: kind 2 happens to map to id 2, whereas kind 1
// maps to id 3.
constexpr int kUtmProjectionId = 2;
constexpr int kGrs80 = 2;

// Set 0 is all zeros, so the source side adds no shift. Its Gauss-Krueger kind just completes the
// record, as no projection step runs with the source.
DatumChange FromWgs84(int set, int ellipsoid, int kind) {
    return DatumChange(DgmDatumcalcParams::Build(0, kWgs84, kGaussKrueger),
                       DgmDatumcalcParams::Build(set, ellipsoid, kind));
}

}  // namespace

DatumcalcProj::DatumcalcProj(int set, int ellipsoid, int kind)
    : change_(FromWgs84(set, ellipsoid, kind)) {}

void DatumcalcProj::SetParamsUTM(int zone) {
    LUSK_SYS_DTM& target = change_.target();
    if (target.pjc.pjc_id != kUtmProjectionId)
        throw std::range_error("SetParamsUTM() called inappropriately");
    if (zone < 0 || zone > 60) throw std::range_error("UtmProj zone parameter out of range");
    target.pjc.pjc_strip = zone;
    target.pjc.force_strip = zone > 0 ? 1 : 0;
    // The derived values must follow the new strip. Zone 32 gives strip 32, forced; zone 0 gives
    // strip 0, unforced.
    DgmDatumcalcParams::Fill(target);
}

koord<double> DatumcalcProj::Forward(const koord<double>& g) const {
    DB_koord p = change_.ToTarget(g.x / kDegreesPerRadian, g.y / kDegreesPerRadian, g.h);
    RunStep(_cdecl_tr_BLh2HRh, "tr_BLh2HRh", p, change_.target_record());
    return {p.y, p.x, p.z};
}

koord<double> DatumcalcProj::Inverse(const koord<double>& grid) const {
    DB_koord p{};
    p.x = grid.y;  // the datum library takes the northing first
    p.y = grid.x;
    p.z = grid.h;
    RunStep(_cdecl_tr_HRh2BLh, "tr_HRh2BLh", p, change_.target_record());
    const DB_koord s = change_.ToSource(p);
    return {s.x * kDegreesPerRadian, s.y * kDegreesPerRadian, s.z};
}

UtmProj::UtmProj(int set, int zone) : DatumcalcProj(set, kGrs80, kUtm) {
    SetParamsUTM(zone);
}

DatumcalcProjBLh::DatumcalcProjBLh(int set, int ellipsoid)
    : change_(FromWgs84(set, ellipsoid, kGaussKrueger)) {}

koord<double> DatumcalcProjBLh::Forward(const koord<double>& g) const {
    const DB_koord p = change_.ToTarget(g.x / kDegreesPerRadian, g.y / kDegreesPerRadian, g.h);
    return {p.y * kDegreesPerRadian, p.x * kDegreesPerRadian, p.z};
}

koord<double> DatumcalcProjBLh::Inverse(const koord<double>& grid) const {
    DB_koord p{};
    p.x = grid.y / kDegreesPerRadian;
    p.y = grid.x / kDegreesPerRadian;
    p.z = grid.h;
    const DB_koord s = change_.ToSource(p);
    return {s.x * kDegreesPerRadian, s.y * kDegreesPerRadian, s.z};
}

}  // namespace kvdgm
