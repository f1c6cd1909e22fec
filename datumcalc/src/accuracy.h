// Propagation of standard deviations and correlations through a conversion's
// Jacobian, and the common way the conversions hand back their results.
#pragma once

#include "datumcalc.h"

namespace datumcalc {

// Sets the sigmas and correlations of `result` from those of `in` through the
// Jacobian j (column-major 3 x 3): C = J S J'. A sigma is kept only when its
// variance exceeds 1e-20, a correlation only when both its sigmas do.
void propagate_accuracy(const DB_koord& in, const double j[9], DB_koord& result);

// False when every sigma of `in` is zero. Then each propagated variance is a
// sum of zeros (or NaN), never above 1e-20, so every sigma and correlation
// comes out 0 whatever the Jacobian: it need not be formed at all.
inline bool carries_accuracy(const DB_koord& in) {
    return in.sx != 0 || in.sy != 0 || in.sz != 0;
}

// Writes the position (x, y, z), the accuracy propagated from `in` through j
// and j itself to out and jac, each when given. `in` may alias out. j is read
// only when jac is given or `in` carries accuracy.
void finish_conversion(const DB_koord& in, double x, double y, double z, const double j[9],
                       DB_koord* out, double* jac);

// out = rot * in + tr of `tr` (or inv_rot, inv_tr when `inverse`), J the
// matrix used; the packed members are copied out first.
int apply_tr(const DB_koord* in, const DB_tr& tr, bool inverse, DB_koord* out, double* jac);

}  // namespace datumcalc
