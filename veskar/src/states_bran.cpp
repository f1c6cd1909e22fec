/*
 * Wires the height polynomial, Z patch, height shift, seven-parameter sub-state and texts into the
 * Brandenburg state; the seven-digit variant builds on that result, replacing the texts and
 * setting a flag.
 */
#include "states_bran.h"

#include <utility>

CTrVeskar_BRAN::CTrVeskar_BRAN(CXGridsDEInitializer* grids, CXPolynomeDE* polynome) {
    m_polynom = polynome->GetPolynomHeightBRAN();
    m_zPatchDhhn92sub = grids->GetZPatchDhhn92sub();
    SetValue(grids->GetHeightShift_BRAN());
    Set7PState(new CTrVeskar_BRAN_7P());
    SetLandTexts(*this, {"BRAN", "BB", "Brandenburg", "ETRF89", "LS489", "GRS80", "UTM", "DHHN92",
                         "2002", "Brandenburg, Landessystem"});
}

double CTrVeskar_BRAN::GetPolynomHeight(DB_koord* p) {
    if (!m_polynom) return 100.0;
    // p is the caller's own record, so the exchange is undone after the call; otherwise easting
    // and northing would come back swapped.
    std::swap(p->x, p->y);
    m_polynom->TrPunkt(p);
    std::swap(p->x, p->y);
    return p->z;
}

CTrVeskar_BRA7::CTrVeskar_BRA7(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    m_isBra7 = true;
    SetLandTexts(*this, {"BRA7", "BRA7", "Brandenburg 7 Stellen", "ETRF89", "LS489", "GRS80", "UTM",
                         "DHHN92", "2001", "Brandenburg(UTM7Stellen)"});
}
