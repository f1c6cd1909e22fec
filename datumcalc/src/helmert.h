// Least-squares estimation of the seven parameters of a Helmert
// transformation in which both coordinate sets are observations: the
// adjusted points and the parameters are the unknowns.
#pragma once

#include "datumcalc.h"

namespace datumcalc {

inline constexpr int kHelmertNoMemory = 1101;
inline constexpr int kHelmertParameters = 7;

// Whether the work arrays for n points can be sized and addressed: n >= 0
// and the normal matrix small enough for the int positions of the packed
// routines. Checked before anything reads the sets.
bool helmert_size_fits(int n);

// Estimates T with set1 ~ T(set2) from n cartesian points. flags: tx, ty,
// tz, scale, rx, ry, rz; 0 holds a parameter at 0. par receives tx, ty, tz
// (m), scale (ppm), rx, ry, rz (arc seconds); res1 and res2 (3n each) the
// misclosures of the final pass. Returns 0, or kHelmertNoMemory with no
// output written when the sizes do not fit or memory runs out.
int dbnorpal(int n, const DB_koord* set1, const DB_koord* set2, const int flags[7], double par[7],
             double* s0, double* res1, double* res2);

}  // namespace datumcalc
