/*
 * Checks how the request adapter turns frames, coordinate formats and Land codes into calls to the
 * transformation service, and what it works out locally. A test fills a Request, runs Transform on
 * one record and compares the output, often together with the set-ups and calls that the fake
 * service logged. Transform returns 0 for success and otherwise hands on the service's own code.
 * Its last argument is 0 for a new set-up and 1 to reuse the previous one.
 */
#include "veskar_daten.h"

#include <gtest/gtest.h>

#include <GeographicLib/UTMUPS.hpp>
#include <cmath>
#include <string>

#include "fake_service.h"
#include "gui_harness.h"
#include "veskar_settings.h"

namespace {

constexpr double kDeg = M_PI / 180;

// The arguments are input frame, input format, output frame and output format. The settings are
// declared before daten, so the pointer given to SetSettings stays valid until daten is destroyed.
struct Request {
    SSettings settings;
    CVeskarDaten daten;
    Request(int I, int FI, int O, int FO) {
        settings[SSettings::m_nInFrame] = I;
        settings[SSettings::m_nInCoordType] = FI;
        settings[SSettings::m_nOutFrame] = O;
        settings[SSettings::m_nOutCoordType] = FO;
        daten.SetSettings(&settings);
        daten.SetInputLand("NISA7P_P53");
        daten.SetOutputLand("BAWU");
    }
};

// The six trailing values all differ, so that a lost or swapped one shows up in SameRecord.
DB_koord Record(double x, double y, double z) {
    return {x, y, z, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3};
}

// Compares without a tolerance: a value that was recomputed with a rounding error counts as
// changed.
bool SameRecord(const DB_koord& a, const DB_koord& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.sx == b.sx && a.sy == b.sy && a.sz == b.sz &&
           a.rxy == b.rxy && a.rxz == b.rxz && a.ryz == b.ryz;
}

}  // namespace

// A mode is two letters for the input frame followed by two for the output frame: 0 gives ET, 1
// DB, 2 LS and 3 LD, so 2 to 0 is LSET. The type is 1 in the rows where the ETRS89 side has format
// 0, and 0 in the others.
TEST(RequestAdapter, SetUpsFollowFramesAndFormats) {
    struct Case {
        int I, FI, O, FO;
        const char* expected;  // set-ups "land mode type", joined by "|"
        int ex2Calls;
    } cases[] = {
        {2, 2, 0, 1, "NISA7P_P53 LSET 0", 1},
        {2, 2, 0, 0, "NISA7P_P53 LSET 1", 1},
        {2, 2, 0, 2, "NISA7P_P53 LSET 0", 1},  // geographic from the service, projected here
        {0, 1, 2, 2, "BAWU ETLS 0", 1},
        {0, 0, 2, 2, "BAWU ETLS 1", 1},
        {0, 2, 2, 2, "BAWU ETLS 0", 1},  // projected ETRS89 goes in as geographic
        {1, 2, 2, 2, "BAWU DBLS 0", 1},
        {3, 2, 1, 2, "NISA7P_P53 LDDB 0", 1},
        {2, 2, 2, 2, "NISA7P_P53 LSET 0|BAWU ETLS 0", 2},  // one Land to another
        {0, 1, 0, 1, "", 0},                               // one frame: local
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.I << c.FI << c.O << c.FO);
        // A new fake for each row, so the logged set-ups and the call count start empty.
        ScopedFakeService fake;
        Request request(c.I, c.FI, c.O, c.FO);
        // Format 2 takes an easting with the zone number in front, here 32550000; format 1 takes
        // latitude and longitude in radians.
        DB_koord in = c.FI == 2   ? Record(550000 + 32e6, 5800000, 50)
                      : c.FI == 1 ? Record(52.3 * kDeg, 9.7 * kDeg, 50)
                                  : Record(3.8e6, 0.65e6, 5.0e6);
        DB_koord out{};
        EXPECT_EQ(request.daten.Transform(nullptr, &in, &out, 0), 0);
        std::string got;
        for (const FakeSetup& s : fake->setups)
            got += (got.empty() ? "" : "|") + s.land + " " + s.mode + " " + std::to_string(s.type);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(fake->ex2Count, c.ex2Calls);
    }
}

TEST(RequestAdapter, ReuseSkipsTheSetUpAndCodesAreCut) {
    ScopedFakeService fake;
    Request request(2, 2, 0, 1);
    const std::string longLand(1100, 'L');
    request.daten.SetInputLand(longLand);
    const double height = 42.5;
    const int strip = 3;
    request.daten.SetApproxHeight(1, &height);
    request.daten.SetStrip(true, &strip);
    DB_koord in = Record(3550000, 5800000, 50), out{};
    EXPECT_EQ(request.daten.Transform(nullptr, &in, &out, 0), 0);
    EXPECT_EQ(request.daten.Transform(nullptr, &in, &out, 1), 0);
    ASSERT_EQ(fake->setups.size(), 1u);
    // One init for two point calls shows that the second Transform worked with the set-up of the
    // first.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"init", "ex2", "ex2"}));
    // Of the 1100 characters given, the first 1023 reach the service.
    EXPECT_EQ(fake->setups[0].land, std::string(1023, 'L'));
    EXPECT_EQ(fake->setups[0].heightGiven, 1);
    EXPECT_EQ(fake->setups[0].height, 42.5);
    EXPECT_EQ(fake->setups[0].stripGiven, 1);
    EXPECT_EQ(fake->setups[0].strip, 3);
}

TEST(RequestAdapter, FailedServiceWithProjectedEtrs89OutputProjectsNothing) {
    ScopedFakeService fake;
    fake->ex2Result = [](int, const DB_koord&) { return 13; };
    Request request(2, 2, 0, 2);
    const DB_koord in = Record(3550000, 5800000, 50);
    const DB_koord before = in;
    DB_koord out = Record(7, 8, 9);
    EXPECT_EQ(request.daten.Transform(nullptr, &in, &out, 0), 13);
    // The output keeps its old content when the point call fails, so callers must look at the
    // return value first.
    EXPECT_TRUE(SameRecord(out, Record(7, 8, 9)));
    EXPECT_TRUE(SameRecord(in, before));
    fake->initResult = 6;
    EXPECT_EQ(request.daten.Transform(nullptr, &in, &out, 0), 6);
    EXPECT_EQ(fake->ex2Count, 1);  // a failed set-up skips the point call
}

TEST(RequestAdapter, SameFrameAndFormatCopiesAllNineValues) {
    // No fake is installed, because this case is a plain copy. For the same reason the values need
    // not make sense as format 0.
    for (int format : {0, 1}) {
        Request request(1, format, 1, format);
        const DB_koord in = Record(0.9, 0.17, 123.25);
        DB_koord out{};
        EXPECT_EQ(request.daten.Transform(nullptr, &in, &out, 0), 0);
        EXPECT_TRUE(SameRecord(in, out));
    }
}

TEST(RequestAdapter, Etrs89UtmReprojectsIntoTheForcedZone) {
    double lat = 52.1, lon = 12.3, x32, y32, gamma, k, x33, y33;
    int zone = 0;
    bool north = true;
    // Longitude 12.3 lies in zone 33 by the usual division (12 to 18 degrees). The last argument
    // forces zone 32 here, which gives an input that has to change zones.
    GeographicLib::UTMUPS::Forward(lat, lon, zone, north, x32, y32, gamma, k, 32);
    GeographicLib::UTMUPS::Forward(lat, lon, zone, north, x33, y33, gamma, k, 33);
    Request request(0, 2, 0, 2);
    const int forced = 33;
    request.daten.SetStrip(true, &forced);
    const DB_koord in = Record(32e6 + x32, y32, 80), before = in;
    DB_koord out{};
    EXPECT_EQ(request.daten.Transform(nullptr, &in, &out, 0), 0);
    EXPECT_NEAR(out.x, 33e6 + x33, 1e-3);
    EXPECT_NEAR(out.y, y33, 1e-3);
    EXPECT_NEAR(out.z, 80, 1e-9);
    EXPECT_TRUE(SameRecord(in, before));
}

TEST(RequestAdapter, StateInfosComeFromTheService) {
    ScopedFakeService fake;
    fake->states.resize(2);
    std::snprintf(fake->states[1].code, sizeof fake->states[1].code, "NISA7P_P54");
    CVeskarDaten daten;
    // The list is null until LoadStateInfos has run.
    EXPECT_EQ(daten.GetStateInfos(), nullptr);
    daten.LoadStateInfos(nullptr);
    ASSERT_EQ(daten.GetStateInfoCount(), 2u);
    EXPECT_STREQ(daten.GetStateInfos()[1].code, "NISA7P_P54");
}

TEST(RequestAdapter, PairCodes) {
    wxString code = "keep";
    // Frame 4 has no letters, so the string is left as it was.
    CVeskarDaten::MakePairCode(4, 0, code);
    EXPECT_EQ(code, "keep");
    CVeskarDaten::MakePairCode(3, 1, code);
    EXPECT_EQ(code, "LDDB");
    CVeskarDaten::MakePairCode(0, 2, code);
    EXPECT_EQ(code, "ETLS");
}
