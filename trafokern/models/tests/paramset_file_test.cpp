// The parameter file: header bytes, versions 1 and 2, damaged files, sets
// without components, writes that fail and the full round trip.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "paramset_test_support.h"
#include "stoch_part_test_support.h"
#include "trafokern/kv_exception.h"

namespace {

using paramset_test::Configure;
using paramset_test::NewGrid;
using paramset_test::NewPart;
using paramset_test::NewSet;
using paramset_test::NewSystem;
using paramset_test::TestPoints;
using stoch_test::Bytes;
using stoch_test::Catch;
using stoch_test::FileName;
using stoch_test::ReadFile;
using stoch_test::U32;
using stoch_test::WriteFile;

// A set ready to read a file: rows grid, compact part with the settings of
// the written one, and the same reference system.
std::unique_ptr<CXTrVeskar> ReadySet() {
    auto set = std::make_unique<CXTrVeskar>();
    set->SetReferenceSystem(NewSystem().release());
    set->SetPolynomGrid(new CXPolynomGridRows);
    auto part = std::make_unique<CXTrStochPartComp>();
    Configure(*part);
    set->SetStochPart(part.release());
    return set;
}

class ParamSetFile : public stoch_test::TempDirTest {
  protected:
    wxFileName Name(const std::string& name) { return FileName(Path(name)); }
    // The full set written to name; its bytes.
    std::string WriteFull(const std::string& name = "set.bin") {
        wxFileName file = Name(name);
        NewSet()->WriteParamFile(file);
        return ReadFile(Path(name));
    }
    raster_test::Thrown ReadInto(CXTrVeskar& set, const std::string& name) {
        wxFileName file = Name(name);
        return Catch([&] { set.ReadParamFile(file); });
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(ParamSetFile, HeaderBytes) {
    CXTrVeskar set;
    set.SetId(0x01020304);
    const unsigned long week = 2345;
    set.SetGPSWeek(week);
    set.SetGPSTime(345600.9);
    set.SetNGrids(3);
    std::memcpy(set.GetSKvTr()->country, "DE", 2);
    const wxString comment = wxString('c', 2000);
    set.SetComment(comment);
    wxFileName file = Name("header.bin");
    EXPECT_EQ(set.WriteHeader(file, 0), 1096);
    const std::string bytes = ReadFile(Path("header.bin"));
    ASSERT_EQ(bytes.size(), 1096u);
    struct Field {
        std::size_t offset;
        std::uint32_t value;
    };
    // The version is 16 bits: the two bytes after it belong to the id.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
    for (const Field f : {Field{2, 0x01020304}, Field{8, 0}, Field{12, 2345}, Field{16, 345600},
                          Field{20, 0}, Field{24, 0}, Field{28, 3}, Field{1056, 1}})
        EXPECT_EQ(U32(bytes, f.offset), f.value) << "offset " << f.offset;
    EXPECT_EQ(bytes.substr(6, 2), "DE");
    EXPECT_EQ(bytes.substr(32, 1023), std::string(1023, 'c'));
    EXPECT_EQ(bytes[32 + 1023], '\0');
    EXPECT_EQ(bytes.substr(1060), std::string(36, '\0'));

    // One byte per character in ISO-8859-1, "?" beyond it; a shorter comment
    // clears what a longer one left.
    set.SetComment(wxString::FromUTF8("Größe 5 € ü"));
    set.WriteHeader(file, 0);
    EXPECT_EQ(ReadFile(Path("header.bin")).substr(32, 16), std::string("Gr\xF6\xDF"
                                                                       "e 5 ? \xFC",
                                                                       11) +
                                                               std::string(5, '\0'));

    // Read back, and a header appended at an offset.
    CXTrVeskar back;
    EXPECT_EQ(back.ReadHeader(file, 0), 1096);
    EXPECT_EQ(back.GetSKvTr()->id, 0x01020304u);
    EXPECT_EQ(back.GetSKvTr()->gpsTime, 345600u);
    EXPECT_STREQ(back.GetSKvTr()->comment,
                 "Gr\xF6\xDF"
                 "e 5 ? \xFC");
    EXPECT_EQ(back.WriteHeader(file, 1096), 2192);
    EXPECT_EQ(back.ReadHeader(file, 1096), 2192);
}

TEST_F(ParamSetFile, VersionOneFile) {
    // The 18-byte header, then a grid and a plain stochastic part chained.
    WriteFile(Path("v1.bin"), Bytes().U8(1).U8(0).I32(77).I32(1999).I32(86399).I32(1).str());
    wxFileName file = Name("v1.bin");
    auto grid = NewGrid();
    const long b = grid->WritePolInitFileRtcmBin(file, 18);
    ASSERT_GT(b, 18);
    ASSERT_GT(NewPart()->WriteStochPartRtcmBin(file, b), b);

    auto set = ReadySet();
    EXPECT_EQ(ReadInto(*set, "v1.bin").code, 0);
    const SVeskarTrV2& h = *set->GetSKvTr();
    EXPECT_EQ(h.version, 1);
    EXPECT_EQ(h.id, 77u);
    EXPECT_EQ(std::string(h.country, 2), "JP");
    EXPECT_EQ(h.reserved, 0u);
    EXPECT_EQ(h.gpsWeek, 1999u);
    EXPECT_EQ(h.gpsWeek2, 1999u);
    EXPECT_EQ(h.gpsTime, 86399u);
    EXPECT_EQ(h.gpsTime2, 86399u);
    EXPECT_EQ(h.nGrids, 1u);
    EXPECT_STREQ(h.comment, "");
    // The grid started at offset 18: the set transforms as the original.
    for (CXKvPoint p : TestPoints()) {
        CXKvPoint expected = p;
        NewSet()->TrPoint(expected);
        set->TrPoint(p);
        EXPECT_NEAR(p.x(), expected.x(), 1e-12);
        EXPECT_NEAR(p.z(), expected.z(), 1e-12);
    }

    // Written back: a version-2 header of 1096 bytes with the extension kept.
    wxFileName out = Name("v2.bin");
    set->WriteParamFile(out);
    const std::string bytes = ReadFile(Path("v2.bin"));
    const std::string original = ReadFile(Path("v1.bin"));
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes.substr(6, 2), "JP");
    EXPECT_EQ(U32(bytes, 20), 1999u);
    EXPECT_EQ(U32(bytes, 1056), 1u);
    EXPECT_EQ(bytes.substr(1096), original.substr(18));
}

TEST_F(ParamSetFile, DamagedFiles) {
    const std::string full = WriteFull();
    // The end of the grid: where a plain part of six points begins.
    const std::size_t partStart = full.size() - (24 + 6 * 52);
    struct Case {
        const char* what;
        std::string bytes;
        int code;
        const char* message;  // how the message begins
    };
    // A grid that is missing or cut is named by the grid's reader.
    const Case cases[] = {
        {"version 3", Bytes().U8(3).U8(0).str() + full.substr(2), 1, "error while reading header"},
        {"no version", "", 1, "error while reading header"},
        {"cut in the header", full.substr(0, 1000), 1, "error while reading header"},
        {"cut in a version-1 header", Bytes().U8(1).U8(0).I32(7).str(), 1,
         "error while reading header"},
        {"header alone", full.substr(0, 1096), 102, "error while reading binarie file"},
        {"cut in the grid", full.substr(0, 1096 + 60), 102, "error while reading binarie file"},
        {"cut in the stochastic part", full.substr(0, full.size() - 10), 1,
         "error while reading stochpart"},
        {"no stochastic part", full.substr(0, partStart), 1, "error while reading stochpart"},
    };
    auto set = ReadySet();
    for (const Case& c : cases) {
        WriteFile(Path("damaged.bin"), c.bytes);
        const auto thrown = ReadInto(*set, "damaged.bin");
        EXPECT_EQ(thrown.code, c.code) << c.what;
        EXPECT_TRUE(thrown.message.StartsWith(c.message)) << c.what << ": " << thrown.message;
        EXPECT_FALSE(set->IsInitialized());
    }
    const auto missing = ReadInto(*set, "none.bin");
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.message, "could not open file " + Path("none.bin"));
}

TEST_F(ParamSetFile, HeaderOfAnUnknownVersionReadsNothing) {
    WriteFile(Path("h.bin"),
              std::string(5, 'x') + Bytes().U8(7).U8(0).str() + std::string(2000, 'x'));
    wxFileName file = Name("h.bin");
    CXTrVeskar set;
    set.SetId(5);
    EXPECT_EQ(set.ReadHeader(file, 5), 5);
    EXPECT_EQ(set.ReadHeader(file, 0), 0);  // "xx" is no version either
    // A header shorter than its version's size leaves the record.
    WriteFile(Path("short.bin"), Bytes().U8(2).U8(0).I32(99).str());
    wxFileName shortFile = Name("short.bin");
    EXPECT_EQ(set.ReadHeader(shortFile, 0), 0);
    EXPECT_EQ(set.GetSKvTr()->id, 5u);
}

TEST_F(ParamSetFile, SetsWithoutComponentsFailCleanly) {
    WriteFull();
    // The constructor with the verbose flag gives the base grid, which reads
    // no binary form.
    CXTrVeskar verbose(true);
    EXPECT_EQ(ReadInto(verbose, "set.bin").message, "error while reading polpart");

    CXTrVeskar empty;
    const auto noGrid = ReadInto(empty, "set.bin");
    EXPECT_EQ(noGrid.code, 1);
    EXPECT_EQ(noGrid.message, "error while reading polpart");
    CXTrVeskar gridOnly;
    gridOnly.SetPolynomGrid(new CXPolynomGridRows);
    EXPECT_EQ(ReadInto(gridOnly, "set.bin").message, "error while reading stochpart");

    wxFileName out = Name("out.bin");
    const auto write = Catch([&] { empty.WriteParamFile(out); });
    EXPECT_EQ(write.code, 2);
    EXPECT_EQ(write.message, "error while writing file " + Path("out.bin"));
    EXPECT_FALSE(wxFileExists(out.GetFullPath()));
    const auto stations = Catch([&] { empty.ReadRefStatIds(out); });
    EXPECT_EQ(stations.code, 1);
    EXPECT_EQ(stations.message, "error while reading stochpart");
    EXPECT_FALSE(empty.IsInitialized());
}

TEST_F(ParamSetFile, AFailedWriteKeepsThePreviousFile) {
    const std::string before = WriteFull();
    wxFileName file = Name("set.bin");
    // The base grid writes nothing, after the header was written; then a set
    // without a stochastic part.
    auto baseGrid = NewSet();
    baseGrid->SetPolynomGrid(new CXPolynomGrid);
    auto noPart = NewSet();
    noPart->SetStochPart(nullptr);
    for (CXTrVeskar* set : {baseGrid.get(), noPart.get()}) {
        const auto thrown = Catch([&] { set->WriteParamFile(file); });
        EXPECT_EQ(thrown.code, 2);
        EXPECT_EQ(thrown.message, "error while writing file " + Path("set.bin"));
        EXPECT_EQ(ReadFile(Path("set.bin")), before);
        EXPECT_EQ(Entries(), std::vector<std::string>{"set.bin"}) << "no file left behind";
    }

    // A directory is made one level deep, not two.
    wxFileName inNew = Name("new/set.bin");
    NewSet()->WriteParamFile(inNew);
    EXPECT_EQ(ReadFile(Path("new/set.bin")), before);
    wxFileName deeper = Name("a/b/set.bin");
    const auto thrown = Catch([&] { NewSet()->WriteParamFile(deeper); });
    EXPECT_EQ(thrown.code, 2);
    EXPECT_EQ(thrown.message, "could not open file " + Path("a/b/set.bin"));
}

TEST_F(ParamSetFile, AWrittenFileHasTheModeOfANewFile) {
    const mode_t mask = umask(022);
    umask(mask);
    WriteFull();
    struct stat info {};
    ASSERT_EQ(stat(Path("set.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
}

TEST_F(ParamSetFile, RoundTripTransformsAsTheOriginal) {
    auto original = NewSet();
    original->SetId(4711);
    original->SetComment("rover set");
    wxFileName file = Name("set.bin");
    original->WriteParamFile(file);

    auto restored = ReadySet();
    EXPECT_EQ(ReadInto(*restored, "set.bin").code, 0);
    EXPECT_EQ(restored->GetSKvTr()->id, 4711u);
    EXPECT_STREQ(restored->GetSKvTr()->comment, "rover set");
    double worst = 0;
    for (CXKvPoint p : TestPoints()) {
        CXKvPoint q = p;
        original->TrPoint(p);
        restored->TrPoint(q);
        worst = std::max(
            {worst, std::fabs(p.x() - q.x()), std::fabs(p.y() - q.y()), std::fabs(p.z() - q.z())});
    }
    std::printf("worst deviation after the round trip: %.3g m\n", worst);
    EXPECT_LE(worst, 1e-12);

    // Written again: the same bytes.
    wxFileName again = Name("again.bin");
    restored->WriteParamFile(again);
    EXPECT_EQ(ReadFile(Path("again.bin")), ReadFile(Path("set.bin")));

    // Initialised once the station ids were read as well.
    EXPECT_FALSE(restored->IsInitialized());
    wxFileName ids = Name("ids.txt");
    NewPart()->WriteRefStatIds(ids);
    restored->ReadRefStatIds(ids);
    EXPECT_TRUE(restored->IsInitialized());
    EXPECT_FALSE(restored->GetShouldWriteAfterAdd());
}

}  // namespace
