// The layouts of a point line: which values a line of n tokens carries in
// each reading mode.
#pragma once

#include <string_view>

#include "datumcalc.h"

namespace trafokern {

// A decimal number as a whole: sign, digits with an optional point and
// fraction, an optional exponent. No "nan", "inf" or hexadecimal forms.
bool IsDecimalNumber(std::string_view token);

// Up to 13 numbers follow the name.
constexpr int kMaxPointTokens = 14;

struct PointValues {
    DB_koord koord;
    bool stochastic;
};

// The coordinate that a line of `tokens` tokens (the name included) with the
// numbers `values` gives in the mode, starting from the defaults sx = sy = sz
// = 0.001 and correlations 0. False when the line has no layout in the mode.
bool ApplyPointLayout(int tokens, const double* values, bool twoD, bool allow2D, PointValues& out);

}  // namespace trafokern
