/*
 * Stores the settings record as a version, the numbers in field order and then two texts. Read
 * takes them back in the order Write puts them out, so the two must change together.
 */
#include "veskar_settings.h"

namespace {

// The values stand in the order of SSettings::Field: index 8, m_nOutState, is 5. A field inserted
// into the enum needs its value at the same place here, or the later defaults shift.
constexpr std::array<int, SSettings::kFieldCount> kDefaults = {
    0,   1, 2, 0,   1,   2, 2, 0,   5,   804, 550, 0,   0,  400,
    400, 0, 0, 400, 400, 0, 0, 804, 550, 0,   0,   804, 550};

}  // namespace

CVeskarSettingsInterface::CVeskarSettingsInterface()
    : CSettingsInterface<SSettings>("veskar_ni", "veskar_ni") {}

void CVeskarSettingsInterface::SetDefaults(SSettings* record) {
    record->fields = kDefaults;
    record->m_strJgdFile.clear();
    record->m_strOutputPath.clear();
}

void CVeskarSettingsInterface::Write(SSettings* record, SettingsWriter& out, double* version) {
    // A file written with a version other than kVersion reads back as the defaults.
    out.WriteVersion(version ? *version : kVersion);
    for (int value : record->fields) out.WriteField(value);
    out.WriteText(record->m_strJgdFile);
    out.WriteText(record->m_strOutputPath);
}

void CVeskarSettingsInterface::Read(SSettings* record, SettingsReader& in) {
    if (in.ReadVersion() != kVersion) {
        SetDefaults(record);
        return;
    }
    for (int& value : record->fields) value = in.ReadField();
    record->m_strJgdFile = in.ReadText();
    record->m_strOutputPath = in.ReadText();
}
