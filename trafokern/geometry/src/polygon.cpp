// The polygon: its nodes, box, closed state, copies and listings.
#include "trafokern/polygon.h"

#include <cfloat>
#include <wx/listimpl.cpp>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/matrix.h"

// The macro comes from <wx/listimpl.cpp> and generates the list's member code.
WX_DEFINE_LIST(XPolygonList);

using trafokern::CFormat;
using trafokern::PrintOut;

CXPolygon::CXPolygon() {
    ResetBox();
}

// The argument is ignored.
CXPolygon::CXPolygon(int) : CXPolygon() {}

CXPolygon::CXPolygon(const CXPolygon& src) : CXPolygon() {
    *this = src;
}

// Adds deep copies of the source's nodes behind those already here; call ClearAll first for a
// plain copy. A cut matrix already here stays when the source has none. Without the self test the
// loop would append to the vector it walks.
CXPolygon& CXPolygon::operator=(const CXPolygon& src) {
    if (this == &src) return *this;
    for (const auto& node : src.m_nodes) AppendNode(new CXKvPoint(*node));
    if (src.m_cut) {
        if (!m_cut) m_cut = std::make_unique<CXMatrix>();
        m_cut->dupliziere(src.m_cut.get());
    }
    m_name = src.m_name;
    // Widened rather than replaced: the nodes that were already here stay
    // and must stay inside the box.
    if (src.m_boxSet) {
        CheckMaxMin(src.m_minX, src.m_minY);
        CheckMaxMin(src.m_maxX, src.m_maxY);
    }
    m_closed = src.m_closed;
    return *this;
}

CXPolygon::~CXPolygon() = default;

// Without nodes the limits are inverted, so the box test in IsMinDistanceGreater finds an ordinary
// point outside.
void CXPolygon::ResetBox() {
    m_boxSet = false;
    m_maxX = -DBL_MAX;
    m_minX = DBL_MAX;
    m_maxY = -DBL_MAX;
    m_minY = DBL_MAX;
}

// Takes ownership: the node must come from new and have no other owner. Null is ignored.
void CXPolygon::AppendNode(CXKvPoint* node) {
    if (!node) return;
    m_nodes.emplace_back(node);
    CheckMaxMin(node->x(), node->y());
    IsClosed();
}

void CXPolygon::CheckMaxMin(double x, double y) {
    if (!m_boxSet) {
        m_boxSet = true;
        m_maxX = m_minX = x;
        m_maxY = m_minY = y;
        return;
    }
    if (x > m_maxX) m_maxX = x;
    if (x < m_minX) m_minX = x;
    if (y > m_maxY) m_maxY = y;
    if (y < m_minY) m_minY = y;
}

// Compares names only, not coordinates. P1, P2, P1 is closed; a further P3 opens it again, as
// AppendNode asks anew each time.
bool CXPolygon::IsClosed() {
    m_closed = m_nodes.size() > 2 && m_nodes.back()->GetName() == m_nodes.front()->GetName();
    return m_closed;
}

// The name stays.
void CXPolygon::ClearAll() {
    m_nodes.clear();
    m_cut.reset();
    ResetBox();
    m_closed = false;
}

void CXPolygon::Init() {
    ResetBox();
    m_closed = false;
    m_cut.reset();
}

// The polygon keeps ownership, so the pointer is valid only while the node stays; null for an
// index past the end.
CXKvPoint* CXPolygon::GetNode(unsigned int i) const {
    return i < m_nodes.size() ? m_nodes[i].get() : nullptr;
}

void CXPolygon::GiveOverView() const {
    if (m_closed) PrintOut("closed polygon\n");
    PrintOut(CFormat("%d nodes in polgon\n", static_cast<int>(m_nodes.size())));
    for (const auto& node : m_nodes) node->punkt_out();
}

void CXPolygon::test() {
    CXPolygon polygon;
    const struct {
        const char* name;
        double x, y;
    } corners[] = {{"P1", 5, 5}, {"P2", 996, 2}, {"P3", 996, 731}, {"P4", 8, 728}, {"P1", 5, 5}};
    // The fifth corner repeats the name P1, which closes the polygon for the inside test.
    for (const auto& c : corners)
        polygon.AppendNode(new CXKvPoint(c.name, c.x, c.y, 0, 0.001, 0.001, 0.001, 0, 0, 0));
    polygon.GiveOverView();
    const CXKvPoint b("B", 33, 33, 0, 0.001, 0.001, 0.001, 0, 0, 0);
    PrintOut(polygon.IsInside(&b) ? "inside\n" : "not inside\n");
}

// Takes pointers to pointers, as a sort callback over an array of polygon pointers gets them.
int CXPolygon::PolygonCompare(const CXPolygon** a, const CXPolygon** b) {
    return (*a)->m_name.compare((*b)->m_name);
}
