// Merging grids cell by cell.
#include <wx/log.h>

#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "polynom_grid_cells.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/polynom_grid.h"

// Adds copies of the source polynomials whose cell is still free in target. An occupied cell is
// skipped if both polynomials are the same and raises an exception if they differ.
void CXPolynomGrid::AddPolynoms(XPolyWithParentList& target, const XPolyWithParentList& source) {
    for (CXPolyWithParent* s : source) {
        // The position of the source polynomial serves as a test point, because the lookup by cell
        // takes a point.
        CXKvPoint point("test", s->GetX0(), s->GetY0(), 0, 0.001, 0.001, 0.001, 0, 0, 0);
        CXPolyWithParent* same = nullptr;
        for (CXPolyWithParent* t : target)
            if (IsPointOnPolynom(&point, t)) same = t;
        if (same) {
            if (*same != *s)
                throw new CXKvException("different values for same polynom found", 301);
            if (m_verbose) wxLogMessage("same polynom found");
            continue;
        }
        auto* copy = new CXPolyWithParent(*s);
        // The copy must point to this grid's basis, as the other grid may be gone first.
        copy->SetPolynomArt(m_art.get());
        target.Append(copy);
        m_shouldWriteAfterAdd = true;
    }
    SortPolynoms();
}

// Unlike a usual +, this changes the left operand and returns it. All compatibility checks come
// before the first change, so a refused grid leaves this one as it was.
CXPolynomGrid& CXPolynomGrid::operator+(const CXPolynomGrid& other) {
    if (&other == this) throw new CXKvException("tried operation + with same object", 303);
    if (other.m_kindOfVals != m_kindOfVals)
        throw new CXKvException("objects are not compatible value kind", 306);
    if (trafokern::KindOf(other.m_art.get()) != trafokern::KindOf(m_art.get()))
        throw new CXKvException("objects are not compatible polynom kind", 308);
    constexpr double kBorder = 1e-15;
    const double difference = std::fabs(other.m_normierung - m_normierung);
    // Negated, so that a NaN normalisation is incompatible too.
    if (!(difference <= kBorder))
        throw new CXKvException(
            trafokern::CFormat("objects are not compatible in normalization %e (border=%e)",
                               difference, kBorder),
            307);
    // The origins are merged first because AddPolynoms numbers cells from them. Origins 0 and -200
    // give -200, and both grids' polynomials are then compared in the same numbering.
    m_xOrigin = std::min(m_xOrigin, other.m_xOrigin);
    m_yOrigin = std::min(m_yOrigin, other.m_yOrigin);
    AddPolynoms(m_polynomsX, other.m_polynomsX);
    AddPolynoms(m_polynomsY, other.m_polynomsY);
    AddPolynoms(m_polynomsZ, other.m_polynomsZ);
    return *this;
}
