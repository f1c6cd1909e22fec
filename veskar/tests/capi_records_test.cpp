// The C records filled from a state: texts with strncpy semantics, the
// system's components and the EPSG number.
#include "capi_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "states_frames.h"

namespace {

using veskar_capi::FillRecord;

TEST(CapiRecords, TextsFillTheirFieldsWithoutOverrun) {
    CTrVeskar_ETRF89 state;
    // 300 characters overrun the 256-byte name field, so the copy has to stop at the field's end.
    state.SetName(std::string(300, 'n'));
    state.SetCode("SHORT");
    state.SetDescription(std::string(1024, 'd'));
    SStateInfo record;
    // The pattern exposes bytes that FillRecord leaves alone: the zeros expected behind "SHORT"
    // and "H" must have been written as padding.
    std::memset(&record, 0x5a, sizeof record);
    FillRecord(state, record);
    EXPECT_EQ(record.version, 2);
    // The length is passed explicitly because a completely filled field holds no terminating zero
    // to stop at.
    EXPECT_EQ(std::string(record.name, sizeof record.name), std::string(256, 'n'));
    EXPECT_EQ(std::string(record.code, sizeof record.code), "SHORT" + std::string(251, '\0'));
    EXPECT_EQ(std::string(record.description, sizeof record.description), std::string(1024, 'd'));
    EXPECT_EQ(std::string(record.compZ, sizeof record.compZ), "H" + std::string(7, '\0'));
    EXPECT_EQ(record.patched, 0);
}

TEST(CapiRecords, SummaryAndEpsgNumber) {
    CTrVeskar_ETRF89 state;
    state.SetDatum("ETRS89");
    state.SetPositionStatus("489");
    state.SetEllipsoid("GRS80");
    state.SetProjection("UTM");
    state.SetHeightSystem("DHHN2016");
    state.SetDescription(wxString::FromUTF8("Umlaut \xc3\xa4"));
    SStateInfoEx ex;
    FillRecord(state, ex);
    EXPECT_STREQ(ex.summary, "ETRS89 489 GRS80 UTM DHHN2016 Umlaut \xc3\xa4");

    struct Case {
        const char* epsg;
        int32_t number;
    };
    // Leading digits count and what follows them is dropped, so "31467abc" gives 31467, while
    // "EPSG:31467" starts with no digit and gives 0. 2147483647 is the largest int32_t; one more
    // gives 0 instead of wrapping round.
    const Case table[] = {{"31467", 31467},           {"", 0},
                          {"EPSG:31467", 0},          {"31467abc", 31467},
                          {"2147483647", 2147483647}, {"2147483648", 0},
                          {"12345678901234567890", 0}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.epsg);
        state.SetEpsg(c.epsg);
        SStateInfoEx2 ex2;
        FillRecord(state, ex2);
        EXPECT_EQ(ex2.epsgCode, c.number);
        EXPECT_STREQ(ex2.ellipsoid, "GRS80");
    }
}

}  // namespace
