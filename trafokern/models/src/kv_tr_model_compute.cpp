// The batch computation of the grid estimator: the state of one component,
// the order of its rows, rounding and the transfer of the estimates.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "c_format.h"
#include "kv_tr_model_listing.h"
#include "plane_console.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::Utf8;

// Runs the batch estimation of the polynomial grid, one coordinate component after another, and
// needs the grid and partition to exist. For a component the state is cleared, the polynomials and
// then the shifts receive parameters, and the continuity and border constraints go in before the
// observations. Optional rounding follows, and the estimates are written back to the polynomials.
// The steps share one covariance matrix, one estimate vector and the observation counters, so
// components cannot overlap. Each polynomial carries a block as its user data that tells the steps
// where its coefficients lie in that state.
void CKvTrModelGrid::RequireGrid() const {
    if (!m_PolynomGrid || !m_PolygonList)
        throw new CXKvException("no polynom grid, call Create first", 928);
}

void CKvTrModelGrid::Compute(bool x, bool y, bool z) {
    RequireGrid();
    if (m_Sequential) {
        ComputeSequential(x, y, z);
        return;
    }
    if (x) Compute(m_PolynomGrid->GetPolynomListX(), m_PolyMapX, 0);
    if (y) Compute(m_PolynomGrid->GetPolynomListY(), m_PolyMapY, 1);
    if (z) Compute(m_PolynomGrid->GetPolynomListZ(), m_PolyMapZ, 2);
    // Each component clears the state before it starts, so this call drops what the last one left
    // behind.
    ClearForCompute();
}

void CKvTrModelGrid::Compute(XPolyWithParentList& list, XPolyWithParentStringMap& map,
                             long component) {
    RequireGrid();
    PrintOut(CFormat("standard qll  = %10.4f\n", m_Qll));
    PrintOut(CFormat("s_apr         = %10.4f\n", m_SApr));
    PrintOut(CFormat("aqat_border   = %10.4e\n", m_AqatBorder));
    PrintOut(CFormat("normalization = %10.4f\n", m_Normierung));
    CheckNormierung(m_PolynomGrid);
    try {
        ClearForCompute();
        InitPolynome(list);
        KInitPolynome(list);
        KInitShifts();
        // Order 0 is the line itself. The cap at 2 matters because ConstraintLineEnds throws for
        // higher orders: a setting of 5 runs 0, 1 and 2, a negative one runs none.
        for (long order = 0; order <= std::min<long>(m_StetOrder, 2); ++order)
            CompStetBedAbl(list, map, order);
        for (long order = 0; order <= std::min<long>(m_BorderOrder, 2); ++order)
            SetConstrOutside(list, map, order);
        CompObservation(list, map, component);
        GiveOverview(list);
        // Rounding comes after the observations because it fixes coefficients at values near their
        // final estimates; done earlier, the observations could no longer move them.
        if (m_Rounding) {
            ComputeRounding(list);
            GiveOverview(list);
        }
        // The estimates are found through the blocks, so they are transferred before
        // UninitPolynome.
        TransferParameter(list, true, false);
        UninitPolynome(list);
    } catch (...) {
        // Blocks left attached would make every later computation over the
        // same points fail.
        ReleaseBlocks(list);
        throw;
    }
}

// Copes with a list that is only partly set up, as after a failure midway: null entries and
// polynomials without a block are passed over. The pointers are reset, so a second call finds
// nothing to delete.
void CKvTrModelGrid::ReleaseBlocks(XPolyWithParentList& list) {
    for (CXPolyWithParent* p : list) {
        auto* block = p ? static_cast<SPolynomData*>(p->GetUserData()) : nullptr;
        if (!block) continue;
        // The points are reached through the block, so their data goes before the block itself.
        for (CXKvPoint* d : block->points) {
            delete static_cast<SPointData*>(d->GetUserData());
            d->SetUserData(nullptr);
        }
        delete block;
        p->SetUserData(nullptr);
    }
}

void CKvTrModelGrid::KInitPolynome(XPolyWithParentList& list) {
    int count = 0, largest = 0;
    // The call also fills count and largest, which the lines below use. Two polynomials of 3 by 3
    // added to an empty state give total 18, and so 18 * 19 / 2 = 171 matrix elements.
    const std::int64_t total =
        m_NParams + static_cast<std::int64_t>(GuessNumberOfParams(list, count, largest));
    if (m_Progress)
        PrintOut(CFormat("KInitPolynome(), allocating memory for %d polynoms\n", count));
    Reserve(&m_X, m_Reserved.x, total);
    Reserve(&m_Apr, m_Reserved.apr, largest);
    Reserve(&m_Qat, m_Reserved.qat, largest);
    Reserve(&m_Qxx, m_Reserved.qxx, total * (total + 1) / 2);
    // Grows by half the current size on top, so that many small steps do
    // not each copy the whole matrix.
    auto grow = [this](double** buffer, std::int32_t& reserved, std::int64_t needed) {
        // With 100 reserved and 101 needed, 151 are requested.
        if (needed > reserved) Reserve(buffer, reserved, needed + reserved / 2);
    };
    if (m_Verbose) PrintOut("init NEW_DEBUG polynoms:\n");
    for (CXPolyWithParent* p : list) {
        SPolynomData* block = AttachBlock(p, "error while alloc mem", 902);
        block->x0 = p->GetX0();
        block->y0 = p->GetY0();
        block->m = p->GetM();
        block->n = p->GetN();
        if (m_Verbose)
            PrintOut(CFormat("%s: x0:%lf y0:%lf m:%d n:%d\n", Utf8(p->GetName()).c_str(), block->x0,
                             block->y0, block->m, block->n));
        const int d = block->m * block->n;
        // The dimension is raised and the buffers grown before the insertion, since KfInsertParams
        // writes up to the new last row without allocating.
        m_NParams += d;
        m_NDim = m_NParams;
        grow(&m_Qxx, m_Reserved.qxx, static_cast<std::int64_t>(m_NParams) * (m_NParams + 1) / 2);
        grow(&m_X, m_Reserved.x, m_NParams);
        grow(&m_Apr, m_Reserved.apr, d);
        std::fill(m_Apr, m_Apr + d, m_SApr);
        // Position 0 appends, so the coefficients of a polynomial are contiguous from start, which
        // is 1-based. They begin at 0 with variance m_SApr.
        const int start = KfInsertParams(&m_NKernel, d, 0, m_Qxx, m_X, m_Apr, nullptr);
        if (start == 0) throw new CXKvException("error while inipar", 900);
        block->start = start;
        block->count = d;
    }
}

// The record of an area outlives a component, so the index from the previous one must be cleared
// here. The caller's code goes into the exception if the area has no record.
SFlaecheData* CKvTrModelGrid::ResetShift(CXFlaeche* area, int code) {
    auto* block = static_cast<SFlaecheData*>(area->GetUserData());
    if (!block) throw new CXKvException("area block not set", code);
    block->shiftIndex = 0;
    block->shiftCount = 0;
    block->shiftSet = false;
    if (m_Verbose) PrintOut("init shifts\n");
    return block;
}

void CKvTrModelGrid::SetShift(SFlaecheData* block, int index) {
    block->shiftIndex = index;
    block->shiftCount = 1;
    block->shiftSet = true;
}

// Runs after KInitPolynome, so the shifts lie behind all coefficients in the state.
void CKvTrModelGrid::KInitShifts() {
    for (CXFlaeche* area : m_Areas) {
        SFlaecheData* block = ResetShift(area, 915);
        ++m_NParams;
        m_NDim = m_NParams;
        Reserve(&m_Qxx, m_Reserved.qxx, static_cast<std::int64_t>(m_NParams) * (m_NParams + 1) / 2);
        Reserve(&m_X, m_Reserved.x, m_NParams);
        // An area without a free shift gets a parameter too, but with variance 0 and value 0, so
        // that every area has a valid index.
        m_Apr[0] = block->freeShift ? m_ShiftApr : 0;
        const int index = KfInsertParams(&m_NKernel, 1, 0, m_Qxx, m_X, m_Apr, nullptr);
        if (index == 0) throw new CXKvException("error while inipar", 900);
        SetShift(block, index);
    }
    // The gain vector has one element per parameter, so it is sized once the last shift has been
    // added.
    Reserve(&m_Qat, m_Reserved.qat, m_NDim);
}

void CKvTrModelGrid::ComputeRounding(XPolyWithParentList& list) {
    // A step of zero would fix every coefficient at NaN.
    if (!(m_RoundPrecision > 0))
        throw new CXKvException("rounding precision must be positive", 929);
    if (m_Verbose) {
        PrintOut(trafokern::kAsterisks79);
        PrintOut("ROUND set rounding constrains for parameters\n");
        PrintOut(CFormat("ROUND with precision %e.\n", m_RoundPrecision));
    }
    // The rounding conditions are not real observations, so the count is put back at the end.
    const std::int32_t savedObs = m_NObs;
    Reserve(&m_Qat, m_Reserved.qat, m_NDim);
    const double threshold = m_AqatBorder / 1000;
    auto hasParameter = [](const CXPolyWithParent* p, int i) {
        const auto* block = p ? static_cast<SPolynomData*>(p->GetUserData()) : nullptr;
        return block && block->count > i;
    };
    // Coefficient i is handled for the polynomials that have one before i + 1 is begun. The
    // emptiness test also protects GetLast below, which needs a last node.
    for (int i = 0; !list.IsEmpty(); ++i) {
        for (CXPolyWithParent* p : list) {
            if (!hasParameter(p, i)) continue;
            SRow row;
            m_A0[0] = 1.0;
            // A row with the single coefficient 1 picks out one parameter: aqat becomes its
            // current variance and atx its current estimate. Both are read afresh because earlier
            // roundings have moved the correlated coefficients.
            row.Add(static_cast<SPolynomData*>(p->GetUserData())->start + i, 1, m_A0);
            double aqat = 0, atx = 0;
            KfGain(m_NDim, m_Qxx, m_Qat, &aqat, row.blocks, row.starts, row.lengths, row.coeffs);
            KfDot(m_X, &atx, row.blocks, row.starts, row.lengths, row.coeffs);
            // Rounds to the nearest multiple, halves upwards. With precision 0.5, atx = 0.6 gives
            // floor(1.2 + 0.5) * 0.5 = 0.5 and dx = -0.1; atx = -0.75 gives -0.5.
            const double rounded = std::floor(atx / m_RoundPrecision + 0.5) * m_RoundPrecision;
            const double dx = rounded - atx;
            if (m_Verbose) {
                PrintOut(CFormat("ROUND   aqat              : %16.4f\n", aqat));
                PrintOut(CFormat("ROUND   rl01: %8.4f = roundedatx: %8.4f - atx: %8.4f\n", dx,
                                 rounded, atx));
            }
            // A coefficient whose variance is nearly used up is already determined by the
            // constraints and earlier roundings, so it is left as it is.
            if (aqat >= threshold) {
                const std::int32_t before = m_NObs;
                // Variance 0 makes the rounded value a hard condition, and the other coefficients
                // adjust to it.
                KfUpdate(m_NDim, m_Qxx, m_Qat, aqat, 0, &m_NObs, m_X, dx, &m_Vtpv, &m_DVtpv);
                if (m_Verbose) {
                    PrintOut(CFormat("nobs       %16ld\n", static_cast<long>(m_NObs)));
                    PrintOut(CFormat("nobsbefore %16ld\n", static_cast<long>(before)));
                    PrintOut(CFormat("vtpv1      %16f\n", m_Vtpv));
                    PrintOut(CFormat("dvtpv1     %16f\n", m_DVtpv));
                    PrintOut(CFormat("s0         %16f\n", S0()));
                    PrintOut(trafokern::kAsterisks79);
                }
            } else if (m_Verbose) {
                PrintOut(CFormat("aqat (*aqat) <= %.10lf mit %.10lf\n", threshold, aqat));
                PrintOut(trafokern::kAsterisks79);
            }
        }
        if (!hasParameter(list.GetLast()->GetData(), i)) break;
    }
    m_NObs = savedObs;
}

// Without a block there are no estimates, and at most the name is printed. transfer and print are
// independent, so the same loop serves both the listing and the write-back.
void CKvTrModelGrid::TransferParameter(CXPolynom* p, bool transfer, bool print, bool) {
    if (!p) throw new CXKvException("TransferParameter(), NULL pointer", 922);
    if (print) PrintOut(Utf8(p->GetName()));
    if (const auto* block = static_cast<SPolynomData*>(p->GetUserData())) {
        double* estimates = nullptr;
        // A plain buffer, hence the catch that frees it before passing the exception on.
        AllocMem(&estimates, block->count);
        try {
            const double s0 = print ? S0() : 0;
            const double one = 1.0;
            const double* coeffs[] = {&one};
            const std::int32_t length = 1;
            for (std::int32_t k = 0; k < block->count; ++k) {
                const std::int32_t position = block->start + k;
                double aqat = 0;
                KfAqat(m_Qxx, &aqat, 1, &position, &length, coeffs);
                KfDot(m_X, &estimates[k], 1, &position, &length, coeffs);
                if (print) {
                    // The second number is the standard deviation of the coefficient, its variance
                    // scaled by s0.
                    PrintOut(CFormat(" %8.5lf %8.5lf", estimates[k], std::sqrt(s0 * aqat)));
                    std::fflush(stdout);
                }
            }
            if (transfer) p->SetPolynomParameter(block->m, block->n, estimates, nullptr, nullptr);
        } catch (...) {
            FreeMem(&estimates);
            throw;
        }
        FreeMem(&estimates);
    }
    if (print) PrintOut("\n");
}

void CKvTrModelGrid::TransferParameter(XPolyWithParentList& list, bool transfer, bool print) {
    for (CXPolyWithParent* p : list) TransferParameter(p, transfer, print, false);
    if (print) PrintOut(trafokern::kAsterisks79);
}

// Prints the estimates without changing the polynomials, so it can run before and after rounding.
void CKvTrModelGrid::GiveOverview(XPolyWithParentList& list) {
    TransferParameter(list, false, true);
}

// Repeats the batch computation of all three components, whatever m_Sequential says.
void CKvTrModelGrid::TestClass() {
    RequireGrid();
    for (int repetition = 0; repetition < 100; ++repetition) {
        Compute(m_PolynomGrid->GetPolynomListX(), m_PolyMapX, 0);
        Compute(m_PolynomGrid->GetPolynomListY(), m_PolyMapY, 1);
        Compute(m_PolynomGrid->GetPolynomListZ(), m_PolyMapZ, 2);
    }
}
