// The constraints of one polynomial in the sequential computation, taken
// from the lines of its dependency record, and the zero-curvature rows of a
// polynomial without points.
#include <cmath>

#include "c_format.h"
#include "kv_tr_model_listing.h"
#include "plane_console.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::Utf8;

namespace {

// The sequential routines' message, as their listings have always shown it.
const char* const kSequentialOrderMessage = "constrain order not supported";
// Variance of the border-derivative rows.
constexpr double kBorderDerivQll = 1e-6;

// The block of a polynomial handed to the border routines.
const SPolynomData& BorderBlock(CXPolynom* p) {
    if (!p) throw new CXKvException("Missing parameter", 959);
    const auto* block = static_cast<SPolynomData*>(p->GetUserData());
    if (!block) throw new CXKvException("Missing parameter, 3rd", 959);
    return *block;
}

}  // namespace

// Adds the constraints of a polynomial that has just entered the state. InvokePolynom calls it
// after start and count are set but before the polynomial is added to active. A line between two
// polynomials is therefore introduced once, when the second of them enters.
void CKvTrModelGrid::Stetigkeiten(CXPolynom* p, ConstXPolynomStringMap& active) {
    SPolyDependency* record = DependencyOf(p);
    if (!record) throw new CXKvException("Stetigkeiten(), empty dep", 952);
    const wxString& name = p->GetName();
    for (SLine* line : record->lines) {
        if (!line) throw new CXKvException("Stetigkeiten(), missing line", 953);
        const bool onLeft = line->firstArea == name, onRight = line->secondArea == name;
        if (line->firstArea == "-1" || line->secondArea == "-1") {
            if (!onLeft && !onRight) throw new CXKvException("Stetigkeiten(), BUG", 953);
            // A negative border order leaves the border free. Order 0 ties the border values
            // alone, since the two derivative calls return at once; order 1 adds the rows across
            // and along the line.
            if (m_BorderOrder < 0) continue;
            if (m_Verbose) PrintOut(CFormat("P2B: %s\n", Utf8(line->name).c_str()));
            ObservePoly2BorderStetigkeit(p, line, 0);
            ObservePoly2BorderDeriv(p, line, m_BorderOrder, kBorderDerivQll, true);
            ObservePoly2BorderDeriv(p, line, m_BorderOrder, kBorderDerivQll, false);
            continue;
        }
        if (!onLeft && !onRight) throw new CXKvException("Stetigkeiten(), BUG, spurious line", 955);
        // The other side waits until its polynomial is invoked.
        const auto other = active.find(onLeft ? line->secondArea : line->firstArea);
        if (other == active.end()) continue;
        if (m_Verbose) PrintOut(CFormat("P2P: %s\n", Utf8(line->name).c_str()));
        ObservePoly2PolyStetigkeit(p, other->second, line, m_StetOrder);
    }
}

// Introduces the continuity rows from order 0 up to highestOrder; a negative highestOrder adds
// none. The neighbour's block goes in as the first and the block of p as the second, whichever
// side of the line they lie on. Both must already have their place in the state.
void CKvTrModelGrid::ObservePoly2PolyStetigkeit(CXPolynom* p, CXPolynom* other, SLine* line,
                                                long highestOrder) {
    if (!p || !other) throw new CXKvException("Missing parameter", 959);
    const auto* second = static_cast<SPolynomData*>(p->GetUserData());
    const auto* first = static_cast<SPolynomData*>(other->GetUserData());
    if (!first || !second) throw new CXKvException("Missing parameter, 2nd", 959);
    if ((first->n == 0 || second->n == 0) && m_Verbose && highestOrder >= 0)
        PrintOut(CFormat("do not set line with neighbour NBR %s and NBL %s\n",
                         Utf8(line->secondArea).c_str(), Utf8(line->firstArea).c_str()));
    for (long order = 0; order <= highestOrder; ++order)
        ObserveContinuity(*first, *second, *line, order, kSequentialOrderMessage);
}

void CKvTrModelGrid::ObservePoly2BorderStetigkeit(CXPolynom* p, SLine* line, long highestOrder) {
    const SPolynomData& block = BorderBlock(p);
    if (block.n == 0 && m_Verbose && highestOrder >= 0)
        PrintOut(CFormat("do not set line with NBL %s\n", Utf8(line->firstArea).c_str()));
    for (long order = 0; order <= highestOrder; ++order)
        ObserveBorderZero(block, *line, order, kSequentialOrderMessage);
}

// Ties the polynomial to equal values on the line and on a moved copy of it, which holds the slope
// in the direction of the move near zero. The copy comes from ConstraintLineEnds with order 1 for
// across and is otherwise shifted along the line itself. Orders below 1 add nothing, and 2 or more
// throw.
void CKvTrModelGrid::ObservePoly2BorderDeriv(CXPolynom* p, SLine* line, long order, double qll,
                                             bool across) {
    const SPolynomData& block = BorderBlock(p);
    if (order < 1) return;
    if (order >= 2) throw new CXKvException(kSequentialOrderMessage, 903);
    if (block.n == 0) return;
    double ends[4], moved[4];
    ConstraintLineEnds(*line, 0, kSequentialOrderMessage, ends);
    if (across) {
        ConstraintLineEnds(*line, 1, kSequentialOrderMessage, moved);
    } else {
        // The ends are stored as x, y, x, y. A line from (0, 0) to (10, 0) with m_NDistance 0.1
        // has theta 0 and dx 0.5, so its moved copy runs from (0.5, 0) to (10.5, 0).
        const double theta = std::atan2(ends[3] - ends[1], ends[2] - ends[0]);
        const double dx = 5 * m_NDistance * std::cos(theta), dy = 5 * m_NDistance * std::sin(theta);
        moved[0] = ends[0] + dx;
        moved[1] = ends[1] + dy;
        moved[2] = ends[2] + dx;
        moved[3] = ends[3] + dy;
    }
    // The row below keeps pointers to m_A0 and m_A1, whose values are filled in later. The buffers
    // must reach their final size first, as growing them could move them.
    Reserve(&m_A0, m_Reserved.a0, block.count);
    Reserve(&m_A1, m_Reserved.a1, block.count);
    Reserve(&m_Qat, m_Reserved.qat, m_NDim);
    CXPolynomArt* art = m_PolynomGrid->GetPolArt();
    SRow row;
    row.Add(block.start, block.count, m_A0);
    // Both parts refer to the same parameters, so the row acts as their sum, the factors in m_A0
    // plus the negated ones in m_A1.
    row.Add(block.start, block.count, m_A1);
    const int count = LineSamples(block, *line);
    for (int j = 1; j <= count; ++j) {
        double x, y, xm, ym;
        SamplePoint(ends, count, j, x, y);
        // The same j on both lines gives a pair of points that differ by the move.
        SamplePoint(moved, count, j, xm, ym);
        BasisValues(art, block, x, y, m_A0);
        BasisValues(art, block, xm, ym, m_A1);
        for (int k = 0; k < block.count; ++k) m_A1[k] = -m_A1[k];
        // Introduced as a constraint with observed value 0, so IntroduceRow may drop it by the
        // aqat border and counts it in m_NConstr when it is kept.
        IntroduceRow(row, 0, qll, true);
    }
}

// Observes zero curvature at the polynomial's origin, once along x and once along y.
// SequentialCompute uses it for polynomials without points, whose shape would otherwise rest on
// the constraints and the a priori values.
void CKvTrModelGrid::PolynomNullKrObservation(CXPolynom* p, long, double qll) {
    const SPolynomData& block = PolynomBlock(p);
    if (m_Verbose) {
        PrintOut(trafokern::kAsterisks74);
        PrintOut("compute NULL observations\n");
        PrintOut(CFormat("qll                = %10.4f\n", qll));
        PrintOut(CFormat("s_apr              = %10.4f\n", m_SApr));
        PrintOut(CFormat("aqat_border        = %10.4e\n", m_AqatBorder));
        PrintOut(CFormat("with normalization = %10.4f\n", m_Normierung));
    }
    Reserve(&m_A0, m_Reserved.a0, block.count);
    Reserve(&m_A1, m_Reserved.a1, block.count);
    Reserve(&m_A2, m_Reserved.a2, block.count);
    Reserve(&m_Qat, m_Reserved.qat, m_NDim);
    CXPolynomArt* art = p->GetPolynomArt();
    // The step is half of m_Normierung to each side. For the function 3 + 2x + x * x and h = 5 the
    // row gives 38 - 6 + 18 = 50, twice 25 from the square. The constant and the slope cancel, so
    // the row does not act on them.
    const double h = m_Normierung / 2;
    SRow row;
    row.Add(block.start, block.count, m_A0);
    row.Add(block.start, block.count, m_A1);
    // Three parts on the same parameters: the value at the origin times -2 and the values one step
    // to either side.
    row.Add(block.start, block.count, m_A2);
    // The second difference along x, then along y.
    const double steps[2][2] = {{h, 0}, {0, h}};
    for (const auto& step : steps) {
        BasisValues(art, block, block.x0, block.y0, m_A0);
        for (int k = 0; k < block.count; ++k) m_A0[k] *= -2;
        BasisValues(art, block, block.x0 + step[0], block.y0 + step[1], m_A1);
        BasisValues(art, block, block.x0 - step[0], block.y0 - step[1], m_A2);
        // Introduced as an observation, so the aqat border does not apply and m_NConstr stays as
        // it is.
        const SRowResult r = IntroduceRow(row, 0, qll, false);
        if (m_Verbose) {
            double after = 0;
            // Evaluates the same row against the updated matrix, so the listing shows how far the
            // observation reduced its aqat.
            KfAqat(m_Qxx, &after, row.blocks, row.starts, row.lengths, row.coeffs);
            PrintOut(CFormat(" aqat before    :%12.10e\n", r.aqat));
            PrintOut(CFormat(" aqat after       :%12.10e\n", after));
        }
    }
}
