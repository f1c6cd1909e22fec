// The frame of the sequential computation: the neighbourhoods of the
// polynomials, the lines attached to them and the reservation of the
// buffers for a moving window of polynomials.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"
#include "trafokern/polygon.h"

using trafokern::CFormat;
using trafokern::PrintOut;

namespace {

CXPolygon* AreaOf(const CXPolynom* p) {
    auto* polygon = static_cast<CXPolygon*>(p->GetSecondUserData());
    if (!polygon) throw new CXKvException("BUG", 939);
    return polygon;
}

// Half the diagonal of the polygon's box: no point of it lies farther from
// the box centre.
double HalfDiagonal(const CXPolygon& a) {
    return std::hypot(a.GetMaxX() - a.GetMinX(), a.GetMaxY() - a.GetMinY()) / 2;
}

// Half the difference of the coordinate sums is the difference of the box centres. Boxes from x 0
// to 10 and from 20 to 30 at equal height give (10 + 0 - 30 - 20) / 2 = -20, a distance of 20.
double CentreDistance(const CXPolygon& a, const CXPolygon& b) {
    return std::hypot((a.GetMaxX() + a.GetMinX() - b.GetMaxX() - b.GetMinX()) / 2,
                      (a.GetMaxY() + a.GetMinY() - b.GetMaxY() - b.GetMinY()) / 2);
}

}  // namespace

SPolyDependency::SPolyDependency()
    : neighbours(trafokern::kPolynomMapBuckets), pending(trafokern::kPolynomMapBuckets) {}

SPolyDependency* CKvTrModelGrid::DependencyOf(const CXPolynom* p) {
    return static_cast<SPolyDependency*>(p->GetDependencyData());
}

// Builds the dependency records, reserves buffers for the expected window and then runs the chosen
// components one after the other. The records serve all three lists, so they are made once before
// the first component and freed after the last. An exception is passed on after the same cleanup,
// extended by the point and polynomial records.
void CKvTrModelGrid::ComputeSequential(bool x, bool y, bool z) {
    try {
        int minSize = 0;
        const int rc = InitSequentialCompute(m_PolynomGrid, minSize);
        if (rc != 0)
            throw new CXKvException(
                wxString(CFormat("InitSequentialCompute() failed, rc=%i\n", rc)), 950);
        PrintOut(CFormat("InitSequentialCompute calculated minimum model size %i\n", minSize));
        int count = 0, largest = 0;
        // The X list alone provides largest. A component that needs more room than this is still
        // served, because KInitCheckMemoryQ enlarges the buffers when a polynomial enters.
        const int total = GuessNumberOfParams(m_PolynomGrid->GetPolynomListX(), count, largest);
        if (m_Progress) PrintOut(CFormat("Overall problem size %i parameter\n", total));
        ReserveNeighbourhoods(largest, minSize);
        if (x) SequentialCompute(m_PolynomGrid->GetPolynomListX(), 0);
        if (y) SequentialCompute(m_PolynomGrid->GetPolynomListY(), 1);
        if (z) SequentialCompute(m_PolynomGrid->GetPolynomListZ(), 2);
    } catch (...) {
        // Records left attached would make every later computation over the
        // same points fail.
        ReleaseBlocks(m_PolynomGrid->GetPolynomListX());
        ReleaseBlocks(m_PolynomGrid->GetPolynomListY());
        ReleaseBlocks(m_PolynomGrid->GetPolynomListZ());
        UninitSequentialCompute(m_PolynomGrid);
        // Zeroed records make a later Reserve or KInitCheckMemoryQ ask for memory again instead of
        // relying on sizes from this run.
        m_Reserved = {};
        KInitRenew();
        throw;
    }
    m_Reserved = {};
    KInitRenew();
    UninitSequentialCompute(m_PolynomGrid);
}

// Tries generous sizes first and settles for less when memory is short. With largest 16 and
// minSize 4 the window is 64, and the attempts are 256, 192, 128, 96 and 64 parameters. An
// exception follows when even the last one fails.
void CKvTrModelGrid::ReserveNeighbourhoods(int largest, int minSize) {
    const std::int64_t window = static_cast<std::int64_t>(largest) * minSize;
    const std::int64_t tries[] = {window * 4, window * 3, window * 2,
                                  static_cast<std::int64_t>(minSize * 1.5 * largest), window};
    for (std::int64_t a : tries)
        if (KInitReserveMemory(static_cast<int>(std::min<std::int64_t>(a, INT_MAX / 2))) == 0)
            return;
    throw new CXKvException(
        wxString(CFormat("KInitReserveMemory(%i) failed finally\n", static_cast<int>(window))),
        911);
}

// Reserves the six vectors and the matrix together for a parameters and 20 spare ones. Returns 0
// when everything succeeded and 1 otherwise. After a failure the remaining buffers are still
// resized, and the failed one keeps its old recorded size.
int CKvTrModelGrid::KInitReserveMemory(int a) {
    bool failed = false;
    auto resize = [&](double** buffer, std::int32_t& reserved, std::int64_t elements,
                      std::int64_t recorded) {
        // A count beyond the buffers' int sizes cannot be reserved.
        if (elements > INT_MAX) {
            failed = true;
            return;
        }
        try {
            ReallocMem(buffer, static_cast<int>(elements));
            reserved = static_cast<std::int32_t>(recorded);
        } catch (CXKvException* e) {
            delete e;
            failed = true;
        }
    };
    // For a = 64 this gives n = 84: vectors of 85 values and a matrix of 84 * 85 / 2 + 1 = 3571.
    // The recorded sizes, 84 and 3570, leave out the extra element. The sum is formed in 64 bits
    // so that a large a cannot overflow.
    const std::int64_t n = static_cast<std::int64_t>(a) + 20;
    resize(&m_X, m_Reserved.x, n + 1, n);
    resize(&m_Apr, m_Reserved.apr, n + 1, n);
    resize(&m_Qat, m_Reserved.qat, n + 1, n);
    resize(&m_A0, m_Reserved.a0, n + 1, n);
    resize(&m_A1, m_Reserved.a1, n + 1, n);
    resize(&m_A2, m_Reserved.a2, n + 1, n);
    // The matrix is stored as one triangle, diagonal included, so n parameters take n * (n + 1) /
    // 2 values.
    resize(&m_Qxx, m_Reserved.qxx, n * (n + 1) / 2 + 1, n * (n + 1) / 2);
    if (!failed) return 0;
    PrintOut(CFormat("Warning: first try to allocate memory for %i parameters failed\n",
                     static_cast<int>(n)));
    return 1;
}

// Tests the matrix alone, as KInitReserveMemory sizes the vectors along with it. After a
// reservation with a = 64 the record is 3570, which is enough for 84 parameters; 85 need 3655 and
// cause a new reservation with 20 spare ones.
int CKvTrModelGrid::KInitCheckMemoryQ(int a) {
    if (m_Reserved.qxx < static_cast<std::int64_t>(a) * (a + 1) / 2) return KInitReserveMemory(a);
    return 0;
}

// The dependency records of the three lists must exist before the lines are attached to them.
// minSize becomes the largest number of later neighbours that a polynomial has in its list.
int CKvTrModelGrid::InitSequentialCompute(CXPolynomGrid* grid, int& minSize) {
    int later[3] = {};
    InitPolyDependencies(&grid->GetPolynomListX(), later[0]);
    InitPolyDependencies(&grid->GetPolynomListY(), later[1]);
    InitPolyDependencies(&grid->GetPolynomListZ(), later[2]);
    minSize = *std::max_element(later, later + 3);
    for (SLineList* lines : {m_PolygonList->GetInnerLines(), m_PolygonList->GetOutsideLines()}) {
        for (SLine* line : *lines) {
            if (!line) throw new CXKvException("BUG", 939);
            AddLineToDependencies(line, m_PolyMapX);
            AddLineToDependencies(line, m_PolyMapY);
            AddLineToDependencies(line, m_PolyMapZ);
        }
    }
    return 0;
}

void CKvTrModelGrid::UninitSequentialCompute(CXPolynomGrid* grid) {
    FreeDependencyData(&grid->GetPolynomListX());
    FreeDependencyData(&grid->GetPolynomListY());
    FreeDependencyData(&grid->GetPolynomListZ());
}

void CKvTrModelGrid::FreeDependencyData(XPolyWithParentList* list) {
    for (CXPolyWithParent* p : *list) {
        if (!p) continue;
        delete DependencyOf(p);
        p->SetDependencyData(nullptr);
    }
}

// Gives the polynomials fresh records first, because the pair loop writes into the records of both
// partners. Each pair is visited once, from its earlier member, but entered on both sides. Three
// mutually near polynomials have 2, 1 and 0 later neighbours, so largest becomes 2.
int CKvTrModelGrid::InitPolyDependencies(XPolyWithParentList* list, int& largest) {
    for (CXPolyWithParent* p : *list) {
        if (!p) throw new CXKvException("error, coorupt polynom list", 901);
        delete DependencyOf(p);
        // Cleared before the allocation, so that a failure there does not leave a pointer to the
        // deleted record for FreeDependencyData to delete again.
        p->SetDependencyData(nullptr);
        auto* record = new (std::nothrow) SPolyDependency;
        if (!record) throw new CXKvException("error while alloc mem", 902);
        p->SetDependencyData(record);
    }
    largest = 0;
    for (auto i = list->begin(); i != list->end(); ++i) {
        CXPolyWithParent* pi = *i;
        CXPolygon& ai = *AreaOf(pi);
        int later = 0;
        auto j = i;
        for (++j; j != list->end(); ++j) {
            CXPolyWithParent* pj = *j;
            CXPolygon& aj = *AreaOf(pj);
            if (ai.IsMinDistanceGreater(aj, m_SeqRadius)) {
                // Farther than the radius, yet the boxes say nearer: the
                // distance test is broken.
                const double centres = CentreDistance(ai, aj);
                // With radius 100 and half diagonals of 10 each the limit is 80. Centres that
                // close keep even the farthest points within 80 + 10 + 10 = 100, which contradicts
                // the answer just received.
                if (centres <= m_SeqRadius - (HalfDiagonal(ai) + HalfDiagonal(aj))) {
                    PrintOut(CFormat("mean_dist = %lf\n", centres));
                    throw new CXKvException("BUG, IsMinDistanceGreater() failed", 941);
                }
                continue;
            }
            SPolyDependency* di = DependencyOf(pi);
            SPolyDependency* dj = DependencyOf(pj);
            di->neighbours[pj->GetName()] = pj;
            // Both maps start equal but shrink differently: pending loses a neighbour when that
            // neighbour has been processed, while neighbours is emptied as a whole when its owner
            // has been.
            di->pending[pj->GetName()] = pj;
            dj->neighbours[pi->GetName()] = pi;
            dj->pending[pi->GetName()] = pi;
            ++later;
        }
        largest = std::max(largest, later);
    }
    return 0;
}

// Enters the line in the records of the polynomials on both sides, so an inner line is found from
// whichever of the two enters the state later. The name "-1" stands for no polynomial on that side
// and is passed over; another name absent from the map throws.
void CKvTrModelGrid::AddLineToDependencies(SLine* line, XPolyWithParentStringMap& map) {
    auto attach = [&](const wxString& area, int withoutRecord, int unknownArea) {
        const auto found = map.find(area);
        if (found == map.end()) {
            if (area != "-1") throw new CXKvException("BUG", unknownArea);
            return;
        }
        SPolyDependency* record = DependencyOf(found->second);
        if (!record) throw new CXKvException("BUG", withoutRecord);
        record->lines.Append(line);
    };
    attach(line->firstArea, 940, 942);
    attach(line->secondArea, 941, 943);
}
