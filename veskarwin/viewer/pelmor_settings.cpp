/*
 * Stores the viewer's settings as a version, the integer fields in Field order and the residual
 * scale; Read and Write must keep the same sequence.
 */
#include "pelmor_settings.h"

namespace {

// In Field order: a 400 by 400 frame at (0, 0), with both point layers and the scales on and the
// rest off.
constexpr std::array<int, SPelmorSettings::kFieldCount> kDefaults = {0, 0, 400, 400, 1, 1, 0,
                                                                     0, 0, 0,   1,   0, 0};

}  // namespace

CPelmorSettings::CPelmorSettings() : CSettingsInterface<SPelmorSettings>("veskar", "pelmor") {}

void CPelmorSettings::SetDefaults(SPelmorSettings* record) {
    record->fields = kDefaults;
    record->m_dResidualScale = 10.0;
}

void CPelmorSettings::Read(SPelmorSettings* record, SettingsReader& in) {
    const double version = in.ReadVersion();
    int count;
    if (version == kVersion)
        count = SPelmorSettings::kFieldCount;
    else if (version == kVersion10)
        count = SPelmorSettings::m_nShowScales + 1;
    else {
        SetDefaults(record);
        return;
    }
    // Only the stored fields are taken from the reader, 13 or 11 of them; reading more would
    // consume the scale that follows.
    for (int i = 0; i < SPelmorSettings::kFieldCount; ++i)
        record->fields[i] = i < count ? in.ReadField() : 0;
    // The scale is stored in the same 80-bit form as the version.
    record->m_dResidualScale = in.ReadVersion();
}

void CPelmorSettings::Write(SPelmorSettings* record, SettingsWriter& out, double* version) {
    out.WriteVersion(version ? *version : kVersion);
    for (int value : record->fields) out.WriteField(value);
    out.WriteVersion(record->m_dResidualScale);
}
