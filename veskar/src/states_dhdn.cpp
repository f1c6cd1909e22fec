/*
 * Builds the states on the DB_REF datum in layers, each constructor adding to what its base has
 * set. The family layer supplies polynomial, Z patch and seven-parameter sub-state, the area layer
 * picks one of two sets of rasters, and a macro adds the texts and height shift of a Land. Berlin
 * in Soldner coordinates sits on top of the Berlin state and replaces its texts and projection, so
 * it relies on the base having been constructed first.
 */
#include "states_dhdn.h"

#include "trafokern/kv_exception.h"

CTrVeskar_DHDN::CTrVeskar_DHDN(CXGridsDEInitializer* grids, CXPolynomeDE* polynome) {
    m_polynom = polynome->GetPolynomHeightDHDN();
    m_zPatchDhhn92sub = grids->GetZPatchDhhn92sub();
    Set7PState(new CTrVeskar_DHDN7P());
}

CTrVeskar_DHDNArea1::CTrVeskar_DHDNArea1(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    // The four rasters belong together by their area number; mixing numbers would combine
    // differences and residuals of two areas. Niedersachsen, Nordrhein-Westfalen and Sachsen
    // inherit this set.
    m_posDiffB = grids->get_dhdn_x_posdiff_B1();
    m_posDiffL = grids->get_dhdn_y_posdiff_L1();
    m_restfehlerB = grids->get_dhdn_x_restfehler_B1();
    m_restfehlerL = grids->get_dhdn_y_restfehler_L1();
}

CTrVeskar_DHDNArea2::CTrVeskar_DHDNArea2(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    m_posDiffB = grids->get_dhdn_x_posdiff_B2();
    m_posDiffL = grids->get_dhdn_y_posdiff_L2();
    m_restfehlerB = grids->get_dhdn_x_restfehler_B2();
    m_restfehlerL = grids->get_dhdn_y_restfehler_L2();
}

// A Land of the family: its row's texts and its height shift.
#define VESKAR_DHDN_LAND(CODE, ...)                                                         \
    CTrVeskar_##CODE::CTrVeskar_##CODE(CXGridsDEInitializer* grids, CXPolynomeDE* polynome) \
        : CTrVeskarStateCloneable(grids, polynome) {                                        \
        SetLandTexts(*this, {__VA_ARGS__});                                                 \
        SetValue(grids->GetHeightShift_##CODE());                                           \
    }

// clang-format off
VESKAR_DHDN_LAND(NISA, "NISA", "NI", "Niedersachsen", "DHDN", "LS100", "BESSEL", "GK", "DHHN12/85", "2010", "Niedersachsen, Landessystem")
VESKAR_DHDN_LAND(NOWE, "NOWE", "NW", "Nordrhein-Westfalen", "NETZ77", "LS177", "BESSEL", "GK", "DHHN12", "2001", "Nordrhein-Westfalen, Landessystem")
VESKAR_DHDN_LAND(SACH, "SACH", "SN", "Sachsen", "RD83", "LS150", "BESSEL", "GK", "HN76", "2001", "Sachsen, Landessystem")
VESKAR_DHDN_LAND(BAWU, "BAWU", "BW", "Baden-Wuerttemberg", "DHDN", "LS100", "BESSEL", "GK", "DHHN12", "2001", "Baden-Wuerttemberg, Landessystem")
VESKAR_DHDN_LAND(BAYE, "BAYE", "BY", "Bayern", "DHDN", "LS120", "BESSEL", "GK", "DHHN12", "2001", "Bayern, Landessystem")
VESKAR_DHDN_LAND(BERL, "BERL", "BE", "Berlin", "DHDN", "LS100", "BESSEL", "GK", "DHHN92", "2001", "Berlin, Landessystem")
VESKAR_DHDN_LAND(BREM, "BREM", "HB", "Bremen", "DHDN", "LS100", "BESSEL", "GK", "DHHN85", "2010", "Bremen, Landessystem")
VESKAR_DHDN_LAND(HAMB, "HAMB", "HH", "Hamburg", "DHDN", "LS100", "BESSEL", "GK", "DHHN85", "2010", "Hamburg, Landessystem")
VESKAR_DHDN_LAND(HESS, "HESS", "HE", "Hessen", "DHDN", "LS100", "BESSEL", "GK", "DHHN12", "2010", "Hessen, Landessystem")
VESKAR_DHDN_LAND(REPF, "REPF", "RP", "Rheinland-Pfalz", "NETZ80", "LS180", "BESSEL", "GK", "DHHN85", "2010", "Rheinland-Pfalz, Landessystem")
VESKAR_DHDN_LAND(SAAR, "SAAR", "SL", "Saarland", "NETZ97", "LS197", "BESSEL", "GK", "DHHN85", "2010", "Saarland, Landessystem")
VESKAR_DHDN_LAND(SLHO, "SLHO", "SH", "Schleswig-Holstein", "DHDN", "LS210", "BESSEL", "GK", "DHHN92", "2010", "Schleswig-Holstein, Landessystem")
VESKAR_DHDN_LAND(THUE, "THUE", "TH", "Thueringen", "PD83", "LS120", "BESSEL", "GK", "DHHN92", "2010", "Thueringen, Landessystem")
// clang-format on

namespace {

// Origin of the Berlin Soldner system (degrees) and the coordinates given to
// it (metres): northing 10000, easting 40000.
constexpr double kSoldnerLat0 = 52.41864827777778;
constexpr double kSoldnerLon0 = 13.627203666666666;
// Added to the projected distance from the origin: a point 1500 m west of it gets easting 38500,
// so eastings stay positive up to 40 km west.
constexpr double kSoldnerFalseEasting = 40000;
constexpr double kSoldnerFalseNorthing = 10000;

// Area of validity in radians (51.49 to 53.51 and 12.49 to 14.51 degrees).
constexpr double kMinB = 0.8986700318518803, kMaxB = 0.9339256827421656;
constexpr double kMinL = 0.21799162357409174, kMaxL = 0.25324727446437717;

// Turns a system into Berlin Soldner. The origin and offsets go into the projection record after
// SetProjParams, so they stand whatever that call leaves in these fields.
void SetSoldner(CXLuskSysDtm& sys) {
    sys.SetProjParams("SOL", 0, 0);
    sys.m_sys.pjc.lat0 = kSoldnerLat0;
    sys.m_sys.pjc.lon0 = kSoldnerLon0;
    sys.m_sys.pjc.false_easting = kSoldnerFalseEasting;
    sys.m_sys.pjc.false_northing = kSoldnerFalseNorthing;
}

}  // namespace

CTrVeskar_BERS::CTrVeskar_BERS(CXGridsDEInitializer* grids, CXPolynomeDE* polynome)
    : CTrVeskarStateCloneable(grids, polynome) {
    // Overrides the texts set by the Berlin base; its height shift stays in force, as SetValue is
    // not called again here.
    SetLandTexts(*this, {"BERS", "BERS", "Berlin Soldner", "Soldner", "LS500", "BESSEL", "SOL",
                         "DHHN92", "2001", "Berlin (Soldner)"});
    // Both systems need the projection: Landessystem input is read through the target system and
    // output is written through the source system.
    SetSoldner(*GetSysDtmSource());
    SetSoldner(*GetSysDtmTarget());
    // So that the seven-parameter choice works in Soldner coordinates too.
    *m_7PState->GetSysDtmSource() = *GetSysDtmSource();
    *m_7PState->GetSysDtmTarget() = *GetSysDtmTarget();
    SetPatched(0);
}

// BL holds latitude, then longitude, in radians, and the bounds themselves count as inside. For
// 52.5 N, 13.4 E the values are about 0.9163 and 0.2339, which pass all four comparisons. NaN
// fails them and so counts as outside.
bool CTrVeskar_BERS::IsInside(const double* BL) {
    return BL[0] >= kMinB && BL[0] <= kMaxB && BL[1] >= kMinL && BL[1] <= kMaxL;
}
