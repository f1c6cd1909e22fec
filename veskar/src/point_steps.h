// The small steps every point pipeline is made of: carrying a point between
// systems in place, and sampling a correction raster with the failures
// counted into the pipeline's result.
#pragma once

#include "tr_veskar_state.h"
#include "trafokern/kv_koord.h"
#include "trafokern/lusk_sys_dtm.h"
#include "trafokern/raster.h"
#include "trafokern/raster_shared_cells.h"

namespace veskar {

constexpr double kRadToDeg = 57.29577951308232;

// Degree corrections into radians, multiplied first as the rasters expect.
inline double DegToRad(double degrees) {
    return degrees * 3.141592653589793 / 180;
}

inline void ToCartesian(CXKvKoord& p, CXLuskSysDtm* system) {
    p.tr_BLh2XYZ(system->GetSys());
}
inline void ToGeographic(CXKvKoord& p, CXLuskSysDtm* system) {
    p.tr_XYZ2BLh(system->GetSys());
}
// Applies the system's seven parameters to a cartesian point.
inline void Forward(CXKvKoord& p, CXLuskSysDtm* system) {
    p.tr_ECF2XYZ(system->GetSys());
}
// Undoes them.
inline void Inverse(CXKvKoord& p, CXLuskSysDtm* system) {
    p.tr_XYZ2ECF(system->GetSys());
}

// The position of p without its accuracy, for a leg that only finds where to
// sample or what height is gained.
inline CXKvKoord PositionOnly(const CXKvKoord& p) {
    CXKvKoord position(p);
    position.DropAccuracy();
    return position;
}

// Whether p has sigmas to carry.
inline bool CarriesAccuracy(const CXKvKoord& p) {
    return p.sx() != 0 || p.sy() != 0 || p.sz() != 0;
}

// Samples rasters at positions in radians; each failed sample of a counted
// raster adds 1 to result. Rasters sampled at one position that share their
// grid find their cell once. One per point.
class RasterSampler {
  public:
    explicit RasterSampler(int& result) : m_result(result) {}

    // 0 for an absent raster, which is not sampled; a failed sample gives
    // what the raster left.
    double operator()(const CXRasterRef& raster, double B, double L, bool counted = true) {
        if (!raster.raster) return 0;
        double value = 0;
        if (!m_cells.Interpol(raster, B * kRadToDeg, L * kRadToDeg, value) && counted) ++m_result;
        return value;
    }

  private:
    int& m_result;
    CXRasterSharedCells m_cells;
};

// A Landessystem point carried into DB_REF: to cartesian on the state's
// target system, its parameters, DB_REF's undone, to geographic on DB_REF.
inline void StateToDbRef(CXKvKoord& p, CXLuskSysDtm* St, CXLuskSysDtm* Rt) {
    ToCartesian(p, St);
    Forward(p, St);
    Inverse(p, Rt);
    ToGeographic(p, Rt);
}

// The Brandenburg height for the datum change: the point 45 m above H is
// carried into DB_REF, and H is raised by the geoid there less the height
// gained on the way.
inline double BranHeight(const CXKvKoord& p, double H, CXLuskSysDtm* St, CXLuskSysDtm* Rt,
                         const CXRasterRef& geoid, RasterSampler& sample) {
    CXKvKoord K = PositionOnly(p);
    K.z() = H + 45;
    StateToDbRef(K, St, Rt);
    const double dh = K.z() - H - 45;
    return H + sample(geoid, K.x(), K.y()) - dh;
}

// What the input step of an ETRS89 pipeline found: a point without height
// (the model's height used), or a DHHN92 height H turned ellipsoidal.
struct InputHeight {
    bool noHeight = false;
    bool fromDhhn92 = false;
    double H = 0;
};

// The rasters of the ETRS89-Landessystem road: the height terms pH, Z and nn
// only without the LD flag.
struct LandRasters {
    LandRasters(CTrVeskarState* S, CTrVeskarState* R, bool ld)
        : N(R->GetDbRefGeoid()),
          zp(R->GetZPatchDhhn92sub()),
          nn(ld ? CXRasterRef() : R->GetRestfehlerNNUndulation()),
          pB(S->GetPosDiffB()),
          pL(S->GetPosDiffL()),
          pH(ld ? CXRasterRef() : S->GetPosDiffH()),
          rB(S->GetRestfehlerB()),
          rL(S->GetRestfehlerL()),
          xP(S->GetXPatchRef()),
          yP(S->GetYPatchRef()),
          Z(ld ? CXRasterRef() : S->GetZPatchRef()) {}
    CXRasterRef N, zp, nn, pB, pL, pH, rB, rL, xP, yP, Z;
};

}  // namespace veskar
