#include <climits>
#include <cstdio>
#include <cstdlib>

#include "module_projections.h"
#include "modules.h"

namespace datumcalc {

namespace {

constexpr int kEarthFixedStatus = 384;
constexpr int kBadStatus = 65291;
constexpr int kModuleMissing = 65292;
constexpr int kFunctionMissing = 65293;

// The decimal number at the start of the name, as atoi reads it, but
// saturated instead of overflowing.
int status_of(const ProjectionName& name) {
    const long v = std::strtol(name.text, nullptr, 10);
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

int module_code(int rc) {
    if (rc == -3 || rc == -4) {
        const int code = rc == -3 ? kModuleMissing : kFunctionMissing;
        std::printf("datumcalc: %s\n", datumcalc_strerror(code));
        return code;
    }
    return rc;
}

}  // namespace

int berlin_BLh2HRh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out) {
    const ProjectionName name = projection_name(sys.pjc);
    const int status = status_of(name);
    if (status == 0) {
        std::printf("Datumcalc: Zielsystem \"%s\" im Berliner Modell nicht moeglich\n", name.text);
        return kBadStatus;
    }
    DB_koord xyz{};
    tr_BLh2XYZ(&in, &sys, &xyz, nullptr);
    if (int rc = tr_XYZ2ECF(&xyz, &sys, &xyz, nullptr)) return rc;
    const double c[3] = {xyz.x, xyz.y, xyz.z};
    return module_code(run_berlin_module(c, kEarthFixedStatus, status, &out));
}

int berlin_HRh2BLh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out) {
    const ProjectionName name = projection_name(sys.pjc);
    const int status = status_of(name);
    if (status == 0) {
        std::printf("Datumcalc: Quellsystem \"%s\" im Berliner Modell nicht moeglich\n", name.text);
        return kBadStatus;
    }
    const double c[3] = {in.x, in.y, in.z};
    if (int rc = module_code(run_berlin_module(c, status, kEarthFixedStatus, &out))) return rc;
    if (int rc = tr_ECF2XYZ(&out, &sys, &out, nullptr)) return rc;
    return tr_XYZ2BLh(&out, &sys, &out, nullptr);
}

}  // namespace datumcalc
