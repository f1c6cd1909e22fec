#include "trafokern/dms_format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "c_format.h"
#include "dms_components.h"

using trafokern::CFormat;

namespace {

struct Designators {
    const char* degrees;
    const char* minutes;
    const char* seconds;
};

Designators ChooseDesignators(unsigned flags) {
    if ((flags & DmsFormat::kNoDesignators) && (flags & DmsFormat::kFixedDegrees))
        return {"", "", ""};
    if (flags & DmsFormat::kQuotes) return {"d", "'", "\""};
    return {"d", "m", "s"};
}

// Decimals of the last component: what double precision still carries.
int Decimals(double a, int d, int k, bool angleMode) {
    if (d < 0) d = 20;
    if (angleMode) return std::min(d, 13 - 2 * k);
    // log10 of 0 is -inf: there every decimal asked for is carried.
    if (a == 0.0) return d;
    const double carried = 15 - 2 * k - std::ceil(std::log10(std::fabs(a)));
    if (carried >= d) return d;
    return carried > 0 ? static_cast<int>(carried) : 0;
}

// Whole degrees and the fraction rounded once to the last decimal of the
// last component, carried into the degrees when it reaches 1.
void Split(double g, double scale, double& whole, double& fraction) {
    whole = std::floor(g);
    fraction = std::floor((g - whole) * scale + 0.5) / scale;
    if (fraction >= 1.0) {
        whole += 1.0;
        fraction -= 1.0;
    }
}

// value (its magnitude, negated when negative is set) in fixed notation with
// the decimals, padded on the left to width (-1: not padded). Zero padding
// writes the sign first and pads the rest.
std::string Field(double value, int decimals, int width, bool zeroPad, bool negative) {
    const double v = negative ? -value : value;
    if (width < 0) return CFormat("%.*f", decimals, v);
    if (zeroPad) return CFormat("%0*.*f", width, decimals, v);
    return CFormat("%*.*f", width, decimals, v);
}

[[noreturn]] void Bug(const char* what) {
    throw std::runtime_error(std::string("ERROR, BUG: ") + what + " within DmsFormat::Enc");
}

}  // namespace

namespace trafokern {

DmsComponents SplitDms(double a, int d, unsigned f) {
    DmsComponents c;
    c.k = (f & 3) == 3 ? 2 : static_cast<int>(f & 1);
    const bool angleMode = (f & 12) != 0;
    c.decimals = Decimals(a, d, c.k, angleMode);
    double scale = 1.0;
    for (int i = 0; i < c.k; ++i) scale *= 60.0;
    for (int i = 0; i < c.decimals; ++i) scale *= 10.0;
    if (angleMode) a -= std::ceil((a - 180.0) / 360.0) * 360.0;

    c.sign = a < 0 ? -1 : 1;
    const double g = std::fabs(a);
    double F;
    Split(g, scale, c.degrees, F);
    if (angleMode && c.sign < 0 && c.degrees >= 180.0) {
        // A rounded -180 is written as +180.
        Split(360.0 - g, scale, c.degrees, F);
        c.sign = 1;
    }

    if (F < 0) Bug("fdeg<0");
    if (c.k == 0) {
        c.degrees += F;
    } else if (c.k == 1) {
        c.minutes = F * 60.0;
        if (c.minutes < 0) Bug("mm<0");
    } else {
        const double m = F * 60.0;
        c.minutes = std::floor(m);
        if (c.minutes < 0) Bug("mm<0");
        c.seconds = (m - c.minutes) * 60.0;
        if (c.seconds < 0) Bug("ss<0");
    }
    if (c.k > 0 && !(f & DmsFormat::kLeadingSign) && c.sign < 0 &&
        !((f & DmsFormat::kHemisphere) && angleMode))
        c.signOn = c.degrees != 0.0 ? 0 : (c.k == 1 || std::floor(c.minutes) != 0.0) ? 1 : 2;
    return c;
}

}  // namespace trafokern

std::string DmsFormat::Enc(double a, int d, unsigned f) {
    if (std::isnan(a)) return "nan";
    if (std::isinf(a)) return a < 0 ? "-inf" : "inf";

    const trafokern::DmsComponents c = trafokern::SplitDms(a, d, f);
    const int k = c.k;
    const int n = c.decimals;
    const bool angleMode = (f & 12) != 0;
    const int sign = c.sign;
    const double D = c.degrees, M = c.minutes, S = c.seconds;
    const int signOn = c.signOn;

    // Otherwise the component signOn names carries the sign.
    std::string text;
    if ((f & kHemisphere) && angleMode)
        text = (f & kLatitude) ? (sign < 0 ? "S" : "N") : (sign < 0 ? "W" : "E");
    else if ((k == 0 || (f & kLeadingSign)) && sign < 0)
        text = "-";

    const bool designators = (f & kDesignators) != 0;
    const Designators names = ChooseDesignators(f);
    const bool zeroPad = !(f & kNoZeroPad);
    const bool padLast = !(f & kNoPad);
    const int w = (f & kFixedDegrees) ? ((f & kLatitude) ? 2 : 3) : -1;
    const int lastWidth = n == 0 ? 2 : n + 3;
    const auto after = [&](const char* designator, bool last) {
        if (designators) return std::string(designator);
        return std::string(last ? "" : " ");
    };

    if (k == 0) {
        const int width = w < 0 ? -1 : (n == 0 ? w : w + n + 1);
        text += Field(D, n, width, zeroPad, false) + after(names.degrees, true);
    } else if (k == 1) {
        text += Field(D, 0, w, zeroPad, signOn == 0) + after(names.degrees, false);
        text += Field(M, n, padLast ? lastWidth : -1, zeroPad, signOn == 1) +
                after(names.minutes, true);
    } else {
        text += Field(D, 0, w, zeroPad, signOn == 0) + after(names.degrees, false);
        text += Field(M, 0, padLast ? 2 : 0, zeroPad, signOn == 1) + after(names.minutes, false);
        text += Field(S, n, padLast ? lastWidth : -1, zeroPad, signOn == 2) +
                after(names.seconds, true);
    }
    return text;
}
