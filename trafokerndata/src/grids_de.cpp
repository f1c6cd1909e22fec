#include "trafokerndata/grids_de.h"

#include "built_in_rasters.h"

using namespace trafokerndata;

CXGridsDE::CXGridsDE() = default;

CXGridsDE::CXGridsDE(int) {
    CXGridsDE::InitShifts();
}

CXGridsDE::~CXGridsDE() = default;

int CXGridsDE::Load(const BuiltInRaster& raster) {
    // Create keeps scale and offset, so they may come first.
    m_scale = raster.scale;
    m_trans = raster.offset;
    const RasterGeometry& g = raster.geometry;
    Create(g.x0, g.y0, g.nX, g.nY, g.dx, g.dy);
    SetGrid(raster.raw);
    return 0;
}

void CXGridsDE::InitShifts() {
    m_Hn76Shift = 0.14909;
    m_Dhhn85Shift = 0.00327;
    m_Dhhn12Shift = -0.00935;
    m_Dhhn92Shift = 0;
}

int CXGridsDE::get_bran_oldstn_x_posdiff_B() {
    return Load(kBranOldstnXPosdiffB);
}
int CXGridsDE::get_bran_oldstn_y_posdiff_L() {
    return Load(kBranOldstnYPosdiffL);
}
int CXGridsDE::get_bran_oldstn_z_posdiff_h() {
    return Load(kBranOldstnZPosdiffH);
}
int CXGridsDE::get_dhdn_y_posdiff_L1() {
    return Load(kDhdnYPosdiffL1);
}
int CXGridsDE::get_dhdn_x_posdiff_B1() {
    return Load(kDhdnXPosdiffB1);
}
int CXGridsDE::get_dhdn_y_restfehler_L1() {
    return Load(kDhdnYRestfehlerL1);
}
int CXGridsDE::get_dhdn_x_restfehler_B1() {
    return Load(kDhdnXRestfehlerB1);
}
int CXGridsDE::get_dhdn_y_posdiff_L2() {
    return Load(kDhdnYPosdiffL2);
}
int CXGridsDE::get_dhdn_x_posdiff_B2() {
    return Load(kDhdnXPosdiffB2);
}
int CXGridsDE::get_dhdn_y_restfehler_L2() {
    return Load(kDhdnYRestfehlerL2);
}
int CXGridsDE::get_dhdn_x_restfehler_B2() {
    return Load(kDhdnXRestfehlerB2);
}
int CXGridsDE::get_stn_y_posdiff_L() {
    return Load(kStnYPosdiffL);
}
int CXGridsDE::get_stn_x_posdiff_B() {
    return Load(kStnXPosdiffB);
}
int CXGridsDE::GetXPatchsub() {
    return Load(kEmptyPatch);
}
int CXGridsDE::GetYPatchsub() {
    return Load(kEmptyPatch);
}
int CXGridsDE::GetZPatchsub() {
    return Load(kEmptyPatch);
}
int CXGridsDE::GetSecGrid() {
    return Load(kSecGrid);
}
