// The three height polynomials of Germany, each of degree 6 x 6 in the power
// basis with normalisation 1000 m, giving an approximate height in metres
// from projected coordinates in metres: DHDN and STN from Gauss-Krueger
// easting (x) and northing (y), BRAN with the two exchanged (x the northing,
// y the UTM easting with its zone). The three share one basis object.
#pragma once

#include <memory>

#include "trafokern/polynom.h"
#include "trafokern/polynom_art.h"
#include "trafokerndata/export.h"

class TRAFOKERNDATA_API CXPolynomeDE {
  public:
    // Creates the basis object ("not enough memory" 1304 when it cannot) and
    // the three polynomials (InitHeightPolynome).
    CXPolynomeDE();
    CXPolynomeDE(const CXPolynomeDE&) = delete;
    CXPolynomeDE& operator=(const CXPolynomeDE&) = delete;
    virtual ~CXPolynomeDE();

    // Deletes the polynomials, then creates DHDN, STN and BRAN afresh. No
    // memory for one: CXKvException "not enough memory" 1301, 1302 or 1303;
    // the ones made before stay.
    void InitHeightPolynome();
    // Deletes the three polynomials; the getters then return null.
    void ClearHeightPolynome();

    // Owned by the holder.
    CXPolynom* GetPolynomHeightDHDN() const { return m_dhdn.get(); }
    CXPolynom* GetPolynomHeightSTN() const { return m_stn.get(); }
    CXPolynom* GetPolynomHeightBRAN() const { return m_bran.get(); }

  private:
    // Declared first so that it outlives the polynomials that point to it.
    std::unique_ptr<CXPolynomArtNorm> m_basis;
    std::unique_ptr<CXPolynom> m_dhdn;
    std::unique_ptr<CXPolynom> m_stn;
    std::unique_ptr<CXPolynom> m_bran;
};
