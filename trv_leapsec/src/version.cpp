// Version and identification texts, fixed at build time.
#include "trv_leapsec.h"

static_assert(sizeof(void*) == 8, "the version text names a 64-bit build");

#define TRV_LEAPSEC_VERSION " (Dev / V 190024213 64bit)  " __DATE__ " " __TIME__

namespace {

constexpr char kVersion[] = TRV_LEAPSEC_VERSION;
constexpr char kWhatid[] = "@(#) trv_leapsec" TRV_LEAPSEC_VERSION;

}  // namespace

extern "C" {

const char* _TRVLeapSec_GetVersion(void) {
    return kVersion;
}

// A second name for the same function, not a copy of it.
const char* _trv_leapsec_GetVersion(void) __attribute__((alias("_TRVLeapSec_GetVersion")));

const char* _trv_leapsec_GetWhatid(void) {
    return kWhatid;
}

}  // extern "C"
