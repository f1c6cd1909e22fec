// Filling a grid from lists of polynomials.
#include <algorithm>

#include "plane_console.h"
#include "polynom_grid_cells.h"
#include "trafokern/polynom_grid.h"

namespace {

// Copies of the polynomials of from, with the basis kind art, into to.
void CopyInto(XPolyWithParentList& to, const XPolyWithParentList& from, CXPolynomArt* art) {
    for (const CXPolyWithParent* polynom : from) {
        auto* copy = new CXPolyWithParent(*polynom);
        // The copy would otherwise keep the basis of its source, which belongs to another owner
        // and may be deleted before this grid.
        copy->SetPolynomArt(art);
        to.Append(copy);
    }
}

}  // namespace

// Replaces the grid's polynomials with copies, so the caller keeps its lists. Empty lists or
// unequal counts leave an empty grid with normalisation 1 and no basis.
void CXPolynomGrid::ReadPolList(XPolyWithParentList& x, XPolyWithParentList& y,
                                XPolyWithParentList& z) {
    ClearPolynoms();
    if (x.IsEmpty() || y.GetCount() != x.GetCount() || z.GetCount() != x.GetCount()) {
        if (!x.IsEmpty())
            trafokern::PrintOut("inconsistent number of polynoms for X, Y and Z component");
        m_art.reset();
        m_normierung = 1;
        m_kindOfVals = 0;
        m_nStatX = m_nStatY = m_nStatZ = 0;
        return;
    }
    // The basis must be in place before the copies are made, since they point to it. If the first
    // polynomial has none, the grid keeps its own.
    if (CXPolynomArt* art = x.GetFirst()->GetData()->GetPolynomArt())
        m_art = trafokern::MakePolynomArt(art->GetPolynomKind());
    CopyInto(m_polynomsX, x, m_art.get());
    CopyInto(m_polynomsY, y, m_art.get());
    CopyInto(m_polynomsZ, z, m_art.get());
    bool first = true;
    // The origin is the smallest lower corner of the cells: x0 = 150 with normalisation 50 gives
    // 100.
    for (const CXPolyWithParent* polynom : x) {
        m_normierung = polynom->GetNormierung();
        const double xOrigin = polynom->GetX0() - m_normierung;
        const double yOrigin = polynom->GetY0() - m_normierung;
        m_xOrigin = first ? xOrigin : std::min(m_xOrigin, xOrigin);
        m_yOrigin = first ? yOrigin : std::min(m_yOrigin, yOrigin);
        first = false;
    }
    SortPolynoms();
}
