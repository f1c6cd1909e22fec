// The hard constraints along the lines of the partition in the batch mode:
// continuity between neighbouring polynomials and zero value on the border.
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

namespace {

// The batch routines' message, as their listings have always shown it.
const char* const kBatchOrderMessage = "contrain order not supported";

}  // namespace

// Gives the ends of the line on which a constraint of this order is sampled. Order 0 is the line
// itself; orders 1 and 2 are parallels at the distance m_NDistance. Conditions on these close
// parallels act on the slope and curvature across the line without any derivative being formed.
// The message is the caller's, for orders not supported.
void CKvTrModelGrid::ConstraintLineEnds(const SLine& line, long order, const char* message,
                                        double ends[4]) const {
    ends[0] = line.start->x;
    ends[1] = line.start->y;
    ends[2] = line.end->x;
    ends[3] = line.end->y;
    if (order == 0) return;
    if (order != 1 && order != 2) throw new CXKvException(message, 903);
    // Order 1 lies to the left of the line's direction, order 2 to the right.
    const double theta = std::atan2(ends[3] - ends[1], ends[2] - ends[0]) + M_PI / 2;
    // For a line from (0, 0) to (10, 0) and distance 0.1, theta is π/2, so order 1 runs at y = 0.1
    // and order 2 at y = -0.1. Swapping the ends of the line swaps the two sides.
    const double side = order == 1 ? m_NDistance : -m_NDistance;
    const double dx = side * std::cos(theta), dy = side * std::sin(theta);
    ends[0] += dx;
    ends[1] += dy;
    ends[2] += dx;
    ends[3] += dy;
}

// Works on copies because GetConstrCoords takes pointers it could write through. j counts from 1
// to count.
void CKvTrModelGrid::SamplePoint(const double ends[4], int count, int j, double& x, double& y) {
    double x1 = ends[0], y1 = ends[1], x2 = ends[2], y2 = ends[3];
    GetConstrCoords(&x1, &y1, &x2, &y2, &x, &y, count, GetSampleNumber(count, j));
}

// Number of samples that determine the polynomial along the line, which is the number of
// coefficients it has as a function of one variable there. At constant x only the m powers of y
// remain, at constant y only the n powers of x.
int CKvTrModelGrid::LineSamples(const SPolynomData& block, const SLine& line) {
    // A line of no length counts as one of constant x: its samples coincide.
    if (line.start->x == line.end->x) return block.m;
    if (line.start->y == line.end->y) return block.n;
    // On a slanted line the degrees add up to (m - 1) + (n - 1), which takes one sample more: m =
    // 3 and n = 4 give 6, against 3 or 4 on lines parallel to an axis. The comparisons above are
    // exact, so a line that is almost parallel gets this larger count.
    return block.m + block.n - 1;
}

// Makes two neighbouring polynomials agree along a line by observing their difference as zero at
// enough samples. A polynomial with n = 0 has nothing to tie, so the line is passed over.
void CKvTrModelGrid::ObserveContinuity(const SPolynomData& p, const SPolynomData& r,
                                       const SLine& line, long order, const char* message) {
    if (p.n == 0 || r.n == 0) return;
    double ends[4];
    ConstraintLineEnds(line, order, message, ends);
    // The difference of the two vanishes along the whole line once it
    // vanishes at as many samples as the higher of their degrees needs.
    const int count = std::max(LineSamples(p, line), LineSamples(r, line));
    // Both buffers are sized before the row is built, because the row refers to them and growing
    // one could move it. The row is then set up once, and only the buffer contents change from
    // sample to sample.
    Reserve(&m_A0, m_Reserved.a0, p.count);
    Reserve(&m_A1, m_Reserved.a1, r.count);
    CXPolynomArt* art = m_PolynomGrid->GetPolArt();
    SRow row;
    row.Add(p.start, p.count, m_A0);
    row.Add(r.start, r.count, m_A1);
    for (int j = 1; j <= count; ++j) {
        double x, y;
        SamplePoint(ends, count, j, x, y);
        BasisValues(art, p, x, y, m_A0);
        BasisValues(art, r, x, y, m_A1);
        // With the second half negated, the row times the parameters is p minus r at the sample,
        // which is what has to be zero.
        for (int k = 0; k < r.count; ++k) m_A1[k] = -m_A1[k];
        const SRowResult result = IntroduceRow(row, 0, 0, true);
        // A row can be left out, for instance when earlier constraints already imply it, so the
        // listing shows only those introduced.
        if (m_Verbose && result.introduced) {
            PrintOut(CFormat(" Line point nr. :%d (Order %ld)\n", j, order));
            PrintOut(CFormat(" aqat            :%.8lf\n", result.aqat));
            PrintOut(CFormat(" rl01 = l3 - atx :%.8lf\n", -result.atx));
        }
    }
}

// The one-sided counterpart of ObserveContinuity: with no neighbour to subtract, the polynomial
// itself is observed as zero, and its own degree alone sets the number of samples.
void CKvTrModelGrid::ObserveBorderZero(const SPolynomData& p, const SLine& line, long order,
                                       const char* message) {
    if (p.n == 0) return;
    double ends[4];
    ConstraintLineEnds(line, order, message, ends);
    Reserve(&m_A0, m_Reserved.a0, p.count);
    CXPolynomArt* art = m_PolynomGrid->GetPolArt();
    SRow row;
    row.Add(p.start, p.count, m_A0);
    const int count = LineSamples(p, line);
    for (int j = 1; j <= count; ++j) {
        double x, y;
        SamplePoint(ends, count, j, x, y);
        BasisValues(art, p, x, y, m_A0);
        IntroduceRow(row, 0, 0, true);
    }
}

// Introduces the continuity constraints of one order for all inner lines. The polynomials are
// found through the map by the area names of each line, so the list is not needed.
void CKvTrModelGrid::CompStetBedAbl(XPolyWithParentList&, XPolyWithParentStringMap& map,
                                    long order) {
    RequireGrid();
    SLineList& lines = *m_PolygonList->GetInnerLines();
    // A partition without inner lines, such as a single polygon, is refused here.
    if (lines.IsEmpty()) throw new CXKvException("no computes constrain", 926);
    if (m_Verbose) {
        PrintOut(CFormat("compute constrains order %ld\n", order));
        PrintOut(CFormat("with normalization : %16.4f\n", m_Normierung));
    }
    // Each row introduced below needs a gain vector as long as the whole state.
    Reserve(&m_Qat, m_Reserved.qat, m_NDim);
    int loops = 0;
    for (const SLine* line : lines) {
        const auto right = map.find(line->secondArea);
        const auto left = map.find(line->firstArea);
        // An inner line needs a polynomial on both sides; a name missing from the map ends the
        // computation.
        if (right == map.end() || left == map.end()) {
            throw new CXKvException(
                wxString(CFormat("area %s or %s does not exists", Utf8(line->secondArea).c_str(),
                                 Utf8(line->firstArea).c_str())),
                925);
        }
        if (m_Verbose) {
            PrintOut(CFormat("line name: %s\n", Utf8(line->name).c_str()));
            PrintOut(CFormat("NBR %s\n", Utf8(line->secondArea).c_str()));
            PrintOut(CFormat("NBL %s\n", Utf8(line->firstArea).c_str()));
            PrintOut(CFormat("Einfuehrung der Kante mit Nachbarn NBR %s und NBL %s\n",
                             Utf8(line->secondArea).c_str(), Utf8(line->firstArea).c_str()));
        }
        // p is the second area and r the first. Which one is subtracted makes no difference, since
        // the difference is observed as zero.
        const SPolynomData& p = PolynomBlock(right->second);
        const SPolynomData& r = PolynomBlock(left->second);
        if (m_Debug) {
            PrintOut(CFormat("ia0 %18ld na0 %18ld\n", static_cast<long>(p.start),
                             static_cast<long>(p.count)));
            PrintOut(
                CFormat("m0  %18ld  n0 %18ld\n", static_cast<long>(p.m), static_cast<long>(p.n)));
            PrintOut(CFormat("x00 %18f y00 %18f\n", p.x0, p.y0));
            PrintOut(CFormat("ia1 %18ld na1 %18ld\n", static_cast<long>(r.start),
                             static_cast<long>(r.count)));
            PrintOut(
                CFormat("m1  %18ld  n1 %18ld\n", static_cast<long>(r.m), static_cast<long>(r.n)));
            PrintOut(CFormat("x01 %18f y01 %18f\n", r.x0, r.y0));
        }
        // Only the message is given here; ObserveContinuity itself passes over such a line.
        if ((p.n == 0 || r.n == 0) && m_Verbose) {
            PrintOut(CFormat("do not set line with neighbour NBR %s and NBL %s\n",
                             Utf8(line->secondArea).c_str(), Utf8(line->firstArea).c_str()));
        }
        ObserveContinuity(p, r, *line, order, kBatchOrderMessage);
        if (m_Verbose) {
            PrintOut(CFormat("nobs   %16ld\n", static_cast<long>(m_NObs)));
            PrintOut(CFormat("vtpv1  %16f\n", m_Vtpv));
            PrintOut(CFormat("dvtpv1 %16f\n", m_DVtpv));
            PrintOut(CFormat("s0     %16f\n", std::sqrt(m_Vtpv / (m_NObs - m_NDim - 1)) * m_Qll));
        }
        ++loops;
    }
    if (m_Verbose) PrintOut(CFormat("count of loops %d\n", loops));
    std::fflush(stdout);
}

// Sets the polynomials to zero on the outer border for one order. With orders 1 and 2 they also
// vanish on the parallels on either side, which flattens them towards the border.
void CKvTrModelGrid::SetConstrOutside(XPolyWithParentList&, XPolyWithParentStringMap& map,
                                      long order) {
    RequireGrid();
    PrintOut(trafokern::kAsterisks74);
    PrintOut("PATCH Einfuehrung der Randbedingungen an Aussenkante\n");
    PrintOut(CFormat("PATCH mit AQAT_BORDER: %16.4e\n", m_AqatBorder));
    PrintOut(CFormat("PATCH     Qll        : %16.4f\n", m_Qll));
    PrintOut(CFormat("PATCH     S_APR      : %16.4f\n", m_SApr));
    PrintOut(CFormat("PATCH     NORMIERUNG : %16.4f\n", m_Normierung));
    SLineList& lines = *m_PolygonList->GetOutsideLines();
    if (lines.IsEmpty()) throw new CXKvException("no computes constrain", 926);
    Reserve(&m_Qat, m_Reserved.qat, m_NDim);
    for (const SLine* line : lines) {
        const auto right = map.find(line->secondArea);
        const auto left = map.find(line->firstArea);
        const bool hasRight = right != map.end(), hasLeft = left != map.end();
        // An outer line has exactly one neighbour in the map. Two would make it an inner line, and
        // none would leave nothing to constrain, so both cases throw.
        if (hasRight == hasLeft) throw new CXKvException("keine Aussenkante", 925);
        ObserveBorderZero(PolynomBlock(hasRight ? right->second : left->second), *line, order,
                          kBatchOrderMessage);
    }
    std::fflush(stdout);
}
