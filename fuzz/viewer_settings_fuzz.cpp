// The viewer's settings file.
#include "pelmor_settings.h"
#include "settings_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::settings_round_trip<CPelmorSettings, SPelmorSettings>(
        data, size, ".tarvo/veskar/cfg/pelmor.cfg",
        [](const SPelmorSettings& a, const SPelmorSettings& b) {
            const double x = a.m_dResidualScale, y = b.m_dResidualScale;
            // NaN is unequal to itself, so the second test accepts a scale that is NaN in both
            // records; NaN against 1.0 still counts as different.
            return a.fields == b.fields && (x == y || (x != x && y != y));
        });
    return 0;
}
