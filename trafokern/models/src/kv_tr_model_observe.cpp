// The rows the grid estimator hands to the least-squares kernel: the shared
// introduction of a row and the observations of the difference points.
#include <wx/stopwatch.h>

#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "c_format.h"
#include "kv_tr_model_listing.h"
#include "plane_console.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

using trafokern::CFormat;
using trafokern::kAsterisks74;
using trafokern::kComponentName;
using trafokern::PrintErr;
using trafokern::PrintOut;
using trafokern::Utf8;

// Brings one observation, row times parameters = l with variance qll, into the state. KfGain runs
// first because the test below and KfUpdate both work with its aqat and m_Qat. The returned atx is
// taken before the update, so l - atx is the misclosure against the old parameters. m_Qat must
// already have room for m_NDim values.
CKvTrModelGrid::SRowResult CKvTrModelGrid::IntroduceRow(const SRow& row, double l, double qll,
                                                        bool constraint) {
    SRowResult result;
    KfGain(m_NDim, m_Qxx, m_Qat, m_Aqat, row.blocks, row.starts, row.lengths, row.coeffs);
    result.aqat = *m_Aqat;
    if (constraint) {
        // A constraint whose aqat is below the border is dropped here, before the state and
        // m_NConstr are touched, and introduced is not set to true. Observations skip this test
        // and are introduced whatever their aqat.
        if (result.aqat < m_AqatBorder) {
            if (m_Verbose)
                PrintOut(
                    CFormat("aqat (*aqat) <= %.10lf with %.10lf\n", m_AqatBorder, result.aqat));
            return result;
        }
        ++m_NConstr;
    }
    KfDot(m_X, &result.atx, row.blocks, row.starts, row.lengths, row.coeffs);
    KfUpdate(m_NDim, m_Qxx, m_Qat, result.aqat, qll, &m_NObs, m_X, l - result.atx, &m_Vtpv,
             &m_DVtpv);
    result.introduced = true;
    return result;
}

// Fills values with the factors by which the block's coefficients are multiplied at (x, y),
// relative to the block's x0, y0 and scaled by m_Normierung. The caller provides the room,
// block.count values in the callers here.
void CKvTrModelGrid::BasisValues(CXPolynomArt* art, const SPolynomData& block, double x, double y,
                                 double* values) const {
    // A polynomial read without basis kind would leave the row unset; the
    // polynomial's own evaluation reports it the same way.
    if (!art) throw new CXKvException("error kind of polynom not initialized", 1);
    art->GetPolynomAttribute(values, block.x0, block.y0, x, y, block.m, block.n, m_Normierung);
}

SPolynomData& CKvTrModelGrid::PolynomBlock(CXPolynom* p) {
    auto* block = p ? static_cast<SPolynomData*>(p->GetUserData()) : nullptr;
    if (!block) throw new CXKvException("block for polynom not found", 914);
    return *block;
}

// Grows a buffer when needed exceeds the recorded size and otherwise leaves it alone. The count
// comes in as 64 bits so that it can be compared with INT_MAX before it is narrowed. The new size
// is recorded after ReallocMem has returned, so an exception there leaves the old record. The
// buffer may move, so pointers to it have to be taken afterwards.
void CKvTrModelGrid::Reserve(double** buffer, std::int32_t& reserved, std::int64_t needed) {
    if (needed <= reserved) return;
    if (needed > INT_MAX) throw new CXKvException("error while alloc mem", 902);
    ReallocMem(buffer, static_cast<int>(needed));
    reserved = static_cast<std::int32_t>(needed);
}

// Scales the weighted square sum by the redundancy and then by the default variance. With m_Vtpv
// 12, 5 constraints, 20 observations, 13 parameters and m_Qll 0.0004 this is sqrt(12 / 12 *
// 0.0004) = 0.02. The redundancy has to be positive for the value to mean anything.
double CKvTrModelGrid::S0() const {
    return std::sqrt(m_Vtpv / (m_NConstr + m_NObs - m_NParams) * m_Qll);
}

// Observes one target coordinate as the polynomial's value at the matching source point plus the
// shift of the point's area. The records that InitPolynome attached supply the source point and
// the area; the area's own record supplies the position of the shift. A missing record throws
// before the state is changed.
void CKvTrModelGrid::ObservePoint(CXKvPoint* d, const SPolynomData& block, CXPolynomArt* art,
                                  long component) {
    const auto* pointBlock = static_cast<SPointData*>(d->GetUserData());
    if (!pointBlock) throw new CXKvException("block of point not set", 920);
    const auto* areaBlock =
        pointBlock->area ? static_cast<SFlaecheData*>(pointBlock->area->GetUserData()) : nullptr;
    if (!areaBlock) throw new CXKvException("block of area not set", 917);
    if (component < 0 || component > 2)
        throw new CXKvException("no valid coordinate component", 918);
    const double l = d->get_vX(static_cast<int>(component));
    double qll = m_Qll;
    if (d->GetStochFlag()) {
        // The standard deviations follow the three coordinates, so component 1 reads its sigma
        // from index 4. A sigma of 0.02 gives the variance 0.0004, which replaces m_Qll for this
        // point.
        const double sigma = d->get_vX(static_cast<int>(component) + 3);
        qll = sigma * sigma;
    }
    const CXKvPoint* s = pointBlock->source;
    BasisValues(art, block, s->x(), s->y(), m_A0);
    // The shift enters the equation with factor 1. m_A1 must already hold at least one value, as
    // ObservePolynomPoints reserves just m_A0 and m_Qat.
    m_A1[0] = 1.0;
    SRow row;
    row.Add(block.start, block.count, m_A0);
    row.Add(areaBlock->shiftIndex, areaBlock->shiftCount, m_A1);
    if (m_Verbose) {
        PrintOut(
            CFormat("shift-wert in x bei Stelle %ld\n", static_cast<long>(areaBlock->shiftIndex)));
        PrintOut(CFormat("point name %s ", Utf8(d->GetName()).c_str()));
        PrintOut(CFormat("value:%lf l:%lf qll:%lf\n", l, l, qll));
    }
    const SRowResult r = IntroduceRow(row, l, qll, false);
    if (m_Verbose) {
        PrintOut(CFormat(" aqat            :%12.10e\n", r.aqat));
        PrintOut(CFormat(" rl01: %.4f = l %.4f - atx %.4f\n", l - r.atx, l, r.atx));
        PrintOut(
            CFormat("shift-value in x bei Stelle %ld\n", static_cast<long>(areaBlock->shiftIndex)));
        // Parameter positions count from 1 and m_X from 0, hence the - 1. The value printed is the
        // shift after this row has been introduced.
        PrintOut(CFormat("shift: %lf\n",
                         areaBlock->shiftCount > 0 ? m_X[areaBlock->shiftIndex - 1] : 0.0));
        PrintOut(CFormat("nobs   : %10.4ld\n", static_cast<long>(m_NObs)));
        PrintOut(CFormat("dvtpv1 : %10.4f\n", m_DVtpv));
        PrintOut(CFormat("vtpv1  : %10.4f\n", m_Vtpv));
        PrintOut(CFormat("s0[m]  : %10.4f\n", S0()));
    }
}

void CKvTrModelGrid::PrintObservationHead() const {
    if (!m_Verbose) return;
    PrintOut(kAsterisks74);
    PrintOut("compute observations\n");
    PrintOut(CFormat("default qll        = %10.4f\n", m_Qll));
    PrintOut(CFormat("s_apr              = %10.4f\n", m_SApr));
    PrintOut(CFormat("aqat_border        = %10.4e\n", m_AqatBorder));
    PrintOut(CFormat("with normalization = %10.4f\n", m_Normierung));
}

// Sizes the buffers once for the whole loop: points add rows but no parameters, so neither
// block.count nor m_NDim changes while it runs. The block must already have its start and count in
// the state.
void CKvTrModelGrid::ObservePolynomPoints(CXPolynom* p, const SPolynomData& block, long component) {
    if (block.count > m_Reserved.a0 && m_Debug) PrintOut("realloc a0\n");
    Reserve(&m_A0, m_Reserved.a0, block.count);
    if (m_NDim > m_Reserved.qat && m_Verbose) PrintOut("realloc qat:\n");
    Reserve(&m_Qat, m_Reserved.qat, m_NDim);
    for (CXKvPoint* d : block.points) {
        ObservePoint(d, block, p->GetPolynomArt(), component);
        // Flushing after each point keeps the listing complete up to the last finished point if a
        // later one throws.
        std::fflush(stdout);
        std::fflush(stderr);
    }
}

void CKvTrModelGrid::CompObservation(XPolyWithParentList& list, XPolyWithParentStringMap&,
                                     long component) {
    // ObservePoint tests the component too, but a polynomial without points would not get there,
    // and the name lookup below needs an index from 0 to 2.
    if (component < 0 || component > 2)
        throw new CXKvException("no valid coordinate component", 918);
    const char name = kComponentName[component];
    const int count = static_cast<int>(list.GetCount());
    PrintObservationHead();
    if (m_Progress)
        PrintErr(CFormat("\ncomputing %dpolynoms for dimension %c now.\n", count, name));
    int index = 0;
    for (CXPolyWithParent* p : list) {
        ++index;
        const SPolynomData& block = PolynomBlock(p);
        wxStopWatch watch;
        ObservePolynomPoints(p, block, component);
        if (m_Progress)
            PrintErr(CFormat("Polynom %d/%d %c, #Obs: %d, took: %ldms\n", index, count, name,
                             static_cast<int>(block.points.GetCount()), watch.Time()));
    }
}

// Does for one polynomial what CompObservation does for a list. SequentialCompute calls it once
// the polynomial and its neighbours are in the state; index, active and total serve the progress
// line alone.
void CKvTrModelGrid::PolynomObservation(CXPolynom* p, long component, int index, int active,
                                        int total) {
    if (component < 0 || component > 2)
        throw new CXKvException("no valid coordinate component", 918);
    const SPolynomData& block = PolynomBlock(p);
    PrintObservationHead();
    wxStopWatch watch;
    ObservePolynomPoints(p, block, component);
    if (m_Progress)
        PrintErr(CFormat("Polynom %d/%d/%d %c, #Obs: %d, took: %ldms\n", index, active, total,
                         kComponentName[component], static_cast<int>(block.points.GetCount()),
                         watch.Time()));
}
