// Distances between points and polygons.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "plane_squared.h"
#include "trafokern/polygon.h"

using trafokern::SquaredDistance;

namespace {

bool SamePlace(const CXKvPoint& a, const CXKvPoint& b) {
    return a.x() == b.x() && a.y() == b.y();
}

// Squared distance from p to the segment a-b: to the nearer end when the
// angle at that end is not acute, else to the line through a and b.
double SegmentSquaredDistance(const CXKvPoint& p, const CXKvPoint& a, const CXKvPoint& b) {
    if (SamePlace(p, a) || SamePlace(p, b)) return 0;
    const double pa = SquaredDistance(p, a);
    // Coincident ends leave no line to measure to and would make the divisor ab zero.
    if (SamePlace(a, b)) return pa;
    const double pb = SquaredDistance(p, b);
    const double ab = SquaredDistance(a, b);
    // With a = (0,0) and b = (10,0), p = (-3,4) has pb 185 >= 100 + 25 and gives pa = 25. For p =
    // (3,4) neither test holds: cross is -40, and 1600 / 100 = 16.
    if (pb >= ab + pa) return pa;
    if (pa >= ab + pb) return pb;
    const double cross = (a.y() - p.y()) * (b.x() - a.x()) - (a.x() - p.x()) * (b.y() - a.y());
    return cross * cross / ab;
}

}  // namespace

// The modulo adds the side from the last node to the first. DBL_MAX without nodes.
double CXPolygon::MinSquaredDistance(const CXKvPoint* p) const {
    double best = DBL_MAX;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const CXKvPoint& next = *m_nodes[(i + 1) % m_nodes.size()];
        best = std::min(best, SegmentSquaredDistance(*p, *m_nodes[i], next));
    }
    return best;
}

double CXPolygon::MinDistanceTo(const CXKvPoint* p) {
    // Before the inside test, which needs a closed polygon.
    if (m_nodes.empty()) return 1;
    // Negative results are codes, not distances: -2 for a single node, -1 for a point inside.
    if (m_nodes.size() == 1) return -2;
    if (IsInside(p)) return -1;
    return std::sqrt(MinSquaredDistance(p));
}

// Both directions are needed, as the nearest corner may belong to either polygon. A negative code
// is below every distance and so wins the minimum.
double CXPolygon::MinDistanceTo(CXPolygon& other) {
    double best = DBL_MAX;
    for (const auto& node : m_nodes) best = std::min(best, other.MinDistanceTo(node.get()));
    for (const auto& node : other.m_nodes) best = std::min(best, MinDistanceTo(node.get()));
    return best;
}

bool CXPolygon::IsMinDistanceGreater(const CXKvPoint* p, double d) {
    // A point outside the box widened by d is farther than d from all nodes and sides, which
    // spares the costlier tests.
    if (p->x() > m_maxX + d || p->x() < m_minX - d || p->y() > m_maxY + d || p->y() < m_minY - d)
        return true;
    // Must precede the side distances: a point deep inside may be farther than d from every side.
    if (IsInside(p)) return false;
    // Comparing squares saves the root but drops the sign of d, so d must not be negative.
    return MinSquaredDistance(p) > d * d;
}

bool CXPolygon::IsMinDistanceGreater(CXPolygon& other, double d) {
    if (m_minX > other.m_maxX + d || other.m_minX > m_maxX + d || m_minY > other.m_maxY + d ||
        other.m_minY > m_maxY + d)
        return true;
    // The first node within d settles the answer.
    for (const auto& node : m_nodes)
        if (!other.IsMinDistanceGreater(node.get(), d)) return false;
    for (const auto& node : other.m_nodes)
        if (!IsMinDistanceGreater(node.get(), d)) return false;
    return true;
}
