/*
 * Adds a name, an object key and per-point flags to the coordinate record of CXKvKoord, and gives
 * indexed access to the nine values as well as small angle helpers. Invalid arguments to get_vX
 * are reported by throwing a pointer to a new CXKvException, so handlers must catch by pointer.
 */
#include "trafokern/kv_point.h"

#include <cmath>
#include <utility>

#include "trafokern/kv_exception.h"

const wxString CXKvPoint::m_Tokenizer4ReadPoints = " \t\r\n";

CXKvPoint::CXKvPoint() : CXKvKoord(0, 0, 0, 0, 0, 0, 0, 0, 0) {}

// Copies the coordinates and the name only; the object key, flags and user data of other are not
// taken over.
CXKvPoint::CXKvPoint(CXKvPoint* other) : CXKvPoint() {
    if (!other) return;
    set_koord(other->get_koord());
    m_name = other->m_name;
}

CXKvPoint::CXKvPoint(wxString name, double x, double y, double z, double sx, double sy, double sz,
                     double rxy, double rxz, double ryz)
    : CXKvKoord(x, y, z, sx, sy, sz, rxy, rxz, ryz), m_name(std::move(name)) {}

CXKvPoint::~CXKvPoint() = default;

void CXKvPoint::InitVariables() {
    m_objkey = -1;
    m_stoch = false;
    m_changed = false;
    m_userData = nullptr;
    m_secondUserData = nullptr;
}

int CXKvPoint::SetPoint(wxString name, double x, double y, double z, double sx, double sy,
                        double sz, double rxy, double rxz, double ryz) {
    m_name = std::move(name);
    set_koord(DB_koord{x, y, z, sx, sy, sz, rxy, rxz, ryz});
    return 0;
}

double CXKvPoint::get_vX(const int& i) const {
    if (i < 0 || i > 8) throw new CXKvException("BUG, CXKvPoint::get_vX() invalid index !", 1);
    double values[9];
    get_vX(values);
    return values[i];
}

void CXKvPoint::get_vX(double* out) const {
    if (!out) throw new CXKvException("BUG, CXKvPoint::get_vX() called with NULL pointer !", 1);
    const DB_koord k = get_koord();
    const double values[9] = {k.x, k.y, k.z, k.sx, k.sy, k.sz, k.rxy, k.rxz, k.ryz};
    for (int i = 0; i < 9; ++i) out[i] = values[i];
}

void CXKvPoint::dms2rad(double& out, double D, double M, double S) {
    // The writer puts the sign on the first component that is not 0
    // ("0 -30 15.00000" is 0 deg 30' 15" south), and "-0 30 0" is south too:
    // any minus sign makes the whole angle negative.
    double angle = std::fabs(D) + std::fabs(M) / 60 + std::fabs(S) / 3600;
    // signbit also sees the sign of -0.0, which a comparison with 0 would miss: (-0.0, 30, 0)
    // gives -0.5 degrees, in radians.
    if (std::signbit(D) || std::signbit(M) || std::signbit(S)) angle = -angle;
    out = angle * 3.141592653589793 / 180;
}

// A direction measure from 0 up to 360 without trigonometry. It grows steadily with the true angle
// from the x towards the y axis but equals it only at multiples of 45: dx = 1, dy = 2 gives 2/3 *
// 90 = 60, not 63.4. Coinciding points give 0.
double CXKvPoint::Theta(const CXKvPoint& other) const {
    const double dx = other.x() - x();
    const double dy = other.y() - y();
    const double s = std::fabs(dx) + std::fabs(dy);
    double t = s == 0 ? 0 : dy / s;
    if (dx < 0)
        t = 2 - t;
    else if (dy < 0)
        t = t + 4;
    return t * 90;
}
