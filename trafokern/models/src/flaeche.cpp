// Areas of identical points: the point maps, the centre point and the
// listings.
#include "trafokern/flaeche.h"

#include <cmath>
#include <cstdio>
#include <wx/listimpl.cpp>

WX_DEFINE_USER_EXPORTED_LIST(XFlaecheList);

CXFlaeche::CXFlaeche() {
    m_polygons.DeleteContents(true);
}

CXFlaeche::CXFlaeche(wxString& name) : CXFlaeche() {
    m_name = name;
}

CXFlaeche::~CXFlaeche() {
    if (m_userData)
        std::fputs("ERROR, Exception: UserData not NULL in CXFlaeche::~CXFlaeche()\n", stderr);
    m_polygons.Clear();
    ClearPoints();
}

void CXFlaeche::Create() {
    m_userData = nullptr;
    m_centre = DB_koord{};
}

int CXFlaeche::AddPoint(CXKvPoint* point) {
    if (m_diff.count(point->GetName())) return 1;
    m_diff[point->GetName()] = new CXKvPoint(point);
    compute_mittelp();
    return 0;
}

int CXFlaeche::AddPoint(CXKvPoint& point) {
    return AddPoint(&point);
}

bool CXFlaeche::ExistPoint(wxString& name) {
    return m_diff.count(name) != 0;
}

CXKvPoint* CXFlaeche::GetPoint(wxString& name) {
    const auto found = m_diff.find(name);
    if (found != m_diff.end()) return found->second;
    std::fputs("point non existent\n", stderr);
    return nullptr;
}

void CXFlaeche::compute_mittelp() {
    double sx = 0, sy = 0, sz = 0;
    for (const auto& [name, p] : m_diff) {
        sx += p->x();
        sy += p->y();
        sz += p->z();
    }
    // With no points the quotients are 0/0, NaN on purpose.
    const double n = static_cast<double>(m_diff.size());
    m_centre = DB_koord{};
    m_centre.x = sx / n;
    m_centre.y = sy / n;
    m_centre.z = sz / n;
}

void CXFlaeche::AddUStPolygon(CXPolygon* polygon) {
    if (!m_polygons.Find(polygon)) m_polygons.Append(polygon);
}

void CXFlaeche::ClearPoints(XKvPointMap& map) {
    for (auto& [name, p] : map) delete p;
    map.clear();
}

void CXFlaeche::ClearPoints() {
    // Points added with AddPoint are in the difference map only, so the maps
    // hold every point exactly once.
    ClearPoints(m_diff);
    ClearPoints(m_source);
    ClearPoints(m_target);
    ClearPointsList(m_diffList);
    ClearPointsList(m_sourceList);
    ClearPointsList(m_targetList);
}

void CXFlaeche::ClearPointsList(XKvPointList& list) {
    list.DeleteContents(false);
    list.Clear();
}

void CXFlaeche::ClearAll() {
    m_name.clear();
    ClearPoints();
}

void CXFlaeche::stuetzpunkte_out() {
    for (const auto& [name, p] : m_diff) p->punkt_out(m_name);
}

void CXFlaeche::stuetzpunkte_out_sol() {
    for (const auto& [name, p] : m_diff) p->punkt_out_sol(false);
}

void CXFlaeche::xy2yx() {
    for (auto& [name, p] : m_diff) p->xy2yx();
    compute_mittelp();
}
