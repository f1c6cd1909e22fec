// Basis kinds of the polynomial surfaces: the basis functions B_0, B_1, ...
// taken on u = (x - x0) / normalisation and v = (y - y0) / normalisation.
// One basis-kind object may serve many polynomials; it is not theirs to
// release, and it is evaluated by one thread at a time.
#pragma once

#include <vector>

#include "trafokern/export.h"

class TRAFOKERN_API CXPolynomArt {
  public:
    CXPolynomArt() = default;

    // 0 power basis, 1 Chebyshev; the polynomial grids store and compare it.
    virtual unsigned long GetPolynomKind();
    // Writes the m * n products B_i(u) * B_j(v) at values[i * m + j]
    // (0 <= i < n, 0 <= j < m). The base kind writes nothing.
    virtual void GetPolynomAttribute(double* values, double x0, double y0, double x, double y,
                                     int m, int n, double normalisation);
    // Marks the kind as set up; nothing in the library reads the mark.
    virtual void SetEnv();
    virtual ~CXPolynomArt();

    void SetVerbose(bool verbose) { m_verbose = verbose; }

  protected:
    bool m_verbose = false;
    bool m_setUp = false;
};

// B_k(t) = t^k, built by repeated multiplication (the stored coefficients
// were fitted to exactly these products).
class TRAFOKERN_API CXPolynomArtNorm : public CXPolynomArt {
  public:
    unsigned long GetPolynomKind() override;
    void GetPolynomAttribute(double* values, double x0, double y0, double x, double y, int m, int n,
                             double normalisation) override;
};

// Chebyshev polynomials of the first kind by their three-term recurrence.
// u and v are used as they are, also outside [-1, 1]. The recurrence values
// are kept between evaluations, so the object is scratch state.
class TRAFOKERN_API CXPolynomArtTsch : public CXPolynomArt {
  public:
    unsigned long GetPolynomKind() override;
    // In verbose mode writes "+" to the standard error stream first. Throws
    // code 1 when its scratch arrays cannot grow.
    void GetPolynomAttribute(double* values, double x0, double y0, double x, double y, int m, int n,
                             double normalisation) override;

  private:
    std::vector<double> m_tu;
    std::vector<double> m_tv;
};
