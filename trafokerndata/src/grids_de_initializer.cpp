#include "trafokerndata/grids_de_initializer.h"

#include "trafokern/kv_exception.h"

CXGridsDEInitializer::CXGridsDEInitializer() = default;

CXGridsDEInitializer::~CXGridsDEInitializer() = default;

void CXGridsDEInitializer::LoadGrid(Slot slot, CXGridsDE* grid) {
    // The loader of each slot's name, in slot order.
    static constexpr int (CXGridsDE::*kLoaders[kSlotCount])() = {
        &CXGridsDE::get_dbref_geoid_precise,
        &CXGridsDE::get_restfehler_nnundulation,
        &CXGridsDE::get_dhdn_y_posdiff_L1,
        &CXGridsDE::get_dhdn_x_posdiff_B1,
        &CXGridsDE::get_dhdn_y_restfehler_L1,
        &CXGridsDE::get_dhdn_x_restfehler_B1,
        &CXGridsDE::get_dhdn_y_posdiff_L2,
        &CXGridsDE::get_dhdn_x_posdiff_B2,
        &CXGridsDE::get_dhdn_y_restfehler_L2,
        &CXGridsDE::get_dhdn_x_restfehler_B2,
        &CXGridsDE::get_stn_y_posdiff_L,
        &CXGridsDE::get_stn_x_posdiff_B,
        &CXGridsDE::get_bran_oldstn_x_posdiff_B,
        &CXGridsDE::get_bran_oldstn_y_posdiff_L,
        &CXGridsDE::get_bran_oldstn_z_posdiff_h,
        &CXGridsDE::GetXPatchsub,
        &CXGridsDE::GetYPatchsub,
        &CXGridsDE::GetZPatchsub,
        &CXGridsDE::GetZPatchDhhn92sub,
    };
    m_grids[slot].reset(grid);
    (grid->*kLoaders[slot])();
}

CXGridsDE& CXGridsDEInitializer::ShiftSource() const {
    CXGridsDE* geoid = Grid(kDbrefGeoidPrecise);
    if (!geoid) throw new CXKvException("grids not initialized", 2001);
    return *geoid;
}

double CXGridsDEInitializer::GetDhhn12Shift() const {
    return ShiftSource().GetDhhn12Shift();
}
double CXGridsDEInitializer::GetDhhn85Shift() const {
    return ShiftSource().GetDhhn85Shift();
}
double CXGridsDEInitializer::GetDhhn92Shift() const {
    return ShiftSource().GetDhhn92Shift();
}
double CXGridsDEInitializer::GetHn76Shift() const {
    return ShiftSource().GetHn76Shift();
}

double CXGridsDEInitializer::GetHeightShift_BREM() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_HAMB() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_SLHO() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_MEVO() {
    return GetHn76Shift();
}
double CXGridsDEInitializer::GetHeightShift_SACH() {
    return GetHn76Shift();
}
double CXGridsDEInitializer::GetHeightShift_BRAO() {
    return GetHn76Shift();
}
double CXGridsDEInitializer::GetHeightShift_REPF() {
    return GetDhhn85Shift();
}
double CXGridsDEInitializer::GetHeightShift_SAAR() {
    return GetDhhn85Shift();
}
double CXGridsDEInitializer::GetHeightShift_NISA() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_NOWE() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_HESS() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_BAWU() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_BAYE() {
    return GetDhhn12Shift();
}
double CXGridsDEInitializer::GetHeightShift_THUE() {
    return GetDhhn92Shift();
}
double CXGridsDEInitializer::GetHeightShift_BRAN() {
    return GetDhhn92Shift();
}
double CXGridsDEInitializer::GetHeightShift_BERL() {
    return GetDhhn92Shift();
}
double CXGridsDEInitializer::GetHeightShift_SAAN() {
    return GetDhhn92Shift();
}
