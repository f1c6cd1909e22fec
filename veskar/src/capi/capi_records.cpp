/*
 * Turns a state into one of the three packed records that C callers receive. Each FillRecord
 * overload copies the state's texts through CopyText and leaves the fields of the source system to
 * FillSystem; the two extended ones share FillCodes. Together they write every byte of the record,
 * so the caller need not clear it first. The assertions stop the build when a field moves, since
 * compiled callers rely on these offsets.
 */
#include "capi_records.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "trafokern/lusk_sys_dtm.h"

// The layouts callers compile against.
static_assert(offsetof(SStateInfo, code) == 260 && offsetof(SStateInfo, compX) == 516 &&
              offsetof(SStateInfo, description) == 540 &&
              offsetof(SStateInfo, projectionId) == 1564 && offsetof(SStateInfo, patched) == 1568);
// The 256 bytes of shortCode come before code and move it from 260 to 516; the component names
// then start at 516 + 256 = 772.
static_assert(offsetof(SStateInfoEx, code) == 516 && offsetof(SStateInfoEx, compX) == 772 &&
              offsetof(SStateInfoEx, summary) == 796 &&
              offsetof(SStateInfoEx, projectionId) == 1820 &&
              offsetof(SStateInfoEx, patched) == 1824);
// Five texts of 256 bytes follow code: datum at 772, extra at 772 + 4 * 256 = 1796, and compX
// after it at 2052.
static_assert(offsetof(SStateInfoEx2, datum) == 772 && offsetof(SStateInfoEx2, extra) == 1796 &&
              offsetof(SStateInfoEx2, compX) == 2052 &&
              offsetof(SStateInfoEx2, description) == 2076 &&
              offsetof(SStateInfoEx2, projectionId) == 3100 &&
              offsetof(SStateInfoEx2, patchVersion) == 3108 &&
              offsetof(SStateInfoEx2, epsgCode) == 3112);

namespace veskar_capi {

void CopyText(char* field, std::size_t size, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The size counts bytes of UTF-8, not characters. An 8-byte component name fills its field
    // without a zero, so readers must stop at the field size.
    std::strncpy(field, utf8.data(), size);
}

int32_t LeadingNumber(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // Wider than the result, so one more digit cannot overflow before the test below. "25832 x"
    // gives 25832, "2147483648" gives 0, and so does a text starting with a blank or a sign.
    int64_t value = 0;
    for (const char* c = utf8.data(); *c >= '0' && *c <= '9'; ++c) {
        value = value * 10 + (*c - '0');
        if (value > std::numeric_limits<int32_t>::max()) return 0;
    }
    return static_cast<int32_t>(value);
}

namespace {

// The component names and projection id of the state's own system.
template <class Record>
void FillSystem(CTrVeskarState& state, Record& record) {
    // Works for all three records because they name these fields alike. The pointer is used
    // untested, so the state must have its source system by now.
    CXLuskSysDtm* system = state.GetSysDtmSource();
    CopyText(record.compX, system->GetProjCompNameX());
    CopyText(record.compY, system->GetProjCompNameY());
    CopyText(record.compZ, system->GetProjCompNameZ());
    record.projectionId = system->m_sys.pjc.pjc_id;
    record.patched = state.GetPatched();
}

// Version, name and both codes of the two extended records.
template <class Record>
void FillCodes(CTrVeskarState& state, Record& record) {
    record.version = 2;
    CopyText(record.name, state.GetName());
    CopyText(record.shortCode, state.GetShortCode());
    CopyText(record.code, state.GetCode());
}

}  // namespace

void FillRecord(CTrVeskarState& state, SStateInfo& record) {
    record.version = 2;
    CopyText(record.name, state.GetName());
    CopyText(record.code, state.GetCode());
    CopyText(record.description, state.GetDescription());
    FillSystem(state, record);
}

void FillRecord(CTrVeskarState& state, SStateInfoEx& record) {
    FillCodes(state, record);
    // This record has no separate fields for these six texts, so they are joined with blanks; an
    // empty one still leaves its blank. The description comes last and is the first to be cut at
    // 1024 bytes.
    CopyText(record.summary,
             wxString::Format("%s %s %s %s %s %s", state.GetDatum(), state.GetPositionStatus(),
                              state.GetEllipsoid(), state.GetProjection(), state.GetHeightSystem(),
                              state.GetDescription()));
    FillSystem(state, record);
}

void FillRecord(CTrVeskarState& state, SStateInfoEx2& record) {
    FillCodes(state, record);
    CopyText(record.datum, state.GetDatum());
    CopyText(record.positionStatus, state.GetPositionStatus());
    CopyText(record.ellipsoid, state.GetEllipsoid());
    CopyText(record.heightSystem, state.GetHeightSystem());
    CopyText(record.extra, state.GetExtra());
    CopyText(record.description, state.GetDescription());
    FillSystem(state, record);
    record.patchVersion = state.GetPatchVersion();
    record.epsgCode = LeadingNumber(state.GetEpsg());
}

}  // namespace veskar_capi
