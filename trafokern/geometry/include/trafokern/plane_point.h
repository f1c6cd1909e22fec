// A named plane point with a few integer tags: distances, directions, angles
// and constructed points. Directions are degrees from the +x axis towards
// the +y axis, in [0, 360).
#pragma once

#include <wx/string.h>

#include "trafokern/export.h"

class TRAFOKERN_API CXPunkt {
  public:
    // Name "NULL", x = y = 0, the four tags -1.
    CXPunkt();
    CXPunkt(wxString name, double x, double y);
    // The intersection of the line p1-p2 with the line p3-p4, named "SCHN"
    // (end 0, the other tags -1). Parallel lines give non-finite values.
    CXPunkt(const CXPunkt* p1, const CXPunkt* p2, const CXPunkt* p3, const CXPunkt* p4);

    // Copies every field.
    void SetPunkt(const CXPunkt& p);
    void SetPunkt(const CXPunkt* p);
    // Note the order: x = b, y = a; name "NONAME".
    void SetPunkt(double a, double b);
    void SetPunkt(wxString name, double x, double y);
    void SetPunkt(wxString name, double x, double y, int end);
    // x, y and name of p.
    void dup_p(const CXPunkt* p);

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    double get_X() const { return m_x; }
    void SetX(double x) { m_x = x; }
    double get_Y() const { return m_y; }
    void SetY(double y) { m_y = y; }
    int get_end() const { return m_end; }
    void set_end(int end) { m_end = end; }
    int get_pkt_nummer() const { return m_number; }
    void SetPunkt_nr(int number) { m_number = number; }
    int get_flaechen_flag() const { return m_areaFlag; }
    void set_flaechen_flag(int flag) { m_areaFlag = flag; }
    int get_flag() const { return m_flag; }
    void set_flag(int flag) { m_flag = flag; }

    double get_strecke(const CXPunkt* p) const;
    double get_strecke(const CXPunkt* a, const CXPunkt* b) const;
    // Distance with the y difference scaled by f.
    double get_strecke_modifiziert(const CXPunkt* p, double f) const;
    // Direction from this point to p; 0 when p is this point.
    double get_richtung(const CXPunkt* p) const;
    // Angle at this point from the direction to a to the direction to b;
    // 360 when two of the three points coincide.
    double get_winkel(const CXPunkt* a, const CXPunkt* b) const;
    // Pseudo-angle in [0, 360), monotone in the direction to p.
    double Theta(const CXPunkt* p) const;

    // New points; the caller owns them.
    // At angle (degrees) and distance d from this point.
    CXPunkt* polar_anh(double angle, double d) const;
    // From c at right angles (+90 degrees) to the direction a -> b, distance
    // d; this point is not used.
    CXPunkt* get_nachbarp(const CXPunkt* a, const CXPunkt* b, const CXPunkt* c, double d) const;
    // The same at +180 degrees.
    CXPunkt* get_nachbarp_l(const CXPunkt* a, const CXPunkt* b, const CXPunkt* c, double d) const;
    // Point i of n (from 1) from a to b, named "NEW", with x and y exchanged:
    // x from the y values, y from the x values. n = 1 gives a with its axes
    // exchanged.
    CXPunkt* get_past(const CXPunkt* a, const CXPunkt* b, int n, int i) const;

    // x, y, name, end and area flag equal.
    bool is_gleich(const CXPunkt* p) const;
    void punkt_out() const;

  private:
    double m_x = 0;
    double m_y = 0;
    int m_end = -1;
    int m_number = -1;
    int m_areaFlag = -1;
    int m_flag = -1;
    wxString m_name = "NULL";
};
