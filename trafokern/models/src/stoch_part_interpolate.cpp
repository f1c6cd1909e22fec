// Interpolation of the residuals at a point, neighbour and influence queries.
#include <wx/log.h>

#include <cmath>
#include <iostream>

#include "trafokern/kv_exception.h"
#include "trafokern/plane_point.h"
#include "trafokern/stoch_part.h"

namespace {

// Every far entry weighs this much, so that far from all reference points
// the correction is their plain mean.
const double kFarWeight = std::exp(-20.0);

// NaN marks a parameter that was not set. Without this test it would spread through the weights
// into the coordinates.
void RequireSet(double value) {
    if (std::isnan(value)) throw new CXKvException("stochastic part parameters not set", 556);
}

// The three tests of a neighbour: both axis distances and the plane distance
// with the y difference scaled by yFactor.
bool IsNear(const SPoint3D& record, const CXPunkt& at, double distance, double yFactor) {
    // The axis tests come first, so the plane distance is computed only for records that pass
    // both. The limit itself still counts as near. With distance 100 and yFactor 2, a y difference
    // of 60 counts as 120 and is refused.
    const CXPunkt other(wxString(), record.x, record.y);
    return std::fabs(record.x - at.get_X()) <= distance &&
           std::fabs(record.y - at.get_Y()) * yFactor <= distance &&
           at.get_strecke_modifiziert(&other, yFactor) <= distance;
}

}  // namespace

// Forms the mean of the residuals weighted by exp(-d / L), subtracts the overall mean and adds the
// rest to the point. The distance has no influence on the correction; it only decides the result,
// which is true when the nearest entry lies within it. The unnamed flag is not used.
bool CXTrStochPart::TrRestfehler(CXKvPoint& point, double& distance, double& correlationLength,
                                 const double& yFactor, bool, bool keepHeight) {
    const std::size_t used = UsedPoints();
    if (used == 0) throw new CXKvException("m_StochPart.Points[] not initialized", 555);
    // The weights are those of the position in single precision.
    const double px = static_cast<float>(point.x());
    const double py = static_cast<float>(point.y());
    const double L = correlationLength;
    // At 20 correlation lengths the exponential has fallen to exp(-20), which equals kFarWeight,
    // so the weight does not jump at the border. L = 1000 puts the border at 20000. It is squared
    // so that far entries need no root.
    const double far = (20 * L) * (20 * L);
    double nearest = 1e99;
    double w = 0, sx = 0, sy = 0, sz = 0;
    double farCount = 0, fx = 0, fy = 0, fz = 0;
    const SStPartPoint* p = m_StochPart.Points.data();
    for (std::size_t i = 0; i < used; ++i) {
        const double ey = std::fabs(py - p[i].y) * yFactor;
        const double ex = px - p[i].x;
        const double d2 = ey * ey + ex * ex;
        // Kept as a square and compared with the squared distance in the return statement.
        nearest = std::min(nearest, d2);
        if (d2 >= far) {
            farCount += 1;
            fx += p[i].dx;
            fy += p[i].dy;
            fz += p[i].dz;
        } else {
            const double wi = std::exp(-std::sqrt(d2) / L);
            w += wi;
            sx += wi * p[i].dx;
            sy += wi * p[i].dy;
            sz += wi * p[i].dz;
        }
    }
    // The means are computed at the first use and then kept while m_meanSet holds, so code that
    // changes the residuals has to reset that flag.
    if (!m_meanSet) TrRestfehlerInf();
    if (farCount > 0) {
        // The far entries enter as one block with a common weight. With five far entries and no
        // near one, w is 5 * kFarWeight and sx is kFarWeight * fx, so the quotient is fx / 5.
        w += farCount * kFarWeight;
        sx += kFarWeight * fx;
        sy += kFarWeight * fy;
        sz += kFarWeight * fz;
    }
    double rx = 0, ry = 0, rz = 0;
    // A NaN weight fails this comparison too and ends in the message instead of the divisions.
    if (w > 0.1 * kFarWeight) {
        rx = sx / w;
        ry = sy / w;
        rz = sz / w;
    } else {
        std::cerr << "BUG in CXTrStochPart::TrRestfehler() !" << std::endl;
    }
    // Only the deviation from the overall mean is applied: a local value of 0.03 with a mean of
    // 0.02 moves the point by 0.01.
    point.SetX(point.x() + (rx - m_meanX));
    point.SetY(point.y() + (ry - m_meanY));
    if (!keepHeight) point.SetZ(point.z() + (rz - m_meanZ));
    return distance * distance >= nearest;
}

bool CXTrStochPart::TrRestfehler(CXKvPoint& point, bool keepHeight) {
    RequireSet(m_distance);
    RequireSet(m_correlationLength);
    RequireSet(m_yFactor);
    return TrRestfehler(point, m_distance, m_correlationLength, m_yFactor, false, keepHeight);
}

// Averages over the coordinate records that have a residual as partner; the others do not count in
// n. With none, the means keep their former values, but the flag is set all the same, so the
// search is not repeated for each point.
void CXTrStochPart::TrRestfehlerInf() {
    std::size_t n = 0;
    double x = 0, y = 0, z = 0;
    for (const auto& entry : m_coordsById) {
        const SPoint3D* residual = entry.second->partner;
        if (!residual) continue;
        ++n;
        x += residual->x;
        y += residual->y;
        z += residual->z;
    }
    if (n > 0) {
        m_meanX = x / n;
        m_meanY = y / n;
        m_meanZ = z / n;
    }
    std::cerr << "Mean Restfehler: X=" << m_meanX << ", Y=" << m_meanY << ", Z=" << m_meanZ
              << std::endl
              << "Total number of RefPoints: " << n << std::endl;
    m_meanSet = true;
}

bool CXTrStochPart::TrRestfehlerOld(CXKvPoint&, double&, double&, double&, bool, bool) {
    return false;
}

// Appends copies made with new to whatever the list already holds. The caller has to free them,
// for instance through DeleteContents(true) as Extract does.
void CXTrStochPart::GetNeighbours(CXKvPoint& point, SPoint3DList& list, double distance,
                                  double yFactor) {
    if (m_coordsById.empty()) {
        wxLogMessage("no reference point is given");
        return;
    }
    const CXPunkt at(wxString(), point.x(), point.y());
    for (const auto& entry : m_coordsById)
        if (IsNear(*entry.second, at, distance, yFactor)) list.Append(new SPoint3D(*entry.second));
}

void CXTrStochPart::GetNeighbours(CXKvPoint& point, SPoint3DList& list) {
    RequireSet(m_distance);
    RequireSet(m_yFactor);
    GetNeighbours(point, list, m_distance, m_yFactor);
}

// Stops at the first near record, so the result depends on no particular neighbour. A record
// without a partner throws when the search reaches it before finding a near one.
bool CXTrStochPart::IsInInfluenceArea(CXKvPoint& point, double& distance, double& yFactor) {
    if (m_coordsById.empty()) {
        wxLogMessage("no reference point is given");
        return false;
    }
    const CXPunkt at(wxString(), point.x(), point.y());
    for (const auto& entry : m_coordsById) {
        const SPoint3D& record = *entry.second;
        if (!record.partner) {
            wxLogMessage("warning point with id %ld not found", static_cast<long>(record.id));
            throw new CXKvException("point not found", 505);
        }
        if (IsNear(record, at, distance, yFactor)) return true;
    }
    return false;
}

// Collects the points around x, y with a margin of half the distance and no scaling of y: a
// distance of 1000 searches up to 1500. The previous points of out are dropped.
void CXTrStochPart::Extract(SStochasticPartV2& out, double x, double y, double distance) {
    CXKvPoint helper("HELPPOINT", x, y, 0, 0.001, 0.001, 0.001, 0, 0, 0);
    SPoint3DList neighbours;
    // Makes the list the owner of the copies that GetNeighbours appends, so they are freed when it
    // goes out of scope.
    neighbours.DeleteContents(true);
    GetNeighbours(helper, neighbours, 1.5 * distance, 1.0);
    out.version = m_StochPart.version;
    out.value1 = m_StochPart.value1;
    out.value2 = m_StochPart.value2;
    out.Points.clear();
    for (const SPoint3D* n : neighbours) {
        const SPoint3D* residual = Find(m_residualsById, n->id);
        SStPartPoint p{n->id, n->x, n->y, n->z, 0, 0, 0};
        // A neighbour without a residual is still extracted, with zero residuals.
        if (residual) {
            p.dx = residual->x;
            p.dy = residual->y;
            p.dz = residual->z;
        }
        out.Points.push_back(p);
    }
    out.count = static_cast<std::uint32_t>(out.Points.size());
}
