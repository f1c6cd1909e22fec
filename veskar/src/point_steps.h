// The small steps every point pipeline is made of: carrying a point between
// systems in place, and sampling a correction raster with the failures
// counted into the pipeline's result.
#pragma once

#include "trafokern/kv_koord.h"
#include "trafokern/lusk_sys_dtm.h"
#include "trafokern/raster.h"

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

// Samples rasters at positions in radians with the accuracy values of one
// point; each failed sample of a counted raster adds 1 to result.
class RasterSampler {
  public:
    RasterSampler(const CXKvKoord& point, int& result) : m_point(point), m_result(result) {}

    // 0 for an absent raster, which is not sampled; a failed sample gives
    // what the raster left.
    double operator()(CXRaster* raster, double B, double L, bool counted = true) {
        if (!raster) return 0;
        DB_koord record = m_point.get_koord();
        record.x = B * kRadToDeg;
        record.y = L * kRadToDeg;
        record.z = 0;
        if (raster->InterpolBilinear(&record) != 0 && counted) ++m_result;
        return record.z;
    }

  private:
    const CXKvKoord& m_point;
    int& m_result;
};

}  // namespace veskar
