// A two-dimensional polynomial surface P(x, y), added to a coordinate.
//
// With u = (x - x0) / normalisation and v = (y - y0) / normalisation,
// coefficient k = i * m + j (0 <= i < n, 0 <= j < m) multiplies
// B_i(u) * B_j(v) of the basis kind: n rows of m coefficients, one row per
// degree in u, rising degree in v within a row. With m = n = 6 in the power
// basis, coefficient 6 * i + j belongs to u^i * v^j.
//
// Binary record (little-endian, no padding): int32 m, int32 n, double x0,
// double y0, then the m * n coefficients as doubles in coefficient order:
// 24 + 8 * m * n bytes. Name, normalisation and basis kind are not stored.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "datumcalc.h"
#include "trafokern/export.h"
#include "trafokern/polynom_art.h"

class CXKvPoint;

class TRAFOKERN_API CXPolynom {
  public:
    // m = n = 1 with the one coefficient 0, origin 0, normalisation 0 and no
    // basis kind: usable once those are set.
    CXPolynom();
    // Own coefficient and scratch arrays with the same values; name, basis
    // kind, normalisation, degrees, origin and the three data pointers are
    // taken over. Throws code 1 "not enough memory" when the arrays cannot
    // be made.
    CXPolynom(const CXPolynom& other);
    CXPolynom& operator=(const CXPolynom& other);
    // Writes a complaint to the standard error stream when the user data is
    // still set. Releases neither the basis kind nor the data pointers.
    virtual ~CXPolynom();

    int GetM() const { return m_m; }
    int GetN() const { return m_n; }
    const wxString& GetName() const { return m_name; }
    double GetX0() const { return m_x0; }
    double GetY0() const { return m_y0; }
    double GetNormierung() const { return m_normierung; }
    CXPolynomArt* GetPolynomArt() const { return m_art; }
    // m * n coefficients in coefficient order, owned by the polynomial.
    double* GetParameter() { return m_parameter.data(); }
    const double* GetParameter() const { return m_parameter.data(); }
    // Caller-owned pointers; the polynomial never releases them.
    void* GetUserData() const { return m_userData; }
    void* GetSecondUserData() const { return m_secondUserData; }
    void* GetDependencyData() const { return m_dependencyData; }

    void SetName(const wxString& name) { m_name = name; }
    void SetX0Y0(double x0, double y0) {
        m_x0 = x0;
        m_y0 = y0;
    }
    // 0 is accepted here, since readers set it late, but refused by the
    // evaluation.
    void SetNormierung(double normierung) { m_normierung = normierung; }
    // Not owned; must outlive the polynomial.
    void SetPolynomArt(CXPolynomArt* art) { m_art = art; }
    void SetUserData(void* data) { m_userData = data; }
    void SetSecondUserData(void* data) { m_secondUserData = data; }
    void SetDependencyData(void* data) { m_dependencyData = data; }

    // The current m and n keep the coefficients; other degrees make m * n
    // coefficients 0. Throws code 1 for m < 1 or n < 1 ("invalid polynom
    // degree %d %d") and when the array cannot be made ("not enough
    // memory"); the polynomial is then unchanged.
    void SetPolynomGrade(int m, int n);
    // SetPolynomGrade(m, n), then m * n coefficients from coeff in
    // coefficient order. The last two arguments are not read (callers pass
    // null).
    void SetPolynomParameter(int m, int n, const double* coeff, const double*, const double*);

    // P(x, y). Throws code 1 without a basis kind ("error kind of polynom not
    // initialized"), for normalisation 0 ("normalization of polynom is 0")
    // and when the scratch array cannot grow ("not enough memory"). Several
    // threads may evaluate one polynomial at once (with a basis kind that
    // keeps no state, as the power basis). Up to kLocalBasis coefficients
    // nothing is allocated; beyond, only while a thread's buffer grows.
    double GetPolynomValue(double x, double y);
    // z += P(x, y); the other eight values stay as they are. Returns 0.
    int TrPunkt(DB_koord* koord);
    int TrPunktNormal(DB_koord* koord) { return TrPunkt(koord); }
    // z := P(x, y) + z. Returns 0.
    int TrPunkt(CXKvPoint* point);

    // The binary record, from or to a stream the caller opened in binary
    // mode. 0 on success; 1 after a line on the standard error stream. A
    // failed read leaves the polynomial as it was; a record whose degrees are
    // below 1 or whose coefficients run past the end of the stream fails
    // without allocating for them.
    int ReadBin(std::istream* in);
    int WriteBin(std::ostream* out);
    // The forms by file name read and write nothing and return 0.
    int ReadBin(wxString file);
    int WriteBin(wxString file, wxString name);
    int ReadPolynomAscii(wxString file);

    // Degrees, origin and coefficients to the standard output.
    void PolynomOut() const;
    // Print with PolynomOut; they read and write no file.
    void Ascii2Bin(wxString in, wxString out) const;
    void Bin2Ascii(wxString in) const;

    // *out := a new array (released by the caller with delete[]) of m * n
    // coefficients in whole units, floor(c / unit + 0.5). Throws code 1
    // "coefficient out of range for integer scaling" when one does not fit
    // 32 bits; *out is then unchanged.
    void GetPolyStruct(std::int32_t** out, double unit) const;
    // The highest total degree m + n - 2.
    static long GetMaxOrder(long m, long n) { return m + n - 2; }

    // Equal basis kind values (a polynomial without basis kind only equals
    // one without), then degrees, normalisation, origin (exact; NaN is never
    // equal), name and the three data pointers, then every coefficient.
    // Differences other than the kind are described on the standard output.
    bool operator==(const CXPolynom& other) const;
    bool operator!=(const CXPolynom& other) const { return !(*this == other); }

  private:
    // Coefficients whose basis values fit on the stack of an evaluation.
    static constexpr std::size_t kLocalBasis = 256;

    void CopyFrom(const CXPolynom& other);

    wxString m_name;
    CXPolynomArt* m_art = nullptr;
    double m_normierung = 0;
    int m_m = 1;
    int m_n = 1;
    double m_x0 = 0;
    double m_y0 = 0;
    std::vector<double> m_parameter = std::vector<double>(1, 0.0);
    void* m_userData = nullptr;
    void* m_secondUserData = nullptr;
    void* m_dependencyData = nullptr;
};
