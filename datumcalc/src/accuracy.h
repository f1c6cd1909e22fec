// Propagation of standard deviations and correlations through a conversion's
// Jacobian, and the common way the conversions hand back their results.
#pragma once

#include "datumcalc.h"

namespace datumcalc {

// Sets the sigmas and correlations of `result` from those of `in` through the
// Jacobian j (column-major 3 x 3): C = J S J'. A sigma is kept only when its
// variance exceeds 1e-20, a correlation only when both its sigmas do.
void propagate_accuracy(const DB_koord& in, const double j[9], DB_koord& result);

// Writes the position (x, y, z), the accuracy propagated from `in` through j
// and j itself to out and jac, each when given. `in` may alias out.
void finish_conversion(const DB_koord& in, double x, double y, double z, const double j[9],
                       DB_koord* out, double* jac);

// out = rot * in + tr of `tr` (or inv_rot, inv_tr when `inverse`), J the
// matrix used; the packed members are copied out first.
int apply_tr(const DB_koord* in, const DB_tr& tr, bool inverse, DB_koord* out, double* jac);

}  // namespace datumcalc
