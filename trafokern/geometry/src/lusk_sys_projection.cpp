// Projection set-up of a reference system. None of these setters refills the
// record: the conversions read the projection members directly.
#include <cmath>

#include "record_text.h"
#include "trafokern/kv_exception.h"
#include "trafokern/lusk_sys_dtm.h"

using trafokern::SetRecordText;

namespace {

// Error code of the exception thrown for an unknown projection keyword.
constexpr int kUnknownKeyword = 201;
constexpr double kDegree = 3.141592653589793 / 180.0;  // radians

// Projection id of a keyword; 0 for none.
int ProjectionId(const wxString& keyword) {
    // The comparison is case-sensitive, so the caller passes the keyword in upper case. No entry
    // may use id 0, which stands for "not found".
    static const struct {
        const char* keyword;
        int id;
    } kKeywords[] = {{"GK", 1}, {"UTM", 2}, {"SOL", 3}, {"LAM", 4}, {"TRM", 5}};
    for (const auto& entry : kKeywords)
        if (keyword == entry.keyword) return entry.id;
    return 0;
}

void SetNamedProjection(DB_pjc& pjc, int id, const char* key, const char* name) {
    pjc.pjc_id = id;
    SetRecordText(pjc.key, key);
    SetRecordText(pjc.name, name);
}

}  // namespace

// Accepts a keyword in any case, so "utm" gives id 2. An unknown one throws a pointer to a new
// exception before the record is changed.
void CXLuskSysDtm::SetProjParams(wxString type, long strip, long forceStrip) {
    const wxString keyword = type.Upper();
    const int id = ProjectionId(keyword);
    if (id == 0)
        throw new CXKvException(wxString::Format("no valid ellipsoid %s choosen", keyword),
                                kUnknownKeyword);
    SetProjParams(id, strip, forceStrip);
}

void CXLuskSysDtm::SetProjParams(long id, long strip, long forceStrip) {
    m_sys.pjc.pjc_id = static_cast<int>(id);
    SetStrip(strip, forceStrip);
}

// A non-zero strip is also forced, and 0 lifts the forcing: 32 stores 32 and 1, 0 stores 0 and 0.
void CXLuskSysDtm::SetStrip(long strip) {
    SetStrip(strip, strip != 0 ? 1 : 0);
}

// The two-parallel Lambert and the oblique Mercator set-ups keep packed parameters in these same
// two members, so a call after them overwrites those parameters.
void CXLuskSysDtm::SetStrip(long strip, long forceStrip) {
    m_sys.pjc.pjc_strip = static_cast<int>(strip);
    SetForceStrip(forceStrip);
}

void CXLuskSysDtm::SetForceStrip(long forceStrip) {
    m_sys.pjc.force_strip = static_cast<int>(forceStrip);
}

// Stores the five numbers without touching the projection id or names; the callers below set those
// through SetNamedProjection.
int CXLuskSysDtm::SetProjParamsStandard(double lat0, double lon0, double scale, double falseEasting,
                                        double falseNorthing) {
    m_sys.pjc.lat0 = lat0;
    m_sys.pjc.lon0 = lon0;
    m_sys.pjc.pjc_scale = scale;
    m_sys.pjc.false_easting = falseEasting;
    m_sys.pjc.false_northing = falseNorthing;
    return 0;
}

int CXLuskSysDtm::SetProjParamsTransverseMercator(double lat0, double lon0, double scale,
                                                  double falseEasting, double falseNorthing) {
    SetNamedProjection(m_sys.pjc, 5, "TM", "TRANSVERSE MERCATOR");
    return SetProjParamsStandard(lat0, lon0, scale, falseEasting, falseNorthing);
}

// Shares id 4 with the two-parallel form; the key and name tell them apart, and here pjc_scale
// holds a real scale.
int CXLuskSysDtm::SetProjParamsLambert1SP(double lat0, double lon0, double scale,
                                          double falseEasting, double falseNorthing) {
    SetNamedProjection(m_sys.pjc, 4, "LCC1SP", "LAMBERT CONIC CONFORMAL (1SP)");
    return SetProjParamsStandard(lat0, lon0, scale, falseEasting, falseNorthing);
}

int CXLuskSysDtm::SetProjParamsLambert2SP(double latOrigin, double lonOrigin, double lat1,
                                          double lat2, double falseEasting, double falseNorthing) {
    SetNamedProjection(m_sys.pjc, 4, "LCC2SP", "LAMBERT CONIC CONFORMAL (2SP)");
    // The second parallel travels packed in force_strip (variant) and
    // pjc_strip (code); locals, as the record's members may be unaligned.
    int variant = m_sys.pjc.force_strip;
    int code = m_sys.pjc.pjc_strip;
    // All four arguments go in by pointer, so the call may change lat1 as well; lat0 is filled
    // from lat1 only afterwards.
    const int packed = _cdecl_lamb_d2l(&lat1, &lat2, &variant, &code);
    m_sys.pjc.force_strip = variant;
    m_sys.pjc.pjc_strip = code;
    m_sys.pjc.lon0 = lonOrigin;
    m_sys.pjc.false_easting = falseEasting;
    m_sys.pjc.false_northing = falseNorthing;
    // lat0 carries the first parallel here, not the latitude of origin, which goes into pjc_scale
    // below when it is not 0.
    m_sys.pjc.lat0 = lat1;
    if (std::fabs(latOrigin) > 1e-5) {
        // Two standard parallels with a latitude of false origin.
        m_sys.pjc.pjc_scale = latOrigin;
        // Replaces the variant stored from the packing call, so it has to come after that
        // assignment. A latOrigin of 46.5 leaves pjc_scale = 46.5 and force_strip = 3; a latOrigin
        // of 0 leaves scale 1.0 and the packed variant.
        m_sys.pjc.force_strip = 3;
    } else {
        m_sys.pjc.pjc_scale = 1.0;
    }
    // The record has been filled even when packing reports an error; only the -1 tells the caller.
    return packed == 0 ? 0 : -1;
}

// Common part of the two oblique Mercator setters, which differ in id, key and name. alpha and
// gamma come in degrees and travel as two packed codes in pjc_strip and force_strip.
int CXLuskSysDtm::SetObliqueMercator(int id, const char* key, const char* name, double lat0,
                                     double lon0, double alpha, double gamma, double scale,
                                     double falseEasting, double falseNorthing) {
    SetNamedProjection(m_sys.pjc, id, key, name);
    SetProjParamsStandard(lat0, lon0, scale, falseEasting, falseNorthing);
    // Tested in degrees, before the conversion to radians, where a right angle has no exact value.
    // The tolerance makes 90.000000001 count as 90, while 89.9999 does not.
    const int exact90 = std::fabs(alpha - 90.0) < 1e-8 ? 1 : 0;
    int code1 = 0;
    int code2 = 0;
    // On failure the strip members keep their former values, though the id, names and standard
    // parameters are already replaced.
    if (_cdecl_convert_om_parameters_d2l(alpha * kDegree, gamma * kDegree, exact90, &code1,
                                         &code2) != 0)
        return -1;
    m_sys.pjc.pjc_strip = code1;
    m_sys.pjc.force_strip = code2;
    return 0;
}

// The projection id is fixed at 8 here and at 9 in the Hotine form; the unnamed first argument
// does not affect it.
int CXLuskSysDtm::SetProjParamsObliqueMercator(int, double lat0, double lon0, double alpha,
                                               double gamma, double scale, double falseEasting,
                                               double falseNorthing) {
    return SetObliqueMercator(8, "OM", "OBLIQUE MERCATOR", lat0, lon0, alpha, gamma, scale,
                              falseEasting, falseNorthing);
}

int CXLuskSysDtm::SetProjParamsMercatorHotine(int, double lat0, double lon0, double alpha,
                                              double gamma, double scale, double falseEasting,
                                              double falseNorthing) {
    return SetObliqueMercator(9, "HOM", "HOTINE OBLIQUE MERCATOR", lat0, lon0, alpha, gamma, scale,
                              falseEasting, falseNorthing);
}

// Needs no packed values, so pjc_strip and force_strip stay as they were.
int CXLuskSysDtm::SetProjParamsObliqueStereographic(double lat0, double lon0, double scale,
                                                    double falseEasting, double falseNorthing) {
    SetNamedProjection(m_sys.pjc, 10, "DS", "DOUBLE STEREOGRAPHIC");
    return SetProjParamsStandard(lat0, lon0, scale, falseEasting, falseNorthing);
}
