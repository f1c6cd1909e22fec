/*
 * Holds the datum parameters and builds the states that use them, each constructor pairing an
 * ellipsoid and projection with both directions of one set. The family flags set here steer
 * choices elsewhere, such as the projection and fixed height in the NH models.
 */
#include "states_7p.h"

namespace veskar {

// Constant-initialised, so the default NH model built at load can already read them. The
// directions must not be derived from each other: the two tx values differ by 0.00688 m in size.
const SevenParameterSets kDhdn7P = {
    {-584.9567, -107.7277, -413.8036, -7.992171, 1.1155257601, 0.2824170155, -3.1384505907},
    {584.96358, 107.71742, 413.80669, 7.992235, -1.1155214628, -0.282433989, 3.1384490633}};
const SevenParameterSets kStn7P = {
    {-23.3189, 121.7131, 90.9398, -0.799309, 0.04178862, -0.163727393, -0.1474787317},
    {23.3189, -121.7132, -90.9399, 0.799309, -0.0417887374, 0.1637273632, 0.147478765}};
const SevenParameterSets kBran7P = {
    {-0.9597, -0.5671, 0.8255, -0.000828, 0.018356134, -0.0405147279, -0.0064926403},
    {0.9597, 0.5671, -0.8255, 0.000828, -0.0183561353, 0.0405147275, 0.0064926439}};
const SevenParameterSets kNisa7P = {
    {-589.1595, -69.5748, -405.3311, -9.20923, -0.570432, -0.108846, -3.337315},
    {589.1655, 69.567, 405.3367, 9.209069, 0.570436, 0.108824, 3.337317}};

}  // namespace veskar

namespace {

// All zero: no shift, rotation or scale change against ETRS89.
const SevenParameterSets kNone = {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};

}  // namespace

CTrVeskar_DHDN7P::CTrVeskar_DHDN7P() {
    SetSystems("BESSEL", "GK", veskar::kDhdn7P.source, veskar::kDhdn7P.target);
    m_isDhdn = true;
}

// DB_REF shares the DHDN datum.
CTrVeskar_DB_REF7P::CTrVeskar_DB_REF7P() {
    // Unlike the state above, this one leaves m_isDhdn unset.
    SetSystems("BESSEL", "GK", veskar::kDhdn7P.source, veskar::kDhdn7P.target);
}

CTrVeskar_STN7P::CTrVeskar_STN7P() {
    SetSystems("KRASSOWSKI", "GK", veskar::kStn7P.source, veskar::kStn7P.target);
    m_isStn = true;
}

CTrVeskar_BRAN_7P::CTrVeskar_BRAN_7P() {
    SetSystems("WGS84", "UTM", veskar::kBran7P.source, veskar::kBran7P.target);
    m_isBran = true;
}

CTrVeskar_NISA7P_Base::CTrVeskar_NISA7P_Base() {
    // Same ellipsoid and projection as DHDN, but with its own parameters.
    SetSystems("BESSEL", "GK", veskar::kNisa7P.source, veskar::kNisa7P.target);
    m_is7PState = true;
}

CTrVeskar_ETRF89_7P::CTrVeskar_ETRF89_7P() {
    SetSystems("WGS84", "UTM", kNone.source, kNone.target);
}
