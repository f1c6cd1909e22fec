/*
 * Computes distances, directions, intersections and derived points in the plane. Directions are in
 * degrees, counted from the positive x axis towards positive y, and the angle and neighbour
 * methods build on them. Methods that return a point allocate it with new and leave it to the
 * caller. Pointer arguments are used unchecked and must not be null.
 */
#include "trafokern/plane_point.h"

#include <cmath>
#include <utility>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/kv_point.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;

// Exact comparison without a tolerance.
bool SamePlace(const CXPunkt* a, const CXPunkt* b) {
    return a->get_X() == b->get_X() && a->get_Y() == b->get_Y();
}

CXKvPoint AsKvPoint(const CXPunkt* p) {
    return CXKvPoint(wxString(), p->get_X(), p->get_Y(), 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

CXPunkt::CXPunkt() = default;

CXPunkt::CXPunkt(wxString name, double x, double y) : m_x(x), m_y(y), m_name(std::move(name)) {}

// Intersects the line through p1 and p2 with the line through p3 and p4. The lines must not be
// parallel, or the divisor is 0.
CXPunkt::CXPunkt(const CXPunkt* p1, const CXPunkt* p2, const CXPunkt* p3, const CXPunkt* p4)
    : m_end(0), m_name("SCHN") {
    // [d1, -d2] (t, s) = r by Cramer's rule: unlike an elimination without
    // pivot search it also holds when the first line runs parallel to y.
    const double d1x = p2->m_x - p1->m_x;
    const double d1y = p2->m_y - p1->m_y;
    const double d2x = p4->m_x - p3->m_x;
    const double d2y = p4->m_y - p3->m_y;
    const double rx = p3->m_x - p1->m_x;
    const double ry = p3->m_y - p1->m_y;
    // t is the position on the first line, 0 at p1 and 1 at p2, and may lie outside that range.
    // For (0,0)-(2,2) and (0,2)-(2,0), t = 4 / 8 = 0.5 gives (1, 1).
    const double t = (d2x * ry - d2y * rx) / (d2x * d1y - d1x * d2y);
    m_x = p1->m_x + t * d1x;
    m_y = p1->m_y + t * d1y;
}

void CXPunkt::SetPunkt(const CXPunkt& p) {
    *this = p;
}

void CXPunkt::SetPunkt(const CXPunkt* p) {
    *this = *p;
}

// The first argument is y and the second x, the reverse of the named forms: (3, 5) sets x = 5 and
// y = 3.
void CXPunkt::SetPunkt(double a, double b) {
    m_x = b;
    m_y = a;
    m_name = "NONAME";
}

void CXPunkt::SetPunkt(wxString name, double x, double y) {
    m_name = std::move(name);
    m_x = x;
    m_y = y;
}

void CXPunkt::SetPunkt(wxString name, double x, double y, int end) {
    SetPunkt(std::move(name), x, y);
    m_end = end;
}

// Copies only position and name, whereas SetPunkt with a point assigns the whole object.
void CXPunkt::dup_p(const CXPunkt* p) {
    m_x = p->m_x;
    m_y = p->m_y;
    m_name = p->m_name;
}

double CXPunkt::get_strecke(const CXPunkt* p) const {
    return get_strecke(this, p);
}

double CXPunkt::get_strecke(const CXPunkt* a, const CXPunkt* b) const {
    const double dx = b->m_x - a->m_x;
    const double dy = b->m_y - a->m_y;
    return std::sqrt(dx * dx + dy * dy);
}

// Scales the y difference by f before measuring; f = 1 gives the plain distance.
double CXPunkt::get_strecke_modifiziert(const CXPunkt* p, double f) const {
    const double dx = p->m_x - m_x;
    const double dy = f * (p->m_y - m_y);
    return std::sqrt(dy * dy + dx * dx);
}

// The axes come first, which also keeps dx = 0 out of the division. atan covers only -90 to 90, so
// the quadrant is restored afterwards: dx = -1, dy = 1 gives -45 + 180 = 135, and dx = 1, dy = -1
// gives -45 + 360 = 315. Equal points give 0.
double CXPunkt::get_richtung(const CXPunkt* p) const {
    const double dx = p->m_x - m_x;
    const double dy = p->m_y - m_y;
    if (dy == 0 && dx >= 0) return 0;
    if (dy == 0 && dx < 0) return 180;
    if (dx == 0 && dy > 0) return 90;
    if (dx == 0 && dy < 0) return 270;
    const double a = std::atan(dy / dx) * kDegreesPerRadian;
    if (dx > 0) return dy > 0 ? a : a + 360;
    return a + 180;
}

// Angle at this point from a round to b: directions 350 and 10 give -340 + 360 = 20. If two of the
// three points coincide, the result is 360.
double CXPunkt::get_winkel(const CXPunkt* a, const CXPunkt* b) const {
    if (SamePlace(this, a) || SamePlace(this, b) || SamePlace(a, b)) return 360;
    const double angle = get_richtung(b) - get_richtung(a);
    return angle < 0 ? angle + 360 : angle;
}

double CXPunkt::Theta(const CXPunkt* p) const {
    return AsKvPoint(this).Theta(AsKvPoint(p));
}

CXPunkt* CXPunkt::polar_anh(double angle, double d) const {
    const double radians = angle * kPi / 180;
    auto* p = new CXPunkt;
    p->m_x = m_x + d * std::cos(radians);
    p->m_y = m_y + d * std::sin(radians);
    return p;
}

// Sets a point at distance d from c, at 90 degrees to the direction from a to b. With a = (0,0), b
// = c = (1,0) and d = 2 it lies at (1, 2), up to rounding.
CXPunkt* CXPunkt::get_nachbarp(const CXPunkt* a, const CXPunkt* b, const CXPunkt* c,
                               double d) const {
    return c->polar_anh(a->get_richtung(b) + 90, d);
}

CXPunkt* CXPunkt::get_nachbarp_l(const CXPunkt* a, const CXPunkt* b, const CXPunkt* c,
                                 double d) const {
    return c->polar_anh(a->get_richtung(b) + 180, d);
}

// Point i of n evenly spaced ones, with i = 1 at a and i = n at b; n = 1 would divide by 0 and
// gives a. The result has x and y exchanged: a = (0,0), b = (4,8), n = 5, i = 2 gives g = 0.25 and
// x = 2, y = 1.
CXPunkt* CXPunkt::get_past(const CXPunkt* a, const CXPunkt* b, int n, int i) const {
    const double g = n == 1 ? 0 : static_cast<double>(i - 1) / (n - 1);
    auto* p = new CXPunkt;
    p->m_name = "NEW";
    p->m_x = a->m_y + g * (b->m_y - a->m_y);
    p->m_y = a->m_x + g * (b->m_x - a->m_x);
    return p;
}

// Coordinates must match exactly; m_flag is not compared.
bool CXPunkt::is_gleich(const CXPunkt* p) const {
    return m_x == p->m_x && m_y == p->m_y && m_name == p->m_name && m_end == p->m_end &&
           m_areaFlag == p->m_areaFlag;
}

void CXPunkt::punkt_out() const {
    const std::string name = trafokern::Utf8(trafokern::RightAligned(m_name, 12));
    trafokern::PrintOut(trafokern::CFormat("PUNKT: %s  Y=%16.4f X=%16.4f end=%4d flag=%4d\n",
                                           name.c_str(), m_y, m_x, m_end, m_flag));
}
