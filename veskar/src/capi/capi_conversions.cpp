// Conversions between geographic, cartesian and projected coordinates in one
// process-wide reference system, or in a temporary one of a given ellipsoid.
#include <cstdio>

#include "capi_guard.h"
#include "strip_reach.h"
#include "trafokern/kv_koord.h"
#include "trafokern/lusk_sys_dtm.h"
#include "veskar/veskar_capi.h"

namespace veskar_capi {
namespace {

// Built on the first call, which the language makes safe between threads, and kept until the
// process ends. The reference leads to the one object that VeskarInitSystem assigns and the Ex
// conversions read.
CXLuskSysDtm& ProcessSystem() {
    static CXLuskSysDtm system;
    return system;
}
// Turned on after the first complete assignment and not reset here. A later VeskarInitSystem that
// fails therefore leaves it true, and conversions go on with the earlier system.
bool processSystemSet = false;

// A system of the given names and projection values (degrees and metres,
// stored as given); 0, 21 unknown ellipsoid, 20 unknown projection.
int BuildSystem(CXLuskSysDtm& system, const char* ellipsoid, const char* projection, int strip,
                int forceStrip, double lat0, double lon0, double falseEasting, double falseNorthing,
                double scale) {
    // The null test comes first, so the name is turned into a wxString only when there is one.
    // Both cases give 21 as a plain return, unlike the projection, whose failure is thrown.
    if (ellipsoid == nullptr || system.SetEllipsoid(wxString::FromUTF8(ellipsoid)) != 0) {
        std::fputs("Invalid ellipsoid name\n", stderr);
        return 21;
    }
    try {
        // Thrown inside the try so that a null name takes the same road as an unknown one: the
        // text is logged here and the caller sees 20, not 201.
        if (projection == nullptr) throw new CXKvException("No projection name.", 201);
        system.SetProjParams(wxString::FromUTF8(projection), strip, forceStrip);
    } catch (CXKvException* e) {
        LogError("exception " + e->GetErrorText());
        // These exceptions are thrown as pointers, so the handler owns the object and must delete
        // it before the replacement is thrown.
        delete e;
        throw new CXKvException("No valid proj with this name found.", 20);
    }
    // Written after SetProjParams, so the caller's values stand whatever that call put into these
    // fields.
    DB_pjc& pjc = system.m_sys.pjc;
    pjc.lat0 = lat0;
    pjc.lon0 = lon0;
    pjc.false_easting = falseEasting;
    pjc.false_northing = falseNorthing;
    pjc.pjc_scale = scale;
    return 0;
}

// The conversion of a temporary UTM system on the named ellipsoid.
int ConvertWithEllipsoid(const DB_koord* in, DB_koord* out, const char* ellipsoid,
                         const char* failureLine,
                         int (*convert)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*)) {
    return Guarded("Exception %s", "Unresolved exception", [&] {
        if (in == nullptr || out == nullptr) return kUnforeseen;
        CXLuskSysDtm system;
        // The inner guard turns the thrown 20 into a return value. With the outer guard alone, an
        // unknown projection would skip failureLine, which the caller's own entry point names.
        const int result = Guarded("Exception %s", "Unresolved exception", [&] {
            // The zeros become origin, false offsets and scale, so a converter passed to this
            // function must not depend on them. The system is there to carry the ellipsoid.
            return BuildSystem(system, ellipsoid, "UTM", 32, 0, 0, 0, 0, 0, 0);
        });
        if (result != 0) {
            std::fputs(failureLine, stderr);
            return result;
        }
        convert(in, system.GetSys(), out, nullptr);
        return 0;
    });
}

// A conversion in the process-wide system, giving its own result; 22 before
// VeskarInitSystem.
template <class Convert>
int ConvertInProcessSystem(const DB_koord* in, DB_koord* out, const char* notSetLine,
                           Convert&& convert) {
    return Guarded("Exception %s", "Unresolved exception", [&] {
        // Missing pointers are answered before the state of the system: a null in gives -99 even
        // when VeskarInitSystem was never called.
        if (in == nullptr || out == nullptr) return kUnforeseen;
        if (!processSystemSet) {
            std::fputs(notSetLine, stderr);
            return 22;
        }
        return convert(ProcessSystem().GetSys());
    });
}

}  // namespace
}  // namespace veskar_capi

using veskar_capi::ConvertInProcessSystem;
using veskar_capi::ConvertWithEllipsoid;

extern "C" {

int VeskarInitSystem(const char* ellipsoid, const char* projection, int strip, int forceStrip,
                     double lat0, double lon0, double falseEasting, double falseNorthing,
                     double scale) {
    return veskar_capi::Guarded("Exception %s", "Unresolved exception", [&] {
        // Built aside, so that a failure keeps the previous system.
        CXLuskSysDtm system;
        const int result =
            veskar_capi::BuildSystem(system, ellipsoid, projection, strip, forceStrip, lat0, lon0,
                                     falseEasting, falseNorthing, scale);
        // An unknown ellipsoid comes back here as 21, while an unknown projection leaves by the
        // throw and the guard makes it 20. Both ways skip the assignment below.
        if (result != 0) return result;
        veskar_capi::ProcessSystem() = system;
        veskar_capi::processSystemSet = true;
        return 0;
    });
}

// Builds a new system for each call, so it needs no VeskarInitSystem and leaves the process-wide
// system alone.
int VeskarStructllh2xyz(const DB_koord* in, DB_koord* out, const char* ellipsoid) {
    return ConvertWithEllipsoid(
        in, out, ellipsoid, "VeskarStructllh2xyz error while initializing system\n", tr_BLh2XYZ);
}

int VeskarStructxyz2llh(const DB_koord* in, DB_koord* out, const char* ellipsoid) {
    return ConvertWithEllipsoid(
        in, out, ellipsoid, "VeskarStructxyz2llh error while initializing system\n", tr_XYZ2BLh);
}

int VeskarStructllh2xyzEx(const DB_koord* in, DB_koord* out) {
    return ConvertInProcessSystem(in, out, "VeskarStructllh2xyz error while initializing system\n",
                                  [&](LUSK_SYS_DTM* sys) {
                                      tr_BLh2XYZ(in, sys, out, nullptr);
                                      return 0;
                                  });
}

int VeskarStructxyz2llhEx(const DB_koord* in, DB_koord* out) {
    return ConvertInProcessSystem(
        in, out, "VeskarStructxyz2llhEx error while initializing system\n", [&](LUSK_SYS_DTM* sys) {
            tr_XYZ2BLh(in, sys, out, nullptr);
            return 0;
        });
}

// A forced strip or zone carries only the points within its reach; out is
// cleared for the others.
int VeskarStructllh2RHhEx(const DB_koord* in, DB_koord* out) {
    return ConvertInProcessSystem(
        in, out, "VeskarStructllh2RHhEx system is not initialized\n", [&](LUSK_SYS_DTM* sys) {
            // y of a geographic point is its longitude. With UTM zone 32 forced (central meridian
            // 9 degrees), longitude 15 is 6 degrees away and passes, while 16 is 7 away and is
            // refused. Without force_strip no check is made.
            if (sys->pjc.force_strip &&
                !veskar::WithinStripReach(*sys, sys->pjc.pjc_strip, in->y)) {
                *out = DB_koord{};
                return veskar::kBeyondStripReach;
            }
            tr_BLh2HRh(in, sys, out, nullptr);
            // The kernel gives the northing first; the C interface hands out the easting in x, so
            // the pair is exchanged in place.
            CXKvKoord::xy2yx(out);
            return 0;
        });
}

// Likewise for the strip or zone the easting names.
int VeskarStructRHh2llhEx(const DB_koord* in, DB_koord* out) {
    return ConvertInProcessSystem(
        in, out, "VeskarStructRHh2llhEx system is not initialized\n", [&](LUSK_SYS_DTM* sys) {
            // The exchange works in place and in is const, hence the copy. As in is not read after
            // this, it may be the same record as out.
            DB_koord swapped = *in;
            CXKvKoord::xy2yx(&swapped);
            tr_HRh2BLh(&swapped, sys, out, nullptr);
            // The longitude is known only after the conversion, so the check follows it and a
            // refused point has its result wiped. Easting 3500000 names Gauss-Krueger strip 3 with
            // central meridian 9 degrees, so the longitude found must lie within 6.5 degrees of 9.
            // Unlike the forward direction, this does not depend on force_strip.
            if (veskar::WithinStripReach(*sys, veskar::StripOfEasting(swapped.y), out->y)) return 0;
            *out = DB_koord{};
            return veskar::kBeyondStripReach;
        });
}

}  // extern "C"
