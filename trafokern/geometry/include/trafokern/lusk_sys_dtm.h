// A reference system: ellipsoid, projection and datum shift in one
// LUSK_SYS_DTM record, set up from names and simple parameters. The record's
// derived constants are refilled whenever the ellipsoid or the datum changes;
// projection members need no refill.
#pragma once

#include <wx/string.h>

#include "datumcalc.h"
#include "trafokern/ellipsoid_table.h"
#include "trafokern/export.h"

class TRAFOKERN_API CXLuskSysDtm {
  public:
    CXLuskSysDtm();
    // The named ellipsoid from the table (an unknown name keeps a = 1/f = 0).
    explicit CXLuskSysDtm(wxString ellipsoid);
    CXLuskSysDtm(const CXLuskSysDtm& other);
    // The verbose flag, the record and the ellipsoid name; the table stays.
    CXLuskSysDtm& operator=(const CXLuskSysDtm& other);
    virtual ~CXLuskSysDtm();

    // Verbose off, the table rebuilt, the record set to its initial values
    // (without filling its derived constants).
    void Init();

    LUSK_SYS_DTM* GetSys() { return &m_sys; }
    operator LUSK_SYS_DTM*() { return &m_sys; }
    operator LUSK_SYS_DTM&() { return m_sys; }
    operator LUSK_SYS_DTM() const { return m_sys; }
    // Derives the record's constants; needed after changing it through GetSys.
    int FillLuskSys();

    wxString GetEllipsoidName() const { return m_ellipsoidName; }
    int GetStrip() const { return m_sys.pjc.pjc_strip; }
    void SetVerbose(bool verbose) { m_verbose = verbose; }
    // Names of the projected components: "E"/"N" for UTM, else "R"/"H"; "H".
    wxString GetProjCompNameX() const;
    wxString GetProjCompNameY() const;
    wxString GetProjCompNameZ() const;

    // Ellipsoid by name (case does not matter): 0 found; 1 not found, and
    // then only the names change.
    int SetEllipsoid(wxString name);
    // Ellipsoid by semi-axes in metres (1/f = a / (a - b)); warns when b looks
    // like an inverse flattening. Returns 0.
    int SetEllipsoid(wxString name, double a, double b);

    // Projection by keyword "GK", "UTM", "SOL", "LAM" or "TRM" (any case);
    // another keyword throws CXKvException 201 and changes nothing.
    void SetProjParams(wxString type, long strip, long forceStrip);
    void SetProjParams(long id, long strip, long forceStrip);
    // force_strip := (strip != 0).
    void SetStrip(long strip);
    void SetStrip(long strip, long forceStrip);
    void SetForceStrip(long forceStrip);

    // Named projection types; angles in degrees. The packing forms return -1
    // when their extra parameters do not fit the record's integer fields.
    int SetProjParamsStandard(double lat0, double lon0, double scale, double falseEasting,
                              double falseNorthing);
    int SetProjParamsTransverseMercator(double lat0, double lon0, double scale, double falseEasting,
                                        double falseNorthing);
    int SetProjParamsLambert1SP(double lat0, double lon0, double scale, double falseEasting,
                                double falseNorthing);
    int SetProjParamsLambert2SP(double latOrigin, double lonOrigin, double lat1, double lat2,
                                double falseEasting, double falseNorthing);
    // The variant argument is not used: the id tells the two kinds apart.
    int SetProjParamsObliqueMercator(int variant, double lat0, double lon0, double alpha,
                                     double gamma, double scale, double falseEasting,
                                     double falseNorthing);
    int SetProjParamsMercatorHotine(int variant, double lat0, double lon0, double alpha,
                                    double gamma, double scale, double falseEasting,
                                    double falseNorthing);
    int SetProjParamsObliqueStereographic(double lat0, double lon0, double scale,
                                          double falseEasting, double falseNorthing);

    // Seven parameters: translations in metres, scale in ppm, rotations in
    // arc seconds (stored in radians).
    void Set7P(double tx, double ty, double tz, double scale, double rx, double ry, double rz);
    // p: tx, ty, tz, scale, rx, ry, rz; never null.
    void Set7P(const double p[7]);
    // A new double[7] in the order of Set7P, owned by the caller (delete[]).
    double* Get7P() const;
    // 0 small-angle rotation, 1 exact rotations; another value: false, no change.
    bool SetUsePreciseFormula(int precise);
    // Projection, ellipsoid axes, seven parameters and projection origin and
    // offsets of other (never null); not its projection scale, texts, local
    // transformation or ellipsoid name.
    void SetSys(const CXLuskSysDtm* other);

    // Listings to the standard output.
    void GiveOverView() const;
    void output_DB_dtm_tr() const;

  private:
    void SetEllipsoidNames(const wxString& name);
    void LogEllipsoidConstants() const;
    int SetObliqueMercator(int id, const char* key, const char* name, double lat0, double lon0,
                           double alpha, double gamma, double scale, double falseEasting,
                           double falseNorthing);

    SEllipsoidList m_ellipsoids;
    bool m_verbose = false;

  public:
    // The reference system; callers may hand it to the conversions directly.
    LUSK_SYS_DTM m_sys;

  private:
    wxString m_ellipsoidName;  // upper case
};
