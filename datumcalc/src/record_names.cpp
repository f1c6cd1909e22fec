// Names of the record enumerations, as the dumps and definition files show them.
#include <cstdio>
#include <iterator>

#include "datumcalc.h"

namespace {

constexpr const char* kUnknown = "unknown";

constexpr const char* kPjcNames[] = {
    "Gauss-Krueger",
    "UTM",
    "Soldner",
    "Lambert",
    "Transversal Mercator",
    "Berliner Modell/DLL",
    "VESKAR/DLL",
    "Oblique Mercator",
    "Hotine Oblique Mercator",
};

constexpr const char* kDimensionNames[] = {"none", "1D", "2D", "3D", "2D1D"};

template <size_t N>
const char* lookup(const char* const (&names)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[index] : kUnknown;
}

}  // namespace

extern "C" {

const char* _str_DB_dtmtype_name(int dtmtype) {
    constexpr const char* names[] = {"7 Parameter Helmert Transformation", "ChgDatum/DLL"};
    return lookup(names, dtmtype);
}

const char* _str_DB_loc_dimensions(int dimensions) {
    return lookup(kDimensionNames, dimensions);
}

const char* _str_DB_loctype_name(int loctype) {
    constexpr const char* names[] = {"7 Parameter Transformation"};
    return lookup(names, loctype);
}

const char* _str_DB_pjc_id_name(int pjc_id) {
    if (pjc_id >= 1 && pjc_id <= static_cast<int>(std::size(kPjcNames)))
        return kPjcNames[pjc_id - 1];
    // Per thread, so that callers on other threads do not see the text change.
    thread_local char number[16];
    std::snprintf(number, sizeof number, "%d", pjc_id);
    return number;
}
}
