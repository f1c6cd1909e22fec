// Construction, ellipsoid and datum of a reference system.
#include "trafokern/lusk_sys_dtm.h"

#include <wx/log.h>

#include <cstring>
#include <utility>

#include "built_in_ellipsoids.h"
#include "c_format.h"
#include "platform/show_warning.h"
#include "record_text.h"

using trafokern::CFormat;
using trafokern::SetRecordText;

namespace {

// One arc second is pi / (180 * 3600) radians; Set7P multiplies by it and Get7P divides.
constexpr double kArcSecond = 4.84813681109536e-6;  // radians
// A semi-minor axis below this is an inverse flattening given by mistake.
constexpr double kSmallestMinorAxis = 6000000.0;

}  // namespace

CXLuskSysDtm::CXLuskSysDtm() {
    Init();
}

CXLuskSysDtm::CXLuskSysDtm(wxString ellipsoid) {
    Init();
    SetEllipsoid(std::move(ellipsoid));
}

CXLuskSysDtm::CXLuskSysDtm(const CXLuskSysDtm& other)
    : m_ellipsoids(other.m_ellipsoids),
      m_verbose(other.m_verbose),
      m_sys(other.m_sys),
      m_ellipsoidName(other.m_ellipsoidName) {}

// The target keeps its own m_ellipsoids table, whereas the copy constructor takes over the table
// of other.
CXLuskSysDtm& CXLuskSysDtm::operator=(const CXLuskSysDtm& other) {
    if (this != &other) {
        m_verbose = other.m_verbose;
        m_sys = other.m_sys;
        m_ellipsoidName = other.m_ellipsoidName;
    }
    return *this;
}

CXLuskSysDtm::~CXLuskSysDtm() = default;

void CXLuskSysDtm::Init() {
    m_verbose = false;
    m_ellipsoids = trafokern::BuiltInEllipsoids();
    // Must come before the texts are set, as it wipes the whole record. It also leaves the
    // ellipsoid axes, the datum shifts and the projection id at 0 until a setter fills them.
    std::memset(&m_sys, 0, sizeof m_sys);
    SetRecordText(m_sys.dtm.key, "keydtm");
    SetRecordText(m_sys.dtm.name, "dtmname");
    SetRecordText(m_sys.dtm.dtm_ident, "dtm_ident");
    m_sys.dtm.precise = 1;
    m_sys.dtm.dtmtype = 0;
    SetRecordText(m_sys.dtm.sequence, "XYZ");
    SetRecordText(m_sys.ell.key, "keyell");
    SetRecordText(m_sys.ell.name, "ellname");
    SetRecordText(m_sys.pjc.key, "keypjc");
    SetRecordText(m_sys.pjc.name, "pjcname");
    SetRecordText(m_sys.pjc.pjctype, "pjctype");
    SetRecordText(m_sys.loc.key, "keyloc");
    SetRecordText(m_sys.loc.name, "locname");
    m_sys.loc.dimensions = 3;
    m_sys.loc.precise = 1;
    SetRecordText(m_sys.loc.sequence, "XYZ");
}

// Works in place on the record. The ellipsoid and datum setters call it after storing their
// inputs, so a new setter for such values needs the same call at its end.
int CXLuskSysDtm::FillLuskSys() {
    return _cdecl_fill_LUSK_SYS_DTM(&m_sys);
}

// Id 2 is UTM, with E and N; every other id, 0 included, gets R and H.
wxString CXLuskSysDtm::GetProjCompNameX() const {
    return m_sys.pjc.pjc_id == 2 ? "E" : "R";
}

wxString CXLuskSysDtm::GetProjCompNameY() const {
    return m_sys.pjc.pjc_id == 2 ? "N" : "H";
}

wxString CXLuskSysDtm::GetProjCompNameZ() const {
    return "H";
}

void CXLuskSysDtm::SetEllipsoidNames(const wxString& name) {
    m_ellipsoidName = name.Upper();
    SetRecordText(m_sys.ell.key, "keyell");
    SetRecordText(m_sys.ell.name, trafokern::LocalBytes(m_ellipsoidName).c_str());
}

// The texts follow the storage order of ellg, so entry k must describe ellg[k]; a reordered table
// would label the wrong constants.
void CXLuskSysDtm::LogEllipsoidConstants() const {
    static const char* const kFormats[11] = {
        "%e - a     - major axis",          "%e - b     - minor axis",
        "%e - e     - first eccentricity",  "%e - e**2  - square of first eccen",
        "%e - e2    - second eccentricity", "%e - e2**2 - square of second  eccen",
        "%e - f     - flattening",          "%e - c     - polar radius of curva",
        "%e - n     = (a-b)/(a+b)",         "%e - m     = (a**2-b**2)/(a**2+b**2)",
        "%e - b/a   = sqrt(1-e**2) = 1-f",
    };
    for (int k = 0; k < 11; ++k) {
        const double value = m_sys.ellg[k];
        wxLogMessage("%s", CFormat(kFormats[k], value));
    }
}

// The name is stored before the search. If no row matches, the result is 1 and the record carries
// the new name with the previous a and finv.
int CXLuskSysDtm::SetEllipsoid(wxString name) {
    SetEllipsoidNames(name);
    for (const SEllipsoid& row : m_ellipsoids) {
        // m_ellipsoidName is upper case by now and the comparison is exact, so a table row can be
        // found only if its name is in upper case.
        if (row.name != m_ellipsoidName) continue;
        if (m_verbose)
            wxLogMessage("%s",
                         CFormat("found ellipsoid :%s: a:%.3lf 1/f:%.9lf ",
                                 static_cast<const char*>(row.name.utf8_str()), row.a, row.finv));
        m_sys.ell.a = row.a;
        m_sys.ell.finv = row.finv;
        FillLuskSys();
        if (m_verbose) LogEllipsoidConstants();
        return 0;
    }
    return 1;
}

// Takes the semi-minor axis b, not the inverse flattening. An implausibly small b only raises a
// warning; the values are stored all the same.
int CXLuskSysDtm::SetEllipsoid(wxString name, double a, double b) {
    SetEllipsoidNames(name);
    if (b < kSmallestMinorAxis)
        platform::ShowWarning("CXLuskSysDtm - Warning",
                              "Ellipsoid parameter semi-minor axis seems to be a inverse "
                              "flattening. Please check CXLuskSysDtm::SetEllipsoid.");
    m_sys.ell.a = a;
    // With a = 6378137 and b = 6356752.314 the difference is 21384.686 and finv becomes about
    // 298.257. b must differ from a, since the difference is the divisor.
    m_sys.ell.finv = a / (a - b);
    FillLuskSys();
    if (m_verbose) LogEllipsoidConstants();
    return 0;
}

// Rotations come in arc seconds and are stored in radians: rx = 2 is kept as about 9.696e-6. The
// shifts and the scale are stored as given.
void CXLuskSysDtm::Set7P(double tx, double ty, double tz, double scale, double rx, double ry,
                         double rz) {
    m_sys.dtm.tra[0] = tx;
    m_sys.dtm.tra[1] = ty;
    m_sys.dtm.tra[2] = tz;
    m_sys.dtm.scale = scale;
    m_sys.dtm.rot[0] = rx * kArcSecond;
    m_sys.dtm.rot[1] = ry * kArcSecond;
    m_sys.dtm.rot[2] = rz * kArcSecond;
    FillLuskSys();
}

void CXLuskSysDtm::Set7P(const double p[7]) {
    Set7P(p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
}

// The caller owns the array and must release it with delete[]. Its order, with the scale before
// the rotations, and its units match Set7P(const double*), so the values can be passed straight
// back.
double* CXLuskSysDtm::Get7P() const {
    return new double[7]{m_sys.dtm.tra[0],
                         m_sys.dtm.tra[1],
                         m_sys.dtm.tra[2],
                         m_sys.dtm.scale,
                         m_sys.dtm.rot[0] / kArcSecond,
                         m_sys.dtm.rot[1] / kArcSecond,
                         m_sys.dtm.rot[2] / kArcSecond};
}

// Any value but 0 and 1 is refused before the record is touched.
bool CXLuskSysDtm::SetUsePreciseFormula(int precise) {
    if (precise != 0 && precise != 1) return false;
    m_sys.dtm.precise = static_cast<signed char>(precise);
    FillLuskSys();
    return true;
}

// Takes over numbers of the projection, ellipsoid and datum, not the names, keys or the precise
// flag. So GetProjCompNameX can change its answer, while m_ellipsoidName still holds the former
// name. other must not be null.
void CXLuskSysDtm::SetSys(const CXLuskSysDtm* other) {
    const LUSK_SYS_DTM& from = other->m_sys;
    m_sys.pjc.pjc_id = from.pjc.pjc_id;
    m_sys.pjc.pjc_strip = from.pjc.pjc_strip;
    m_sys.pjc.force_strip = from.pjc.force_strip;
    m_sys.ell.a = from.ell.a;
    m_sys.ell.finv = from.ell.finv;
    for (int k = 0; k < 3; ++k) {
        m_sys.dtm.tra[k] = from.dtm.tra[k];
        m_sys.dtm.rot[k] = from.dtm.rot[k];
    }
    m_sys.dtm.scale = from.dtm.scale;
    m_sys.pjc.lon0 = from.pjc.lon0;
    m_sys.pjc.lat0 = from.pjc.lat0;
    m_sys.pjc.false_northing = from.pjc.false_northing;
    m_sys.pjc.false_easting = from.pjc.false_easting;
    // Runs last, when all inputs have been replaced.
    FillLuskSys();
}
