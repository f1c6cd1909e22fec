// Angles as degree, minute and second text.
#pragma once

#include <string>

#include "trafokern/export.h"

class TRAFOKERN_API DmsFormat {
  public:
    // Flag bits of Enc.
    enum : unsigned {
        kMinutes = 1,          // with 2: minutes and seconds
        kSeconds = 2,          // alone: degrees only
        kLatitude = 4,         // angle mode; "N"/"S", degree width 2
        kAngle = 8,            // angle mode: into (-180, 180] first
        kNoZeroPad = 16,       // pad with blanks instead of zeros
        kNoPad = 32,           // no fields for minutes and seconds
        kFixedDegrees = 64,    // degree field of width 3 (2 for a latitude)
        kDesignators = 128,    // "d", "m", "s" after the components
        kQuotes = 256,         // with 128: "d", "'", "\""
        kNoDesignators = 512,  // with 128 and 64: no designators, no blanks
        kHemisphere = 1024,    // in angle mode: hemisphere letter instead of a sign
        kLeadingSign = 2048,   // the sign in front instead of on a component
    };

    // The angle in degrees with decimals of the last component (all when
    // negative). The whole fraction is rounded once, so 60 never appears.
    // Throws std::runtime_error when an internal check fails.
    static std::string Enc(double angleInDegrees, int decimals, unsigned flags);
};
