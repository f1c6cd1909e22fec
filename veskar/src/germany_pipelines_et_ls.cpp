// The main road: ETRS89 to the Landessystem of the current state and back,
// with the corrections of the state's rasters and patch and of DB_REF's.
#include "point_steps.h"
#include "tr_veskar_germany.h"

using namespace veskar;

namespace {

// Copied into out before in is read, so a refused point leaves no old coordinates there; in and
// out must therefore be different records.
const DB_koord kDefaultRecord = CXKvKoord().get_koord();

}  // namespace

int CXTrVeskarGermany::TrPointET2LS(const DB_koord* in, DB_koord* out) {
    CXKvKoord P;
    if (const int refused = ReadEtrs89Input(in, P, out)) return refused;
    return Etrs89ToLand(P, in, out);
}

int CXTrVeskarGermany::ReadEtrs89Input(const DB_koord* in, CXKvKoord& P, DB_koord* out) {
    *out = kDefaultRecord;
    if (!m_currentState) return 6;
    P = CXKvKoord(in);
    return TrPointIn2BLH(&P, m_etrs89State->GetSysDtmTarget(), m_inFormat);
}

// Expects P as latitude, longitude and height on ETRS89, as ReadEtrs89Input leaves it; in is still
// needed for its height.
int CXTrVeskarGermany::Etrs89ToLand(CXKvKoord& P, const DB_koord* in, DB_koord* out) {
    // Again: a second run from one read finds the first's result there.
    *out = kDefaultRecord;
    CTrVeskarState* S = m_7P ? m_currentState->Get7PState() : m_currentState;
    CTrVeskarState* R = m_7P ? m_dbRefState->Get7PState() : m_dbRefState.get();
    const bool ld = m_ld != 0;
    const bool is7P = S->Is7PState();
    CXLuskSysDtm* Et = m_etrs89State->GetSysDtmTarget();
    CXLuskSysDtm* Ss = S->GetSysDtmSource();
    CXLuskSysDtm* St = S->GetSysDtmTarget();
    CXLuskSysDtm* Rs = R->GetSysDtmSource();
    const LandRasters rasters(S, R, ld);

    int result = 100;
    RasterSampler sample(result);
    // Must come before ToCartesian: it replaces a missing or DHHN92 height in P by an ellipsoidal
    // one, which the Cartesian step needs.
    const InputHeight input =
        Etrs89InputHeight(P, in, S, Ss, rasters.N, rasters.zp, sample, result);

    ToCartesian(P, Et);
    const CXKvKoord X(P);
    // DB_REF only says where to sample; P starts again from X below.
    P = PositionOnly(X);
    Forward(P, Rs);
    ToGeographic(P, Rs);
    const double Br = P.x(), Lr = P.y(), hr = P.z();

    // The patch terms count only where the patch carries the whole
    // correction: outside it such a point would pass uncorrected.
    double N = 0, zp = 0, nn = 0, pH = 0, Z = 0, dB = 0, dL = 0;
    // The rasters are to be read at the corrected position, which is unknown until they are read.
    // The first pass samples at Br, Lr, the second at the position the first one corrected, and
    // the values of the second are used below.
    double JB = Br, JL = Lr;
    for (int pass = 0; pass < 2; ++pass) {
        N = sample(rasters.N, JB, JL);
        zp = sample(rasters.zp, JB, JL);
        pH = sample(rasters.pH, JB, JL);
        nn = sample(rasters.nn, JB, JL);
        double pB = 0, pL = 0, rB = 0, rL = 0;
        if (!is7P) {
            pB = sample(rasters.pB, JB, JL);
            pL = sample(rasters.pL, JB, JL);
            rB = sample(rasters.rB, JB, JL);
            rL = sample(rasters.rL, JB, JL);
        }
        const double xP = sample(rasters.xP, JB, JL, is7P);
        const double yP = sample(rasters.yP, JB, JL, is7P);
        Z = sample(rasters.Z, JB, JL, is7P);
        // In degrees until converted: rB 0.0010, xP 0.0002 and pB 0.0003 give 0.0005. With a
        // seven-parameter state rB and pB stay 0, so only -xP remains.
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
    // With LD a DHHN92 height passes through unchanged. Without it, H 100, nn 0.02, shift 0.01, zp
    // 0.03 and no patch terms give 99.98. Other heights start from the DB_REF height hr less N, or
    // from hs for a seven-parameter state.
    if (input.fromDhhn92)
        P.z() = ld ? input.H : input.H + nn - shift - pH - Z - zp;
    else if (ld)
        P.z() = hr - N + zp;
    else
        P.z() = is7P ? hs - Z : hr - N + nn - shift - pH - Z;

    return WriteLandPoint(P, in, input.noHeight, S, out, result);
}

// Undoes Etrs89ToLand with the signs reversed. One sampling is enough, since the point read is
// already the corrected position that the other direction approaches in two passes.
int CXTrVeskarGermany::TrPointLS2ET(const DB_koord* in, DB_koord* out) {
    if (!m_currentState) {
        *out = kDefaultRecord;
        return 6;
    }
    // Stricter than the other direction, which takes any nonzero flag as LD; this refusal leaves
    // out untouched.
    if (m_ld != 0 && m_ld != 1) return 96;
    *out = kDefaultRecord;
    CTrVeskarState* S = m_7P ? m_currentState->Get7PState() : m_currentState;
    CTrVeskarState* R = m_7P ? m_dbRefState->Get7PState() : m_dbRefState.get();
    const bool ld = m_ld == 1;
    const bool is7P = S->Is7PState();
    CXLuskSysDtm* St = S->GetSysDtmTarget();
    CXLuskSysDtm* Rt = R->GetSysDtmTarget();
    CXLuskSysDtm* Es = m_etrs89State->GetSysDtmSource();
    // zp enters the height with LD only; the DHHN92 output samples it either way.
    const LandRasters rasters(S, R, ld);

    if (m_inFormat == 0) return 24;
    CXKvKoord P(in);
    int result = 100;
    RasterSampler sample(result);
    if (const int refused = ReadLandPoint(P, S)) return refused;

    const bool noHeight = in->z < kNoHeight;
    if (noHeight) P.z() = m_heightModel->GetNH_LS(m_defaultHeight, &P, nullptr, S, nullptr);
    double H = P.z();

    if (S->IsBran()) P.z() = BranHeight(P, H, St, Rt, rasters.N, sample);
    // The rasters are sampled at a DB_REF position, so a state that is not DHDN is taken there
    // first.
    if (!S->IsDhdn()) {
        StateToDbRef(P, St, Rt);
        if (is7P && !ld) H = P.z();
    }

    const double JB = P.x(), JL = P.y();
    const double N = sample(rasters.N, JB, JL);
    const double zp = ld ? sample(rasters.zp, JB, JL) : 0;
    double pB = 0, pL = 0, pH = 0, rB = 0, rL = 0, nn = 0;
    if (!is7P) {
        pB = sample(rasters.pB, JB, JL);
        pL = sample(rasters.pL, JB, JL);
        pH = sample(rasters.pH, JB, JL);
        rB = sample(rasters.rB, JB, JL);
        rL = sample(rasters.rL, JB, JL);
        nn = sample(rasters.nn, JB, JL);
    }
    const double xP = sample(rasters.xP, JB, JL, is7P);
    const double yP = sample(rasters.yP, JB, JL, is7P);
    const double Z = sample(rasters.Z, JB, JL, is7P);
    // The values traced in Etrs89ToLand give 0.0003 - (0.0010 - 0.0002) = -0.0005 degrees here,
    // which cancels the correction.
    P.x() += DegToRad(pB - (rB - xP));
    P.y() += DegToRad(pL - (rL - yP));

    const double shift = ld ? 0 : S->GetValue();
    // Solves the height formula of Etrs89ToLand for hr: with N 45, nn 0.02 and shift 0.01, hr 145
    // became 100.01, and 100.01 + 45 + 0.01 - 0.02 gives 145 again.
    const double hR = is7P && !ld ? shift + H + Z : H + N + shift + pH - nn + Z - zp;
    double G = 0;
    if (m_dhhn92) G = hR - N + sample(rasters.zp, JB, JL);

    P.z() = hR;
    ToCartesian(P, Rt);
    Forward(P, Rt);
    ToGeographic(P, Es);

    // A missing height wins over the DHHN92 output. Cartesian output keeps the ellipsoidal height,
    // because X, Y, Z cannot be formed from a normal height.
    if (noHeight)
        RestoreNoHeight(&P, in);
    else if (m_dhhn92 && m_outFormat != 0)
        P.z() = ld ? H : G;
    if (const int refused = TrPointBLH2Out(&P, Es, m_outFormat, m_forceStrip)) return refused;
    *out = P.get_koord();
    return result;
}
