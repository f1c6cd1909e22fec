#include "trafokerndata/grids_de_dhhn92.h"

#include "built_in_rasters.h"

using namespace trafokerndata;

CXGridsDEDhhn92::CXGridsDEDhhn92() = default;

CXGridsDEDhhn92::CXGridsDEDhhn92(int) {
    CXGridsDEDhhn92::InitShifts();
}

CXGridsDEDhhn92::~CXGridsDEDhhn92() = default;

void CXGridsDEDhhn92::InitShifts() {
    m_Hn76Shift = 0.149336;
    m_Dhhn85Shift = -0.00304904;
    m_Dhhn12Shift = -0.0158799;
    m_Dhhn92Shift = 0;
}

int CXGridsDEDhhn92::get_dbref_geoid_precise() {
    return Load(kDbrefGeoidPrecise);
}
int CXGridsDEDhhn92::get_restfehler_nnundulation() {
    return Load(kRestfehlerNnundulation);
}
int CXGridsDEDhhn92::GetZPatchDhhn92sub() {
    return Load(kZPatchDhhn92sub);
}
// The same empty patches as the base class loads.
int CXGridsDEDhhn92::GetXPatchsub() {
    return Load(kEmptyPatch);
}
int CXGridsDEDhhn92::GetYPatchsub() {
    return Load(kEmptyPatch);
}
int CXGridsDEDhhn92::GetZPatchsub() {
    return Load(kEmptyPatch);
}
