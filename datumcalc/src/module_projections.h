// Projections computed by modules loaded at run time: the Berlin model
// (id 6) and the transformation module (id 7). Each chain carries the point
// through earth-fixed cartesian coordinates of the system's datum. On a
// nonzero code `out` holds what the chain left in it.
#pragma once

#include <cstring>

#include "datumcalc.h"

namespace datumcalc {

// The projection name as a terminated text, read within its member.
struct ProjectionName {
    char text[sizeof(DB_pjc::name) + 1];
};
inline ProjectionName projection_name(const DB_pjc& pjc) {
    ProjectionName n{};
    std::memcpy(n.text, pjc.name, strnlen(pjc.name, sizeof pjc.name));
    return n;
}

// The Berlin status number is the number at the start of the projection
// name; 0 is refused with 65291.
int berlin_BLh2HRh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out);
int berlin_HRh2BLh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out);

// The projection name is "ETxx@land": mode and Land code for the module;
// the inverse uses the mode with its halves exchanged.
int veskar_BLh2HRh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out);
int veskar_HRh2BLh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out);

// This library's code for a result of the transformation module; writes the
// text of a failure.
int veskar_result_code(int module_result);

}  // namespace datumcalc
