// Convex hull by gift wrapping.
#include <utility>

#include "plane_squared.h"
#include "trafokern/polygon.h"

using trafokern::SquaredDistance;

int CXPolygon::Wrap(CXKvPoint* points, int n) {
    if (!points || n < 1) return 0;
    int pick = 0;
    for (int i = 1; i < n; ++i)
        if (points[i].y() < points[pick].y()) pick = i;
    points[n] = points[pick];
    // Each step turns on counterclockwise: no pseudo-angle below the last
    // one. Of points in the same direction the farthest is the corner, and a
    // point on the current corner has no direction.
    double bound = 0;
    for (int m = 0; m < n; ++m) {
        std::swap(points[m], points[pick]);
        const CXKvPoint& from = points[m];
        pick = n;
        double best = 360;
        double bestDistance = 0;
        for (int i = m + 1; i <= n; ++i) {
            const double distance = SquaredDistance(from, points[i]);
            if (distance == 0) continue;
            const double angle = from.Theta(points[i]);
            if (angle < bound) continue;
            if (angle < best || (angle == best && distance > bestDistance)) {
                pick = i;
                best = angle;
                bestDistance = distance;
            }
        }
        if (pick == n) return m;
        bound = best;
    }
    return 0;
}
