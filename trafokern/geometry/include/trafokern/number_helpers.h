// Sizing and filling of the integer fields of the binary model files.
#pragma once

#include "trafokern/export.h"

// Number of bits for the values 0 to n: 0 for 0, 1 for 1, otherwise
// ceil(ln(n + 1) / ln 2) in double precision. The file formats are defined by
// this rule, which gives one bit more than the binary digits from 2^29 - 1 on.
TRAFOKERN_API int GetBitWidth(unsigned n);

// floor(a / b + 0.5): a in whole units of b, halves rounded upwards (also for
// negative values). A result outside the int range, or NaN, gives INT_MIN.
TRAFOKERN_API int RoundQuotient(double a, double b);
