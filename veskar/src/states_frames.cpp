/*
 * Gives each of three states its own seven-parameter sub-state and its particular rasters, from
 * none for ETRS89 to geoid, residual undulation and Z patch for DB_REF.
 */
#include "states_frames.h"

// The polynomial parameter is unnamed because nothing is taken from it.
CTrVeskar_NISA7P::CTrVeskar_NISA7P(CXGridsDEInitializer* grids, CXPolynomeDE*) {
    m_zPatchDhhn92sub = grids->GetZPatchDhhn92sub();
    SetValue(0);
    Set7PState(new CTrVeskar_NISA7P_Base());
    SetPatched(0);
    SetLandTexts(*this, {"NISA7P", "NISA7P", "Niedersachsen 7P-Trafo", "DHDN", "", "BESSEL", "GK",
                         "", "2010", "Niedersachsen, mit alternativer 7P-Transformation"});
}

CTrVeskar_DB_REF::CTrVeskar_DB_REF(CXGridsDEInitializer* grids) {
    m_dbRefGeoid = grids->get_dbref_geoid_precise();
    m_restfehlerNNUndulation = grids->get_restfehler_nnundulation();
    m_zPatchDhhn92sub = grids->GetZPatchDhhn92sub();
    Set7PState(new CTrVeskar_DB_REF7P());
}

CTrVeskar_ETRF89::CTrVeskar_ETRF89() {
    Set7PState(new CTrVeskar_ETRF89_7P());
}
