// The grid's lists, cells and lookups.
#include "trafokern/polynom_grid.h"

#include <limits>

#include "polynom_grid_cells.h"
#include "polynom_list_delete.h"
#include "trafokern/kv_point.h"

using trafokern::CellIndex;

// A new grid starts with the Chebyshev basis, so NewPolynom has a kind to hand out before any file
// or list has been read.
CXPolynomGrid::CXPolynomGrid() : m_art(std::make_unique<CXPolynomArtTsch>()) {}

CXPolynomGrid::~CXPolynomGrid() {
    // The base version: a derived grid has released what it adds already.
    CXPolynomGrid::ClearPolynoms();
    delete[] m_statX;
    delete[] m_statY;
    delete[] m_statZ;
}

// Takes ownership of art. The early return matters: resetting the pointer to the object it already
// holds would delete that object. The polynomials keep plain pointers to the basis, so all three
// lists must be repointed once the old one is gone.
void CXPolynomGrid::SetPolynomArt(CXPolynomArt* art) {
    if (art == m_art.get()) return;
    m_art.reset(art);
    for (XPolyWithParentList* list : {&m_polynomsX, &m_polynomsY, &m_polynomsZ})
        for (CXPolyWithParent* polynom : *list) polynom->SetPolynomArt(art);
}

bool CXPolynomGrid::IsValidFor(CXKvPoint&) {
    return false;
}

void CXPolynomGrid::TrPoint(CXKvPoint&) {}

void CXPolynomGrid::GetValues(const double&, const double&, double&, double&, double&) {}

long CXPolynomGrid::WritePolInitFileRtcmBin(wxFileName&, long) {
    return 0;
}

void CXPolynomGrid::WritePolInitFileRtcmBin(wxFileName&) {}

long CXPolynomGrid::ReadPolInitFileRtcmBin(wxFileName&, long) {
    return 0;
}

void CXPolynomGrid::ClearPolynoms() {
    trafokern::DeletePolynoms(m_polynomsX);
    trafokern::DeletePolynoms(m_polynomsY);
    trafokern::DeletePolynoms(m_polynomsZ);
}

// The polynomials go before the basis they point to. With the normalisation at 0 no coordinate has
// a cell, so lookups by cell match nothing until a new one is set.
void CXPolynomGrid::Clear() {
    ClearPolynoms();
    m_id = 0;
    m_kindOfVals = 0;
    m_xOrigin = 0;
    m_yOrigin = 0;
    m_normierung = 0;
    m_art.reset();
}

void CXPolynomGrid::InitRawGrid(wxString&) {}

void CXPolynomGrid::SortPolynoms() {
    for (XPolyWithParentList* list : {&m_polynomsX, &m_polynomsY, &m_polynomsZ})
        list->Sort(CXPolyWithParent::PolynomWithParentCompare);
}

// The caller owns the result. It borrows the grid's basis and copies the normalisation as it is
// now, so both must be set before polynomials are made.
CXPolyWithParent* CXPolynomGrid::NewPolynom() const {
    auto* polynom = new CXPolyWithParent;
    polynom->SetPolynomArt(m_art.get());
    polynom->SetNormierung(m_normierung);
    return polynom;
}

// A coordinate in no cell gives 4294967295, which is also the id of the cell just left of the
// origin. IsPointOnPolynom compares the optional values instead and so keeps the two apart.
unsigned long CXPolynomGrid::CompXId(double x) const {
    return CellIndex(x, m_xOrigin, m_normierung)
        .value_or(std::numeric_limits<std::uint32_t>::max());
}

unsigned long CXPolynomGrid::CompYId(double y) const {
    return CellIndex(y, m_yOrigin, m_normierung)
        .value_or(std::numeric_limits<std::uint32_t>::max());
}

// Two positions match when they fall into the same cell, not when they are equal. With origin 0
// and normalisation 50 cells are 100 wide, so x = 130 and x0 = 150 both give cell 1.
bool CXPolynomGrid::IsPointOnPolynom(CXKvPoint* point, CXPolynom* polynom) const {
    const auto px = CellIndex(point->x(), m_xOrigin, m_normierung);
    const auto py = CellIndex(point->y(), m_yOrigin, m_normierung);
    // A point or origin in no cell shares none.
    return px && py && px == CellIndex(polynom->GetX0(), m_xOrigin, m_normierung) &&
           py == CellIndex(polynom->GetY0(), m_yOrigin, m_normierung);
}

// The value in found steers the search: null scans the whole list, a polynomial of the list
// continues behind it, and one that is not in the list ends the call. Without a match found keeps
// its value.
void CXPolynomGrid::FindPolynom(CXKvPoint& point, XPolyWithParentList& list,
                                CXPolyWithParent** found) {
    auto node = list.GetFirst();
    if (*found) {
        node = list.Find(*found);
        if (!node) return;
        node = node->GetNext();
    }
    // There is no break, so the last match in the list wins.
    for (; node; node = node->GetNext())
        if (IsPointOnPolynom(&point, node->GetData())) *found = node->GetData();
}

// Fills the three lists with the grid's own pointers, not copies, so the polynomials remain the
// grid's to delete and the results must not outlive them.
void CXPolynomGrid::ExtractPolynoms(XPolyWithParentList& x, XPolyWithParentList& y,
                                    XPolyWithParentList& z, double px, double py, double d) {
    // Positions are cell centres, so half a cell is added to reach cells that only touch the
    // square around the point. With d = 10, normalisation 50 and px = 100, x0 may run from 40 to
    // 160, both ends included.
    const double c = d + m_normierung;
    const auto near = [&](const CXPolynom* p) {
        return px - c <= p->GetX0() && p->GetX0() <= px + c && py - c <= p->GetY0() &&
               p->GetY0() <= py + c;
    };
    const std::pair<XPolyWithParentList*, const XPolyWithParentList*> lists[] = {
        {&x, &m_polynomsX}, {&y, &m_polynomsY}, {&z, &m_polynomsZ}};
    for (const auto& [out, in] : lists) {
        out->Clear();
        for (CXPolyWithParent* polynom : *in)
            if (near(polynom)) out->Append(polynom);
    }
}
