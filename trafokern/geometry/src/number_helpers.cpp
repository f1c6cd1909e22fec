#include "trafokern/number_helpers.h"

#include <climits>
#include <cmath>

int GetBitWidth(unsigned n) {
    if (n <= 1) return static_cast<int>(n);
    // The widths in the files were written with both logarithms taken at run
    // time; keep the compiler from folding ln 2 into a constant of its own.
    volatile double two = 2.0;
    return static_cast<int>(std::ceil(std::log(static_cast<double>(n) + 1.0) / std::log(two)));
}

int RoundQuotient(double a, double b) {
    const double q = std::floor(a / b + 0.5);
    // The value the processor's conversion gives, without undefined behaviour.
    if (!(q >= static_cast<double>(INT_MIN) && q <= static_cast<double>(INT_MAX))) return INT_MIN;
    return static_cast<int>(q);
}
