// A polynomial that counts its parents, the form in which the polynomial
// grids and the model estimator hold their polynomials.
#pragma once

#include <wx/list.h>

#include <cstdint>

#include "trafokern/export.h"
#include "trafokern/polynom.h"

class TRAFOKERN_API CXPolyWithParent : public CXPolynom {
  public:
    CXPolyWithParent() = default;
    // Copies the parent count with the polynomial. Equality ignores it.
    CXPolyWithParent(const CXPolyWithParent&) = default;
    CXPolyWithParent& operator=(const CXPolyWithParent&) = default;

    std::uint32_t GetNParents() const { return m_nParents; }
    void SetNParents(std::uint32_t parents) { m_nParents = parents; }

    // Orders by y0, then x0 (for wx list sorts): -1, 0 or 1. Where a NaN
    // takes part in the deciding comparison the result is 1.
    static int PolynomWithParentCompare(const CXPolyWithParent** a, const CXPolyWithParent** b);

  private:
    std::uint32_t m_nParents = 0;
};

WX_DECLARE_USER_EXPORTED_LIST(CXPolyWithParent, XPolyWithParentList, TRAFOKERN_API);
