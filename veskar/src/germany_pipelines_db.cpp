// The pipelines with DB_REF on one side: to and from ETRS89 (with the
// GCG2016 heights of DC) and to and from the Landessystem of the current
// state, which always uses the state itself, never its seven-parameter
// sub-state.
#include "point_steps.h"
#include "tr_veskar_germany.h"

using namespace veskar;

namespace {

// Each pipeline copies this to *out first, so a refused point leaves defaults there. The input is
// read only afterwards, so in and out must be different records.
const DB_koord kDefaultRecord = CXKvKoord().get_koord();

// The corrections of a Land state's own rasters at one position.
struct StateTerms {
    // The B and L terms, xP and yP are in degrees, since the pipelines pass them through DegToRad;
    // pH and Z go into heights. The zeros matter: for a seven-parameter state the p and r terms
    // are not sampled and drop out of the formulas.
    double pB = 0, pL = 0, pH = 0, rB = 0, rL = 0, xP = 0, yP = 0, Z = 0;
};

void SampleStateRasters(CTrVeskarState* S, RasterSampler& sample, double B, double L,
                        StateTerms& t) {
    t.pB = sample(S->GetPosDiffB(), B, L);
    t.pL = sample(S->GetPosDiffL(), B, L);
    t.pH = sample(S->GetPosDiffH(), B, L);
    t.rB = sample(S->GetRestfehlerB(), B, L);
    t.rL = sample(S->GetRestfehlerL(), B, L);
}

void SamplePatch(CTrVeskarState* S, RasterSampler& sample, double B, double L, StateTerms& t) {
    const bool counted = S->Is7PState();
    t.xP = sample(S->GetXPatchRef(), B, L, counted);
    t.yP = sample(S->GetYPatchRef(), B, L, counted);
    t.Z = sample(S->GetZPatchRef(), B, L, counted);
}

}  // namespace

int CXTrVeskarGermany::TrPointET2DB(const DB_koord* in, DB_koord* out) {
    *out = kDefaultRecord;
    CTrVeskarState* R = m_dbRefState.get();
    CXLuskSysDtm* Et = m_etrs89State->GetSysDtmTarget();
    CXLuskSysDtm* Rs = R->GetSysDtmSource();
    const CXRasterRef rasterN = R->GetDbRefGeoid();
    const CXRasterRef rasterZp = R->GetZPatchDhhn92sub();

    CXKvKoord P(in);
    int result = 100;
    RasterSampler sample(result);
    if (const int refused = TrPointIn2BLH(&P, Et, m_inFormat)) return refused;

    const InputHeight input =
        Etrs89InputHeight(P, in, nullptr, Rs, rasterN, rasterZp, sample, result);
    // Both values belong to the ETRS89 position, so they are taken before the datum change below
    // overwrites P.
    const double h = P.z();
    const double Ngcg = m_dc ? m_geoidModel->GetNH_ET(&P) : 0;

    ToCartesian(P, Et);
    Forward(P, Rs);
    ToGeographic(P, Rs);
    if (input.fromDhhn92) {
        if (m_dc) {
            *out = kDefaultRecord;
            return 25;
        }
        P.z() = input.H;
    } else if (m_dc) {
        // Uses the ETRS89 height from before the datum change, not the transformed one: h = 150
        // and Ngcg = 45 give 105.
        P.z() = h - Ngcg;
    } else {
        // P is already the DB_REF position here, and that is where both rasters are sampled.
        const double N = sample(rasterN, P.x(), P.y());
        P.z() = P.z() - N + sample(rasterZp, P.x(), P.y());
    }

    if (input.noHeight) RestoreNoHeight(&P, in);
    // Tested only after the heights, so a DHHN92 input height with m_dc set yields 25 even when
    // the output format is 0.
    if (m_outFormat == 0) return 24;
    if (const int refused = TrPointBLH2Out(&P, Rs, m_outFormat, m_forceStrip)) return refused;
    *out = P.get_koord();
    return result;
}

int CXTrVeskarGermany::TrPointDB2ET(const DB_koord* in, DB_koord* out) {
    *out = kDefaultRecord;
    CTrVeskarState* R = m_dbRefState.get();
    CXLuskSysDtm* Rt = R->GetSysDtmTarget();
    CXLuskSysDtm* Es = m_etrs89State->GetSysDtmSource();
    if (m_inFormat == 0) return 24;

    CXKvKoord P(in);
    int result = 100;
    RasterSampler sample(result);
    if (const int refused = TrPointIn2BLH(&P, Rt, m_inFormat)) return refused;
    const auto toEtrs89 = [&](CXKvKoord& point) {
        ToCartesian(point, Rt);
        Forward(point, Rt);
        ToGeographic(point, Es);
    };

    const bool noHeight = in->z < kNoHeight;
    if (noHeight) {
        // The height model gets the point in both systems; K is its ETRS89 position, computed with
        // height 0 because no height is known yet.
        CXKvKoord K(P);
        K.z() = 0;
        toEtrs89(K);
        P.z() = m_heightModel->GetNH_DB(m_defaultHeight, &P, &K, nullptr, R, nullptr);
    }
    const double H = P.z();
    const double N = sample(R->GetDbRefGeoid(), P.x(), P.y());
    const double zp = sample(R->GetZPatchDhhn92sub(), P.x(), P.y());
    // Keeps the DB_REF position, which the second transformation under m_dc starts from again.
    const CXKvKoord D(P);
    P.z() = H + N - zp;
    toEtrs89(P);

    if (m_dc) {
        const double Ngcg = m_geoidModel->GetNH_ET(&P);
        const double h = P.z();
        P = D;
        // The first pass served to find Ngcg and the height change of the datum step. The start
        // height is now chosen so that the result lands near Ngcg + H: with H = 100, N - zp = 2, h
        // = 145 and Ngcg = 44.5 it is 144.5 - 45 + 2 = 101.5, and the same change of 43 leads to
        // 144.5.
        P.z() = (Ngcg + H) - (h - H) + (N - zp);
        toEtrs89(P);
        P.z() = Ngcg + H;
    }

    if (noHeight) {
        RestoreNoHeight(&P, in);
    } else if (m_dhhn92 && m_outFormat != 0) {
        if (m_dc) return 25;
        P.z() = H;
    }
    if (const int refused = TrPointBLH2Out(&P, Es, m_outFormat, m_forceStrip)) return refused;
    *out = P.get_koord();
    return result;
}

int CXTrVeskarGermany::TrPointDB2LS(const DB_koord* in, DB_koord* out) {
    *out = kDefaultRecord;
    if (!m_currentState) return 6;
    CTrVeskarState* S = m_currentState;
    CTrVeskarState* R = m_dbRefState.get();
    const bool is7P = S->Is7PState();
    CXLuskSysDtm* Rt = R->GetSysDtmTarget();
    CXLuskSysDtm* Ss = S->GetSysDtmSource();
    CXLuskSysDtm* St = S->GetSysDtmTarget();
    if (m_inFormat == 0) return 24;

    CXKvKoord P(in);
    int result = 100;
    RasterSampler sample(result);
    if (const int refused = TrPointIn2BLH(&P, Rt, m_inFormat)) return refused;
    const bool noHeight = in->z < kNoHeight;
    if (noHeight) P.z() = m_heightModel->GetNH_DB(m_defaultHeight, &P, nullptr, S, R, nullptr);
    const double H = P.z();

    // The rasters are sampled at the uncorrected DB_REF position, so one pass is enough here,
    // while TrPointLS2DB has to approach that position.
    const double B = P.x(), L = P.y();
    StateTerms t;
    double m = 0;
    if (!is7P) {
        SampleStateRasters(S, sample, B, L, t);
        m = sample(R->GetRestfehlerNNUndulation(), B, L) - sample(R->GetZPatchDhhn92sub(), B, L);
    }
    const double N = sample(R->GetDbRefGeoid(), B, L);
    const double zp = sample(R->GetZPatchDhhn92sub(), B, L);
    SamplePatch(S, sample, B, L, t);

    P.x() += DegToRad(t.rB - t.xP - t.pB);
    P.y() += DegToRad(t.rL - t.yP - t.pL);
    const double shift = m_ld ? 0 : S->GetValue();
    if (is7P) {
        // For a seven-parameter state this height goes through the datum step and comes out as the
        // result, unless m_ld puts H back.
        P.z() = H - shift - t.Z + N - zp;
        if (!S->IsDhdn()) {
            ToCartesian(P, Rt);
            Forward(P, Rt);
            Inverse(P, St);
            ToGeographic(P, Ss);
        }
    } else {
        // Here the height only serves the datum step; the line after it replaces it.
        P.z() = H + N - zp;
        if (!S->IsDhdn()) {
            ToCartesian(P, Rt);
            Forward(P, Rt);
            Forward(P, Ss);
            ToGeographic(P, Ss);
        }
        // With H = 100, shift = 0.1, pH = 0.02, m = 0.03 and Z = 0.01 this gives 99.90;
        // TrPointLS2DB adds the same terms with opposite signs and returns to 100.
        P.z() = H - shift - t.pH + m - t.Z;
    }
    if (m_ld) P.z() = H;

    return WriteLandPoint(P, in, noHeight, S, out, result);
}

int CXTrVeskarGermany::TrPointLS2DB(const DB_koord* in, DB_koord* out) {
    *out = kDefaultRecord;
    if (!m_currentState) return 6;
    CTrVeskarState* S = m_currentState;
    CTrVeskarState* R = m_dbRefState.get();
    const bool is7P = S->Is7PState();
    CXLuskSysDtm* Rt = R->GetSysDtmTarget();
    CXLuskSysDtm* St = S->GetSysDtmTarget();
    if (m_inFormat == 0) return 24;

    CXKvKoord P(in);
    int result = 100;
    RasterSampler sample(result);
    if (const int refused = ReadLandPoint(P, S)) return refused;
    const bool noHeight = in->z < kNoHeight;
    if (noHeight) P.z() = m_heightModel->GetNH_LS(m_defaultHeight, &P, nullptr, S, nullptr);
    const double H = P.z();

    // Changes only the height that enters the datum step; H keeps the value read or modelled.
    if (S->IsBran()) P.z() = BranHeight(P, H, St, Rt, R->GetDbRefGeoid(), sample);
    double Hb = H;
    if (!S->IsDhdn()) {
        StateToDbRef(P, St, Rt);
        // Only a seven-parameter state takes its height from the datum step, as in TrPointDB2LS;
        // otherwise Hb stays H.
        if (is7P && m_ld == 0) Hb = P.z();
    }

    const double B = P.x(), L = P.y();
    double JB = B, JL = L, cB = 0, cL = 0, m = 0;
    StateTerms t;
    // The rasters belong to the DB_REF position, which is not known yet. The first pass samples at
    // the uncorrected position, the second at the one corrected by the first.
    for (int pass = 0; pass < 2; ++pass) {
        if (is7P) {
            t = StateTerms();
            m = sample(R->GetDbRefGeoid(), JB, JL) - sample(R->GetZPatchDhhn92sub(), JB, JL);
        } else {
            SampleStateRasters(S, sample, JB, JL, t);
            m = sample(R->GetRestfehlerNNUndulation(), JB, JL) -
                sample(R->GetZPatchDhhn92sub(), JB, JL);
        }
        SamplePatch(S, sample, JB, JL, t);
        // The negative of the correction TrPointDB2LS applies, so the two directions have to be
        // changed together.
        cB = t.pB - (t.rB - t.xP);
        cL = t.pL - (t.rL - t.yP);
        // Added to the fixed B, not to the last JB, so corrections do not pile up: 0.00002 degrees
        // and then 0.000021 give B + 0.000021.
        JB = B + DegToRad(cB);
        JL = L + DegToRad(cL);
    }
    P.x() = JB;
    P.y() = JL;
    const double shift = m_ld ? 0 : S->GetValue();
    // The height terms are those of the second pass. With m_ld set the height passes through
    // unchanged.
    P.z() = m_ld ? H : shift + Hb + t.pH - (m - t.Z);

    if (noHeight) RestoreNoHeight(&P, in);
    if (m_outFormat == 0) return 24;
    if (const int refused = TrPointBLH2Out(&P, Rt, m_outFormat, m_forceStrip)) return refused;
    *out = P.get_koord();
    return result;
}
