/*
 * Builds the S42/83 states in layers. The family constructor sets polynomial, Z patch and
 * seven-parameter sub-state. Mecklenburg-Vorpommern and Sachsen-Anhalt then share the position
 * differences of an area layer, while Brandenburg sits directly on the family and brings its own.
 * Each Land adds its texts and height shift.
 */
#include "states_stn.h"

CTrVeskar_STN::CTrVeskar_STN(CXGridsDEInitializer* grids, CXPolynomeDE* polynome) {
    m_polynom = polynome->GetPolynomHeightSTN();
    m_zPatchDhhn92sub = grids->GetZPatchDhhn92sub();
    Set7PState(new CTrVeskar_STN7P());
}

CTrVeskar_STNAreaS::CTrVeskar_STNAreaS(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    // Just B and L differences are set at this layer; both Länder derived from it inherit the
    // pair.
    m_posDiffB = grids->get_stn_x_posdiff_B();
    m_posDiffL = grids->get_stn_y_posdiff_L();
}

CTrVeskar_MEVO::CTrVeskar_MEVO(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    SetLandTexts(*this,
                 {"MEVO", "MV", "Mecklenburg-Vorpommern", "S42/83", "LS140/150", "KRASSOWSKI", "GK",
                  "HN76", "2010", "Mecklenburg-Vorpommen, Landessystem"});
    SetValue(grids->GetHeightShift_MEVO());
}

CTrVeskar_SAAN::CTrVeskar_SAAN(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    SetLandTexts(*this, {"SAAN", "ST", "Sachsen-Anhalt", "S42/83", "LS150", "KRASSOWSKI", "GK",
                         "DHHN92", "2010", "Sachsen Anhalt, Landessystem"});
    SetValue(grids->GetHeightShift_SAAN());
}

CTrVeskar_BRAO::CTrVeskar_BRAO(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    m_posDiffB = grids->get_bran_oldstn_x_posdiff_B();
    m_posDiffL = grids->get_bran_oldstn_y_posdiff_L();
    // Besides B and L this state has a difference raster for the height, which no other
    // constructor of the family sets.
    m_posDiffH = grids->get_bran_oldstn_z_posdiff_h();
    SetLandTexts(*this, {"BRAO", "BRAO", "Brandenburg S42/83", "S42/83", "LS140/150", "KRASSOWSKI",
                         "GK", "HN76", "2010", "Brandenburg (S42/83)"});
    SetValue(grids->GetHeightShift_BRAO());
}
