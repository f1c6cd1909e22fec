// Turns, segment crossings and the point-in-polygon test.
#include <cfloat>

#include "plane_console.h"
#include "trafokern/kv_exception.h"
#include "trafokern/matrix.h"
#include "trafokern/polygon.h"

namespace {

CXKvPoint At(double x, double y) {
    return CXKvPoint(wxString(), x, y, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

int CXPolygon::ccw(const CXKvPoint* p0, const CXKvPoint* p1, const CXKvPoint* p2) {
    const double dx1 = p1->x() - p0->x();
    const double dy1 = p1->y() - p0->y();
    const double dx2 = p2->x() - p0->x();
    const double dy2 = p2->y() - p0->y();
    const double a = dx1 * dy2;
    const double b = dy1 * dx2;
    if (a > b) return 1;
    if (a < b) return -1;
    if (a != b) return 0;
    if (dx1 * dx2 < 0 || dy1 * dy2 < 0) return -1;
    return dx1 * dx1 + dy1 * dy1 < dx2 * dx2 + dy2 * dy2 ? 1 : 0;
}

int CXPolygon::IsCut(const CXKvPoint* a, const CXKvPoint* b, const CXKvPoint* c,
                     const CXKvPoint* d) {
    const int u = ccw(a, b, c);
    const int v = ccw(a, b, d);
    const int w = ccw(c, d, a);
    const int z = ccw(c, d, b);
    return (u * v < 0 && w * z < 0) || u * v * w * z == 0 ? 1 : 0;
}

int CXPolygon::IsCut(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                     double dy) {
    const CXKvPoint a = At(ax, ay), b = At(bx, by), c = At(cx, cy), d = At(dx, dy);
    return IsCut(&a, &b, &c, &d);
}

int CXPolygon::IsCut(const CXKvPoint* a, const CXKvPoint* b) const {
    for (size_t i = 0; i + 1 < m_nodes.size(); ++i)
        if (IsCut(a, b, m_nodes[i].get(), m_nodes[i + 1].get())) return 1;
    return 0;
}

CXMatrix* CXPolygon::IsCutRetV(const CXKvPoint* a, const CXKvPoint* b) {
    const int edges = m_nodes.empty() ? 0 : static_cast<int>(m_nodes.size()) - 1;
    m_cut = std::make_unique<CXMatrix>(edges, 1);
    for (int i = 0; i < edges; ++i)
        m_cut->set_element(i, 0, IsCut(a, b, m_nodes[i].get(), m_nodes[i + 1].get()));
    return m_cut.get();
}

int CXPolygon::IsInside(const CXKvPoint* t) {
    if (!IsClosed()) {
        trafokern::PrintOut("polygon not closed\n");
        trafokern::PrintErr("polygon not closed\n");
        throw new CXKvException("polygon not closed", 1001);
    }
    // Written so that a NaN coordinate is outside as well.
    if (!(t->x() <= m_maxX && t->x() >= m_minX && t->y() <= m_maxY && t->y() >= m_minY)) return 0;

    // The distinct corners q1 .. qM (all nodes but the last), read with the
    // start shifted by `shift`; q0 is qM. The test ray runs from t to the
    // right.
    const size_t m = m_nodes.size() - 1;
    const CXKvPoint ray = At(DBL_MAX, t->y());
    auto onRay = [&](const CXKvPoint* p) { return IsCut(p, p, t, &ray) == 1; };
    // A walk that ended on the ray would compare its first corners with a
    // corner on the ray instead of the one before the run: the walk starts
    // after the last corner off the ray. (When every corner is on the ray,
    // t is one of them and the walk returns at its first edge.)
    size_t last = m;
    while (last > 0 && onRay(m_nodes[last - 1].get())) --last;
    const size_t shift = last % m;
    auto q = [&](size_t i) { return m_nodes[(i + m - 1 + shift) % m].get(); };

    size_t j = 0;
    int k = 0;
    for (size_t i = 1; i <= m; ++i) {
        const CXKvPoint* qi = q(i);
        if (IsCut(t, t, q(i - 1), qi)) return 1;
        if (onRay(qi)) continue;
        const CXKvPoint* qj = q(j);
        if (IsCut(qi, qj, t, &ray))
            ++k;
        else if (i != j + 1 && ccw(t, &ray, qj) * ccw(t, &ray, qi) < 1)
            ++k;
        j = i;
    }
    return k & 1;
}
