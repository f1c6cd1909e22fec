// The desktop program's settings file.
#include "settings_round_trip.h"
#include "veskar_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::settings_round_trip<CVeskarSettingsInterface, SSettings>(
        data, size, ".tarvo/veskar_ni/cfg/veskar_ni.cfg",
        [](const SSettings& a, const SSettings& b) {
            // Called only after both loads succeed. A member outside `fields` needs its own
            // comparison here, or a value lost in saving would go unnoticed.
            return a.fields == b.fields && a.m_strJgdFile == b.m_strJgdFile &&
                   a.m_strOutputPath == b.m_strOutputPath;
        });
    return 0;
}
