// The main road: ETRS89 to the Landessystem of the current state and back,
// with the corrections of the state's rasters and patch and of DB_REF's.
#include "point_steps.h"
#include "tr_veskar_germany.h"

using namespace veskar;

namespace {

const DB_koord kDefaultRecord = CXKvKoord().get_koord();

}  // namespace

int CXTrVeskarGermany::TrPointET2LS(const DB_koord* in, DB_koord* out) {
    *out = kDefaultRecord;
    if (!m_currentState) return 6;
    CTrVeskarState* S = m_7P ? m_currentState->Get7PState() : m_currentState;
    CTrVeskarState* R = m_7P ? m_dbRefState->Get7PState() : m_dbRefState.get();
    const bool ld = m_ld != 0;
    const bool is7P = S->Is7PState();
    CXLuskSysDtm* Et = m_etrs89State->GetSysDtmTarget();
    CXLuskSysDtm* Ss = S->GetSysDtmSource();
    CXLuskSysDtm* St = S->GetSysDtmTarget();
    CXLuskSysDtm* Rs = R->GetSysDtmSource();
    CXRaster* rasterN = R->GetDbRefGeoid();
    CXRaster* rasterZp = R->GetZPatchDhhn92sub();
    CXRaster* rasterNn = ld ? nullptr : R->GetRestfehlerNNUndulation();
    CXRaster* rasterPB = S->GetPosDiffB();
    CXRaster* rasterPL = S->GetPosDiffL();
    CXRaster* rasterPH = ld ? nullptr : S->GetPosDiffH();
    CXRaster* rasterRB = S->GetRestfehlerB();
    CXRaster* rasterRL = S->GetRestfehlerL();
    CXRaster* rasterXP = S->GetXPatch();
    CXRaster* rasterYP = S->GetYPatch();
    CXRaster* rasterZ = ld ? nullptr : S->GetZPatch();

    CXKvKoord P(in);
    int result = 100;
    RasterSampler sample(P, result);
    TrPointIn2BLH(&P, Et, m_inFormat);

    const bool noHeight = in->z < kNoHeight && m_inFormat != 0;
    if (in->z < kNoHeight && m_inFormat == 0) result = 101;
    bool fromDhhn92 = false;
    double H = 0;
    if (noHeight) {
        P.z() = m_heightModel->GetNH_ET(m_defaultHeight, &P, S, nullptr);
    } else if (m_dhhn92Input && m_inFormat != 0) {
        fromDhhn92 = true;
        H = P.z();
        CXKvKoord P0(P);
        P0.z() = 0;
        ToCartesian(P0, Et);
        Forward(P0, Ss);
        ToGeographic(P0, Ss);
        const double N = sample(rasterN, P0.x(), P0.y());
        const double zp = sample(rasterZp, P0.x(), P0.y());
        P.z() = H + N - zp - P0.z();
    }

    ToCartesian(P, Et);
    const CXKvKoord X(P);
    Forward(P, Rs);
    ToGeographic(P, Rs);
    const double Br = P.x(), Lr = P.y(), hr = P.z();

    // The patch terms count only where the patch carries the whole
    // correction: outside it such a point would pass uncorrected.
    double N = 0, zp = 0, nn = 0, pH = 0, Z = 0, dB = 0, dL = 0;
    double JB = Br, JL = Lr;
    for (int pass = 0; pass < 2; ++pass) {
        N = sample(rasterN, JB, JL);
        zp = sample(rasterZp, JB, JL);
        pH = sample(rasterPH, JB, JL);
        nn = sample(rasterNn, JB, JL);
        double pB = 0, pL = 0, rB = 0, rL = 0;
        if (!is7P) {
            pB = sample(rasterPB, JB, JL);
            pL = sample(rasterPL, JB, JL);
            rB = sample(rasterRB, JB, JL);
            rL = sample(rasterRL, JB, JL);
        }
        const double xP = sample(rasterXP, JB, JL, is7P);
        const double yP = sample(rasterYP, JB, JL, is7P);
        Z = sample(rasterZ, JB, JL, is7P);
        dB = DegToRad(rB - xP - pB);
        dL = DegToRad(rL - yP - pL);
        JB = Br + dB;
        JL = Lr + dL;
    }

    P = X;
    if (is7P)
        Inverse(P, St);
    else
        Forward(P, Ss);
    ToGeographic(P, Ss);
    P.x() += dB;
    P.y() += dL;
    const double hs = P.z();

    const double shift = S->GetValue();
    if (fromDhhn92)
        P.z() = ld ? H : H + nn - shift - pH - Z - zp;
    else if (ld)
        P.z() = hr - N + zp;
    else
        P.z() = is7P ? hs - Z : hr - N + nn - shift - pH - Z;

    if (noHeight) RestoreNoHeight(&P, in);
    if (m_outFormat == 0) return 24;
    const double BL[2] = {P.x(), P.y()};
    if (!S->IsInside(BL)) return 105;
    TrPointBLH2Out(&P, Ss, m_outFormat, m_forceStrip);
    NarrowBra7Easting(P.GetKoord());
    *out = P.get_koord();
    return result;
}

int CXTrVeskarGermany::TrPointLS2ET(const DB_koord* in, DB_koord* out) {
    if (!m_currentState) {
        *out = kDefaultRecord;
        return 6;
    }
    if (m_ld != 0 && m_ld != 1) return 96;
    *out = kDefaultRecord;
    CTrVeskarState* S = m_7P ? m_currentState->Get7PState() : m_currentState;
    CTrVeskarState* R = m_7P ? m_dbRefState->Get7PState() : m_dbRefState.get();
    const bool ld = m_ld == 1;
    const bool is7P = S->Is7PState();
    CXLuskSysDtm* St = S->GetSysDtmTarget();
    CXLuskSysDtm* Rt = R->GetSysDtmTarget();
    CXLuskSysDtm* Es = m_etrs89State->GetSysDtmSource();
    CXRaster* rasterN = R->GetDbRefGeoid();
    // zp enters the height with LD only; the DHHN92 output samples it either way.
    CXRaster* rasterZp = R->GetZPatchDhhn92sub();
    CXRaster* rasterNn = ld ? nullptr : R->GetRestfehlerNNUndulation();
    CXRaster* rasterPB = S->GetPosDiffB();
    CXRaster* rasterPL = S->GetPosDiffL();
    CXRaster* rasterPH = ld ? nullptr : S->GetPosDiffH();
    CXRaster* rasterRB = S->GetRestfehlerB();
    CXRaster* rasterRL = S->GetRestfehlerL();
    CXRaster* rasterXP = S->GetXPatch();
    CXRaster* rasterYP = S->GetYPatch();
    CXRaster* rasterZ = ld ? nullptr : S->GetZPatch();

    if (m_inFormat == 0) return 24;
    CXKvKoord P(in);
    int result = 100;
    RasterSampler sample(P, result);
    WidenBra7Easting(P.GetKoord());
    TrPointIn2BLH(&P, St, m_inFormat);
    const double BL[2] = {P.x(), P.y()};
    if (!S->IsInside(BL)) return 105;

    const bool noHeight = in->z < kNoHeight;
    if (noHeight) P.z() = m_heightModel->GetNH_LS(m_defaultHeight, &P, nullptr, S, nullptr);
    double H = P.z();

    if (S->IsBran()) {
        CXKvKoord K(P);
        K.z() = H + 45;
        ToCartesian(K, St);
        Forward(K, St);
        Inverse(K, Rt);
        ToGeographic(K, Rt);
        const double dh = K.z() - H - 45;
        P.z() = H + sample(rasterN, K.x(), K.y()) - dh;
    }
    if (!S->IsDhdn()) {
        ToCartesian(P, St);
        Forward(P, St);
        Inverse(P, Rt);
        ToGeographic(P, Rt);
        if (is7P && !ld) H = P.z();
    }

    const double JB = P.x(), JL = P.y();
    const double N = sample(rasterN, JB, JL);
    const double zp = ld ? sample(rasterZp, JB, JL) : 0;
    double pB = 0, pL = 0, pH = 0, rB = 0, rL = 0, nn = 0;
    if (!is7P) {
        pB = sample(rasterPB, JB, JL);
        pL = sample(rasterPL, JB, JL);
        pH = sample(rasterPH, JB, JL);
        rB = sample(rasterRB, JB, JL);
        rL = sample(rasterRL, JB, JL);
        nn = sample(rasterNn, JB, JL);
    }
    const double xP = sample(rasterXP, JB, JL, is7P);
    const double yP = sample(rasterYP, JB, JL, is7P);
    const double Z = sample(rasterZ, JB, JL, is7P);
    P.x() += DegToRad(pB - (rB - xP));
    P.y() += DegToRad(pL - (rL - yP));

    const double shift = ld ? 0 : S->GetValue();
    const double hR = is7P && !ld ? shift + H + Z : H + N + shift + pH - nn + Z - zp;
    double G = 0;
    if (m_dhhn92) G = hR - N + sample(rasterZp, JB, JL);

    P.z() = hR;
    ToCartesian(P, Rt);
    Forward(P, Rt);
    ToGeographic(P, Es);

    if (noHeight)
        RestoreNoHeight(&P, in);
    else if (m_dhhn92 && m_outFormat != 0)
        P.z() = ld ? H : G;
    TrPointBLH2Out(&P, Es, m_outFormat, m_forceStrip);
    *out = P.get_koord();
    return result;
}
