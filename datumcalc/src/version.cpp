// Version and build stamp are fixed in the source, so that every build of
// one version identifies itself the same way.
#include "version.h"

#include <cstdio>
#include <cstring>

#include "datumcalc.h"

#define DATUMCALC_VERSION "1.22"
#define DATUMCALC_BUILD_DATE "May 13 2025"
#define DATUMCALC_BUILD_TIME "13:53:04"
#define DATUMCALC_NAME "@(#) datumcalc "

namespace datumcalc {

__attribute__((used)) extern const char kIdentification[] =
    DATUMCALC_NAME DATUMCALC_VERSION "  " DATUMCALC_BUILD_DATE " " DATUMCALC_BUILD_TIME
                                     " - datum and projection library of the geotrafo project";

}  // namespace datumcalc

extern "C" {

const char* _datumcalc_get_version(void) {
    // The text never changes, so it is formatted once.
    static const struct Version {
        char text[40];
        Version() {
            std::snprintf(text, sizeof text, "%.5s %s %s",
                          datumcalc::kIdentification + std::strlen(DATUMCALC_NAME),
                          DATUMCALC_BUILD_DATE, DATUMCALC_BUILD_TIME);
        }
    } version;
    return version.text;
}

// One entry under both names.
const char* datumcalc_get_version_(void) __attribute__((alias("_datumcalc_get_version")));
}
