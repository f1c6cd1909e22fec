/*
 * Builds the system record that the datum library's conversions take, from three table numbers.
 * Build clears the record, enters the shift, ellipsoid and projection, and has Fill derive the
 * remaining values last, because these depend on the entries. Each table number is range-checked
 * before use. Code that changes a finished record must call Fill again, as SetParamsUTM does.
 */
#include "dgm_datumcalc_params.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace kvdgm {
namespace {

// Translations (m), scale (ppm), rotations (arc seconds).
constexpr double kSets[9][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {-584.9567, -107.7277, -413.8036, -7.992171, 1.1155257601, 0.2824170155, -3.1384505907},
    {584.9636, 107.7175, 413.8067, 7.992235, -1.1155214628, -0.282433989, 3.1384490633},
    {-0.9597, -0.5671, 0.8255, -0.000828, 0.018356134, -0.0405147279, -0.0064926403},
    {0.9597, 0.5671, -0.8255, 0.000828, -0.0183561353, 0.0405147275, 0.0064926439},
    {-23.3189, 121.7131, 90.9398, -0.799309, 0.04178862, -0.163727393, -0.1474787317},
    {23.3189, -121.7132, -90.9399, 0.799309, -0.0417887374, 0.1637273632, 0.147478765},
    {-589.1595, -69.5748, -405.3311, -9.20923, -0.570432, -0.108846, -3.337315},
    {589.1655, 69.567, 405.3367, 9.209069, 0.570436, 0.108824, 3.337317},
};

struct Ellipsoid {
    const char* name;
    double a;     // metres
    double finv;  // inverse flattening
};

// Kept apart from the agency reader's table, whose Bessel axis differs.
constexpr Ellipsoid kEllipsoids[5] = {
    {"WGS84", 6378137, 298.257223564}, {"WGS72", 6378135, 298.26},
    {"GRS80", 6378137, 298.257222101}, {"BESSEL", 6377397.155, 299.1528128},
    {"KRASSOVSKI", 6378245, 298.3},
};

// The datum library's projection ids of the kinds.
constexpr int kProjectionIds[4] = {1, 3, 2, 7};

constexpr double kDegreesPerRadian = 57.29577951308232;

// strncpy adds no terminator when the text fills all N - 1 characters, so the last one is set by
// hand; longer text is cut.
template <std::size_t N>
void CopyText(char (&field)[N], const char* text) {
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

}  // namespace

void DgmDatumcalcParams::Get7P(int set, double out[7]) {
    if (set < 0 || set > 8)
        throw std::range_error("DgmDatumcalcParams::Get7P dtm parameter out of range");
    for (int k = 0; k < 7; ++k) out[k] = kSets[set][k];
}

void DgmDatumcalcParams::SetEll(int number, LUSK_SYS_DTM& record) {
    if (number < 0 || number > 4)
        throw std::range_error("DgmDatumcalcParams::SetEll ell parameter out of range");
    CopyText(record.ell.key, "keyell");
    CopyText(record.ell.name, kEllipsoids[number].name);
    record.ell.a = kEllipsoids[number].a;
    record.ell.finv = kEllipsoids[number].finv;
}

void DgmDatumcalcParams::SetProj(int kind, LUSK_SYS_DTM& record) {
    if (kind < 0 || kind > 3)
        throw std::range_error("DgmDatumcalcParams::SetProj() parameter out of range");
    CopyText(record.pjc.key, "keypjc");
    record.pjc.pjc_id = kProjectionIds[kind];
    // Kinds 1 and 3 leave the strip fields as they are; in a record from Build these are zero from
    // the memset.
    if (kind == 0 || kind == 2) {
        record.pjc.pjc_strip = 0;
        record.pjc.force_strip = 0;
    }
}

LUSK_SYS_DTM DgmDatumcalcParams::Build(int set, int ellipsoid, int kind) {
    LUSK_SYS_DTM record;
    // SetEll and SetProj write just some of the fields, so the rest must start from zero.
    std::memset(&record, 0, sizeof record);
    double p[7];
    Get7P(set, p);
    for (int k = 0; k < 3; ++k) {
        record.dtm.tra[k] = p[k];
        // Elements 4 to 6 are the rotations: arc seconds / 3600 gives degrees, and the second
        // division gives radians. For set 1, 1.1155257601 becomes about 5.41e-6. The scale in
        // element 3 stays in ppm.
        record.dtm.rot[k] = p[4 + k] / 3600 / kDegreesPerRadian;
    }
    record.dtm.scale = p[3];
    record.dtm.precise = 1;
    CopyText(record.dtm.sequence, "XYZ");
    SetEll(ellipsoid, record);
    SetProj(kind, record);
    Fill(record);
    return record;
}

void DgmDatumcalcParams::Fill(LUSK_SYS_DTM& record) {
    if (int rc = _cdecl_fill_LUSK_SYS_DTM(&record))
        throw std::runtime_error("fill_LUSK_SYS_DTM failed, ret=" + std::to_string(rc));
}

}  // namespace kvdgm
