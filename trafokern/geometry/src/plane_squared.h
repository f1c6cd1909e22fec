// Squared distances of plane points, shared by the polygon operations.
#pragma once

#include "trafokern/kv_point.h"

namespace trafokern {

inline double SquaredDistance(const CXKvPoint& a, const CXKvPoint& b) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return dx * dx + dy * dy;
}

}  // namespace trafokern
