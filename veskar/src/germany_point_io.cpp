// The conversions at both ends of every point pipeline, the point forms of
// the pipelines and the normal heights of a point.
#include <cmath>

#include "point_steps.h"
#include "strip_reach.h"
#include "tr_veskar_germany.h"
#include "trafokern/kv_exception.h"

using namespace veskar;

namespace {

constexpr double kBra7Offset = 30000000;

// The point forms: out takes in's name before the record form runs.
template <class Pipeline>
int WithName(CXKvPoint* in, CXKvPoint* out, Pipeline pipeline) {
    out->SetName(in->GetName());
    return pipeline(in->GetKoord(), out->GetKoord());
}

}  // namespace

// Converts point in place to latitude, longitude and height on system. Format 1 is already in that
// form, 2 is plane and 0 Cartesian; another format throws, while a plane point too far from its
// strip returns a code.
int CXTrVeskarGermany::TrPointIn2BLH(CXKvKoord* point, CXLuskSysDtm* system, int format) {
    switch (format) {
        case 1:
            return 0;
        case 2: {
            point->xy2yx();
            // The strip has to be read now: after the swap y holds the easting, but the conversion
            // below overwrites it with the longitude that the reach test needs.
            const double strip = StripOfEasting(point->y());
            point->tr_HRh2BLh(system->GetSys());
            return WithinStripReach(*system->GetSys(), strip, point->y()) ? 0 : kBeyondStripReach;
        }
        case 0:
            point->tr_XYZ2BLh(system->GetSys());
            return 0;
        default:
            throw new CXKvException("TrPointIn2...(), Invalid input format.", 1400);
    }
}

// The counterpart of TrPointIn2BLH, also in place. A forced strip is tested while y is still the
// longitude, so a refused point stays geographic.
int CXTrVeskarGermany::TrPointBLH2Out(CXKvKoord* point, CXLuskSysDtm* system, int format,
                                      int force) {
    switch (format) {
        case 1:
            return 0;
        case 0:
            point->tr_BLh2XYZ(system->GetSys());
            return 0;
        case 2:
            // A strip chosen from the longitude always holds the point.
            if (force && !WithinStripReach(*system->GetSys(), system->GetStrip(), point->y()))
                return kBeyondStripReach;
            // The force flag is set for this one conversion and cleared again, as the system is
            // shared with later calls.
            system->SetForceStrip(force);
            point->tr_BLh2HRh(system->GetSys());
            system->SetForceStrip(0);
            point->xy2yx();
            return 0;
        default:
            throw new CXKvException("TrPointBLH2Out(), Invalid format requested.", 1400);
    }
}

// Completes a short easting, 3400000 to 33400000, and leaves one of 10000000 or more alone. It has
// to run before TrPointIn2BLH, which takes the strip from the easting. A current state must be
// set.
void CXTrVeskarGermany::WidenBra7Easting(DB_koord* point) {
    if (m_inFormat == 2 && m_currentState->IsBra7() && std::fabs(point->x) < 10000000)
        point->x += kBra7Offset;
}

// Takes the offset off again after the plane conversion, 33400000 to 3400000; eastings outside
// 30000000 up to but not including 40000000 stay as they are.
void CXTrVeskarGermany::NarrowBra7Easting(DB_koord* point) {
    if (m_outFormat == 2 && m_currentState->IsBra7() && point->x >= kBra7Offset &&
        point->x < 40000000)
        point->x -= kBra7Offset;
}

// Leaves an ellipsoidal ETRS89 height in P.z() and reports where it came from, so that the caller
// can later restore a missing height or reuse the DHHN92 one.
InputHeight CXTrVeskarGermany::Etrs89InputHeight(CXKvKoord& P, const DB_koord* in,
                                                 CTrVeskarState* modelState, CXLuskSysDtm* frame,
                                                 const CXRasterRef& N, const CXRasterRef& zp,
                                                 RasterSampler& sample, int& result) {
    InputHeight height;
    // In Cartesian input z is a coordinate and not a height, so a very low value only changes the
    // result to 101 and the point is still computed.
    if (in->z < kNoHeight && m_inFormat == 0) result = 101;
    if (in->z < kNoHeight && m_inFormat != 0) {
        height.noHeight = true;
        P.z() = m_heightModel->GetNH_ET(m_defaultHeight, &P, modelState, nullptr);
    } else if (m_dhhn92Input && m_inFormat != 0) {
        height.fromDhhn92 = true;
        height.H = P.z();
        // A copy at height 0 is carried into frame. It gives the place to sample, and its height
        // there is the offset between the two ellipsoids: H 100, N 45, zp 0.03 and offset 2 give
        // 142.97.
        CXKvKoord P0 = PositionOnly(P);
        P0.z() = 0;
        ToCartesian(P0, m_etrs89State->GetSysDtmTarget());
        Forward(P0, frame);
        ToGeographic(P0, frame);
        P.z() = height.H + sample(N, P0.x(), P0.y()) - sample(zp, P0.x(), P0.y()) - P0.z();
    }
    return height;
}

// On success P is geographic on the state's target system. The area test needs latitude and
// longitude, so it follows the conversion; a point outside returns 105.
int CXTrVeskarGermany::ReadLandPoint(CXKvKoord& P, CTrVeskarState* S) {
    WidenBra7Easting(P.GetKoord());
    const int refused = TrPointIn2BLH(&P, S->GetSysDtmTarget(), m_inFormat);
    if (refused) return refused;
    const double BL[2] = {P.x(), P.y()};
    return S->IsInside(BL) ? 0 : 105;
}

// The area is tested before the conversion turns P into plane coordinates, and out is written
// last, so a refusal leaves the default record. Cartesian output is refused with 24.
int CXTrVeskarGermany::WriteLandPoint(CXKvKoord& P, const DB_koord* in, bool noHeight,
                                      CTrVeskarState* S, DB_koord* out, int result) {
    if (noHeight) RestoreNoHeight(&P, in);
    if (m_outFormat == 0) return 24;
    const double BL[2] = {P.x(), P.y()};
    if (!S->IsInside(BL)) return 105;
    const int refused = TrPointBLH2Out(&P, S->GetSysDtmSource(), m_outFormat, m_forceStrip);
    if (refused) return refused;
    NarrowBra7Easting(P.GetKoord());
    *out = P.get_koord();
    return result;
}

// Cartesian output gets height 0, because the marker for a missing height would be computed into
// X, Y and Z as a real height.
void CXTrVeskarGermany::RestoreNoHeight(CXKvKoord* point, const DB_koord* in) {
    point->z() = m_outFormat != 0 ? in->z : 0;
}

// The record arguments in the lambda select the DB_koord overload, so this does not call itself;
// the other point forms work the same way.
int CXTrVeskarGermany::TrPointET2LS(CXKvPoint* in, CXKvPoint* out) {
    return WithName(in, out, [this](DB_koord* i, DB_koord* o) { return TrPointET2LS(i, o); });
}

int CXTrVeskarGermany::TrPointET2DB(CXKvPoint* in, CXKvPoint* out) {
    return WithName(in, out, [this](DB_koord* i, DB_koord* o) { return TrPointET2DB(i, o); });
}

int CXTrVeskarGermany::TrPointDB2LS(CXKvPoint* in, CXKvPoint* out) {
    return WithName(in, out, [this](DB_koord* i, DB_koord* o) { return TrPointDB2LS(i, o); });
}

int CXTrVeskarGermany::TrPointDB2ET(CXKvPoint* in, CXKvPoint* out) {
    return WithName(in, out, [this](DB_koord* i, DB_koord* o) { return TrPointDB2ET(i, o); });
}

int CXTrVeskarGermany::TrPointLS2DB(CXKvPoint* in, CXKvPoint* out) {
    return WithName(in, out, [this](DB_koord* i, DB_koord* o) { return TrPointLS2DB(i, o); });
}

int CXTrVeskarGermany::TrPointLS2ET(CXKvPoint* in, CXKvPoint* out) {
    return WithName(in, out, [this](DB_koord* i, DB_koord* o) { return TrPointLS2ET(i, o); });
}

// Works on a copy, so the caller's point keeps its format; a null point stands for a default
// coordinate. Here 100 means a missing output pointer, whereas the pipelines start from it as
// their result.
int CXTrVeskarGermany::GetNormalHeightET(const DB_koord* point, double* height) {
    if (!height) return 100;
    *height = 0;
    CXKvKoord copy = point ? CXKvKoord(point) : CXKvKoord();
    const int refused = TrPointIn2BLH(&copy, m_etrs89State->GetSysDtmTarget(), m_inFormat);
    if (refused) return refused;
    *height = m_heightModel->GetNH_ET(m_defaultHeight, &copy, nullptr, nullptr);
    return 0;
}

int CXTrVeskarGermany::GetNormalHeightDB(const DB_koord* point, double* height) {
    if (!height) return 100;
    *height = 0;
    CXLuskSysDtm* Rt = m_dbRefState->GetSysDtmTarget();
    CXKvKoord copy = point ? CXKvKoord(point) : CXKvKoord();
    const int refused = TrPointIn2BLH(&copy, Rt, m_inFormat);
    if (refused) return refused;
    // The model gets the position in both frames. K is carried to ETRS89 at height 0, so the
    // height that was read has no influence on it.
    CXKvKoord K = copy;
    K.z() = 0;
    ToCartesian(K, Rt);
    Forward(K, Rt);
    ToGeographic(K, m_etrs89State->GetSysDtmSource());
    *height =
        m_heightModel->GetNH_DB(m_defaultHeight, &copy, &K, nullptr, m_dbRefState.get(), nullptr);
    return 0;
}

// Without a current state the height is left as it was; later refusals leave it 0.
int CXTrVeskarGermany::GetNormalHeightLS(const DB_koord* point, double* height) {
    if (!height) return 100;
    if (!m_currentState) return 6;
    *height = 0;
    CTrVeskarState* S = m_7P ? m_currentState->Get7PState() : m_currentState;
    CXKvKoord copy = point ? CXKvKoord(point) : CXKvKoord();
    const int refused = ReadLandPoint(copy, S);
    if (refused) return refused;
    *height = m_heightModel->GetNH_LS(m_defaultHeight, &copy, nullptr, S, nullptr);
    return 0;
}
