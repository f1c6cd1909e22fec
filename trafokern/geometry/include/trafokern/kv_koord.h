// One coordinate triple with its covariance, converted in place between the
// forms of the datum library for a given reference system.
#pragma once

#include <wx/string.h>

#include <cstddef>

#include "datumcalc.h"
#include "trafokern/export.h"

class TRAFOKERN_API CXKvKoord {
  public:
    // x = y = z = 0, sx = sy = sz = 0.001, correlations 0.
    CXKvKoord();
    CXKvKoord(double x, double y, double z, double sx, double sy, double sz, double rxy, double rxz,
              double ryz);
    CXKvKoord(const DB_koord& koord);
    // A null pointer gives the default values.
    CXKvKoord(const DB_koord* koord);
    CXKvKoord(const CXKvKoord& other) = default;
    CXKvKoord& operator=(const CXKvKoord& other) = default;
    CXKvKoord& operator=(const DB_koord& koord);
    // koord is never null.
    CXKvKoord& operator=(const DB_koord* koord);
    virtual ~CXKvKoord();

    void Init();
    void SetAllTo(double value);
    // Sets the sigmas and correlations to 0, for a point whose accuracy no
    // one reads: the datum library then forms no covariance for it, and its
    // positions stay what they were.
    void DropAccuracy();

    double GetX() const { return m_koord.x; }
    double GetY() const { return m_koord.y; }
    double GetZ() const { return m_koord.z; }
    int SetX(double value);
    int SetY(double value);
    int SetZ(double value);

    double& x() { return Value(offsetof(DB_koord, x)); }
    double& y() { return Value(offsetof(DB_koord, y)); }
    double& z() { return Value(offsetof(DB_koord, z)); }
    double& sx() { return Value(offsetof(DB_koord, sx)); }
    double& sy() { return Value(offsetof(DB_koord, sy)); }
    double& sz() { return Value(offsetof(DB_koord, sz)); }
    double& rxy() { return Value(offsetof(DB_koord, rxy)); }
    double& rxz() { return Value(offsetof(DB_koord, rxz)); }
    double& ryz() { return Value(offsetof(DB_koord, ryz)); }
    double x() const { return m_koord.x; }
    double y() const { return m_koord.y; }
    double z() const { return m_koord.z; }
    double sx() const { return m_koord.sx; }
    double sy() const { return m_koord.sy; }
    double sz() const { return m_koord.sz; }
    double rxy() const { return m_koord.rxy; }
    double rxz() const { return m_koord.rxz; }
    double ryz() const { return m_koord.ryz; }

    DB_koord* GetKoord() { return &m_koord; }
    DB_koord* get_Pointerdb_koord() { return &m_koord; }
    operator DB_koord*() { return &m_koord; }
    DB_koord& get_db_koord() { return m_koord; }
    operator DB_koord&() { return m_koord; }
    DB_koord get_koord() const { return m_koord; }
    void set_koord(const DB_koord& koord);
    // koord is never null.
    void set_koord(const DB_koord* koord);

    // Conversions in place through the datum library. Each returns the
    // library's code (0 success); a chained one the first code that is not 0.
    int tr_BLh2XYZ(LUSK_SYS_DTM* sys);
    int tr_XYZ2BLh(LUSK_SYS_DTM* sys);
    int tr_ECF2XYZ(LUSK_SYS_DTM* sys);
    int tr_XYZ2ECF(LUSK_SYS_DTM* sys);
    int tr_BLh2HRh(LUSK_SYS_DTM* sys);
    int tr_HRh2BLh(LUSK_SYS_DTM* sys);
    int tr_HRh2xyh(LUSK_SYS_DTM* sys);
    int tr_xyh2HRh(LUSK_SYS_DTM* sys);
    int tr_HRh2XYZ(LUSK_SYS_DTM* sys);
    int tr_XYZ2HRh(LUSK_SYS_DTM* sys);

    // Ellipsoidal to physical height with the undulation n (z - n), and back.
    int tr_h2H(double n);
    int tr__H2h(double n);

    // Exchanges x with y, sx with sy and rxz with ryz.
    void xy2yx();
    static void xy2yx(DB_koord* koord);

    // An angle in radians as degree, minute and second texts with the given
    // decimals of the seconds; "xx", "xx", "xx.xxxxx" when it cannot be done.
    static void D2DMS(double angle, wxString& degrees, wxString& minutes, wxString& seconds,
                      int decimals);

  private:
    using Conversion = int (*)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*);
    int Convert(Conversion conversion, LUSK_SYS_DTM* sys);
    int Chain(Conversion first, Conversion second, LUSK_SYS_DTM* sys);
    double& Value(std::size_t offset);

    // Kept aligned although the record type is packed, so that references to
    // its values are sound.
    alignas(double) DB_koord m_koord;
};
