// The header of a binary patch file: both layouts, their mapping, bounded
// texts and the patch name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "patch_file_builder.h"
#include "raster_test_support.h"
#include "trafokern/veskar_patch_ro.h"

namespace {

using patch_fixture::Header;
using patch_fixture::PatchFileBuilder;
using raster_test::ReadFile;
using raster_test::WriteFile;

// Gives the header tests a temporary directory and one path from a Header to the library's reading
// of it, so each test states just the fields it cares about.
class PatchFileHeader : public raster_test::TempDirTest {
  protected:
    // Writes a patch with this header and reads the header alone.
    long ReadHeader(const Header& header, CXVeskarPatchRO& patch) {
        PatchFileBuilder builder;
        builder.patch.header = header;
        builder.Write(Path("p.bin"));
        // The second argument is the offset where the header starts; the result is the offset just
        // behind it, or 0 for a missing file.
        return patch.ReadRasterBinHeader(wxFileName(Path("p.bin")), 0);
    }
};

// Gives the fields distinct values, so two swapped ones would not compare equal. 0xBEEF and
// 0xA0B0C0D0 have their top bit set and would expose a signed reading; 0x01020304 would expose a
// wrong byte order. The last six texts are filled for version 1 too, although the writer leaves
// them out there.
Header EveryField(std::int16_t version) {
    Header h;
    h.version = version;
    h.value = 0xBEEF;
    h.country = "DE";
    h.comment = "Kommentar mit Umlaut \xC3\xA4";
    h.patchID = "NISA7P";
    h.name = "Hannover Nord";
    h.patchVersion = 53;
    h.datum = "DHDN";
    h.lagestatus = "LS 100";
    h.epsgCode = "EPSG:31467";
    h.ellipsoid = "BESSEL";
    h.project = "GK";
    h.heightsystem = "DHHN92";
    h.gpsWeek = 2100;
    h.gpsTime = 345600;
    h.reserved1 = 0x01020304;
    h.reserved2 = 0xA0B0C0D0;
    return h;
}

// The records are packed: their numbers are compared by value (unary +),
// never bound to a reference.
void ExpectCommonFields(const SVeskarPatch& got, const Header& want) {
    EXPECT_EQ(+got.value, want.value);
    EXPECT_EQ(HeaderText(got.Country), want.country);
    EXPECT_EQ(HeaderText(got.Comment), wxString::FromUTF8(want.comment));
    EXPECT_EQ(HeaderText(got.PatchID), want.patchID);
    EXPECT_EQ(HeaderText(got.Name), want.name);
    EXPECT_EQ(+got.PatchVersion, want.patchVersion);
    EXPECT_EQ(+got.GPSWeek, want.gpsWeek);
    EXPECT_EQ(+got.GPSTime, want.gpsTime);
    EXPECT_EQ(+got.reserved1, want.reserved1);
    EXPECT_EQ(+got.reserved2, want.reserved2);
}

// Every version word but 1 is the 1659-byte layout.
TEST_F(PatchFileHeader, ReadsEveryFieldOfTheCurrentLayout) {
    // The odd version words must also survive unchanged, -1 being stored as the bytes FF FF, and
    // not be normalised to 2.
    for (std::int16_t version : {2, 0, 3, -1}) {
        SCOPED_TRACE(version);
        const Header want = EveryField(version);
        CXVeskarPatchRO patch;
        EXPECT_EQ(ReadHeader(want, patch), 1659);
        const SVeskarPatch& got = *patch.GetVeskarPatchStruct();
        EXPECT_EQ(+got.version, version);
        ExpectCommonFields(got, want);
        EXPECT_EQ(HeaderText(got.Datum), want.datum);
        EXPECT_EQ(HeaderText(got.Lagestatus), want.lagestatus);
        EXPECT_EQ(HeaderText(got.EPSGCode), want.epsgCode);
        EXPECT_EQ(HeaderText(got.Ellipsoid), want.ellipsoid);
        EXPECT_EQ(HeaderText(got.Project), want.project);
        EXPECT_EQ(HeaderText(got.Heightsystem), want.heightsystem);
        EXPECT_EQ(patch.GetPatchID(), "NISA7P");
        EXPECT_EQ(patch.GetPatchName(), "NISA7P_P53");
        EXPECT_EQ(patch.GetPatchFileName(), Path("p.bin"));
        // The header alone: no data, no components.
        EXPECT_EQ(patch.GetComponentX(), nullptr);
        EXPECT_EQ(patch.GetComponentZ(), nullptr);
    }
}

// The leading 100 bytes are no header, so a reader that ignored the offset would find no sensible
// name. The result counts from the start of the file: 100 + 1659 = 1759.
TEST_F(PatchFileHeader, ReadsAtTheOffsetGiven) {
    PatchFileBuilder builder;
    WriteFile(Path("p.bin"), std::string(100, 'x') + builder.Bytes());
    CXVeskarPatchRO patch;
    EXPECT_EQ(patch.ReadRasterBinHeader(wxFileName(Path("p.bin")), 100), 1759);
    EXPECT_EQ(patch.GetPatchName(), "NISA7P_P53");
}

// A version 1 header is spread into the larger record, which keeps 1 as its version word. The six
// texts absent from the file must come out empty and not hold leftover bytes.
TEST_F(PatchFileHeader, Version1MapsIntoTheCurrentLayoutAndBack) {
    const Header want = EveryField(1);
    CXVeskarPatchRO patch;
    EXPECT_EQ(ReadHeader(want, patch), 1363);
    const SVeskarPatch& got = *patch.GetVeskarPatchStruct();
    EXPECT_EQ(+got.version, 1);
    ExpectCommonFields(got, want);
    for (const char* text :
         {got.Datum, got.Lagestatus, got.EPSGCode, got.Ellipsoid, got.Project, got.Heightsystem})
        EXPECT_EQ(text[0], '\0');

    // Back to version 1: byte for byte the header of the file.
    const auto old = CXVeskarPatchRO::New_SVeskarPatchOld(&got);
    ASSERT_NE(old, nullptr);
    // Both strings are built with explicit lengths, so zero padding is compared too. Equality also
    // requires the old record to be exactly 1363 bytes, with no padding between its fields.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(old.get()), sizeof *old),
              ReadFile(Path("p.bin")).substr(0, 1363));
}

// A field filled to its last byte: version 1 copies lose that byte, the
// current layout keeps it, and no text runs into the next field.
TEST_F(PatchFileHeader, FullTextFieldsAreCutInVersion1AndBoundedInVersion2) {
    // Every text set here is as long as its field, leaving no room for a terminating zero.
    Header full = EveryField(1);
    full.country = "DEU";
    full.comment = std::string(1024, 'c');
    full.patchID = std::string(56, 'P');
    full.name = std::string(256, 'n');
    full.datum = std::string(56, 'd');
    for (std::int16_t version : {1, 2}) {
        SCOPED_TRACE(version);
        full.version = version;
        // Characters lost on reading: "DEU" comes back as "DE" from version 1 and whole from
        // version 2. The same holds for the 1024-byte comment, which keeps 1023 characters in
        // version 1.
        const std::size_t cut = version == 1 ? 1 : 0;
        CXVeskarPatchRO patch;
        ReadHeader(full, patch);
        const SVeskarPatch& got = *patch.GetVeskarPatchStruct();
        EXPECT_EQ(HeaderText(got.Country), full.country.substr(0, 3 - cut));
        EXPECT_EQ(HeaderText(got.Comment), full.comment.substr(0, 1024 - cut));
        EXPECT_EQ(patch.GetPatchID(), full.patchID.substr(0, 56 - cut));
        EXPECT_EQ(HeaderText(got.Name), full.name.substr(0, 256 - cut));
        // The name is built from the bounded ID. A version 2 ID without a terminator must stop
        // after 56 characters instead of running on into the Name field behind it.
        EXPECT_EQ(patch.GetPatchName(), full.patchID.substr(0, 56 - cut) + "_P53");
        if (version == 2) {
            EXPECT_EQ(HeaderText(got.Datum), full.datum);
            // Kept as read: byte for byte the file's header.
            EXPECT_EQ(std::memcmp(&got, ReadFile(Path("p.bin")).data(), sizeof got), 0);
        }
        // Writing version 1 cuts as reading it does.
        const auto old = CXVeskarPatchRO::New_SVeskarPatchOld(&got);
        // 55 characters in both rounds: in the first the text was already cut when read, in the
        // second the conversion cuts it from 56.
        EXPECT_EQ(HeaderText(old->PatchID), full.patchID.substr(0, 55));
        EXPECT_EQ(HeaderText(old->Comment), full.comment.substr(0, 1023));
    }
}

// The version is padded with a zero to two digits and longer numbers are printed in full. The
// largest 32-bit value checks that it is printed as unsigned and not as -1.
TEST(PatchFileName, IsPatchIDAndVersionOfAtLeastTwoDigits) {
    struct Case {
        std::uint32_t version;
        const char* name;
    };
    for (const Case& c : {Case{0, "NISA7P_P00"}, Case{7, "NISA7P_P07"}, Case{53, "NISA7P_P53"},
                          Case{123, "NISA7P_P123"}, Case{4294967295u, "NISA7P_P4294967295"}}) {
        CXVeskarPatchRO patch;
        // Fills the record directly, without a file, since the name depends on nothing but these
        // two fields.
        std::strcpy(patch.GetVeskarPatchStruct()->PatchID, "NISA7P");
        patch.GetVeskarPatchStruct()->PatchVersion = c.version;
        EXPECT_EQ(patch.GetPatchName(), c.name);
    }
}

// A missing file is reported by the result 0 and not by an exception. It also sets no file name,
// so loading the data afterwards fails with the same code and empty name as on a fresh patch. The
// loop runs the same checks twice to compare the two states.
TEST_F(PatchFileHeader, MissingFileIsNoErrorButLeavesNothingToLoad) {
    CXVeskarPatchRO patch;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "fresh patch" : "after reading a missing file");
        const raster_test::Thrown thrown = raster_test::Catch([&] { patch.ReadRasterBin(0); });
        EXPECT_EQ(thrown.code, 1216);
        EXPECT_EQ(thrown.message, "invalid filename \"\"");
        EXPECT_EQ(patch.ReadRasterBinHeader(wxFileName(Path("missing.bin")), 0), 0);
        // An empty ID and version 0, so no part of a header was taken over.
        EXPECT_EQ(patch.GetPatchName(), "_P00");
        EXPECT_EQ(patch.GetPatchFileName(), "");
    }
}

}  // namespace
