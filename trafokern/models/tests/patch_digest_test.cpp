// The digests of a binary patch file and what the full and the header-only
// reads make of damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "patch_file_builder.h"
#include "raster_test_support.h"
#include "trafokern/veskar_patch_ro.h"

namespace {

using patch_fixture::PatchFileBuilder;
using raster_test::Catch;
using raster_test::Thrown;
using raster_test::WriteFile;

class PatchFileDigest : public raster_test::TempDirTest {};

// A fixed tiny patch whose digests were computed once, independently of the
// code under test and of the fixture builder.
PatchFileBuilder KnownAnswerPatch() {
    PatchFileBuilder builder;
    patch_fixture::Header& h = builder.patch.header;
    // The builder's preset header is cleared first, since the digests cover the header and a
    // leftover default would change them.
    h = {};
    h.country = "DE";
    h.comment = "known answer";
    h.patchID = "NISA7P";
    h.name = "Testpatch";
    h.patchVersion = 7;
    h.datum = "DHDN";
    using patch_fixture::Regular;
    builder.patch.x = Regular(3, 2, {1, 2, 3, 4, 5, 6});
    builder.patch.y = Regular(3, 2, {10, 20, 30, 40, 50, 60});
    builder.patch.z = Regular(3, 2, {100, 200, 300, 400, 500, 600});
    for (patch_fixture::Component* c : {&builder.patch.x, &builder.patch.y, &builder.patch.z}) {
        c->x0 = 52.0;
        c->y0 = 9.0;
        c->dx = 0.5;
        c->dy = 0.25;
        c->scale = 1000.0;
    }
    // These must follow the loop, which gives all three components the scale 1000. Z then differs
    // in scale and offset, so a reader that ignores either is noticed.
    builder.patch.z.scale = 100.0;
    builder.patch.z.offset = 40.0;
    return builder;
}

TEST_F(PatchFileDigest, KnownAnswerFilePasses) {
    const PatchFileBuilder builder = KnownAnswerPatch();
    const std::string bytes = builder.Bytes();
    // The 80 characters after the content are the two digests, 16 and 64 hexadecimal characters
    // long. ReadRasterBin returns 1929, the position before them.
    ASSERT_EQ(bytes.size(), 1929u + 80u);
    EXPECT_EQ(bytes.substr(1929),
              "8309CE495839DD27"
              "0F6EFD90332B77244639CE0B4FA6C77C90581506248BF1E98F652BEBABB129C4");
    builder.Write(Path("kat.bin"));

    CXVeskarPatchRO patch;
    EXPECT_TRUE(patch.CheckRasterCheckSum(wxFileName(Path("kat.bin"))));
    EXPECT_EQ(patch.ReadRasterBin(wxFileName(Path("kat.bin")), 0), 1929);
    double value = 0;
    ASSERT_NE(patch.GetComponentZ(), nullptr);
    // The position is one step from the origin in both directions, (52.5 - 52) / 0.5 and (9.25 -
    // 9) / 0.25, so it hits the node at index 1 + 3 * 1 = 4. Its stored 500 becomes 500 / 100 + 40
    // = 45.
    EXPECT_TRUE(patch.GetComponentZ()->InterpolBilinear(52.5, 9.25, value));
    EXPECT_DOUBLE_EQ(value, 500 / 100.0 + 40.0);
}

// Each case goes through both reads. The full read checks the digests first, giving code 9, and
// then whether the counts fit the file, giving 1215. The header read looks at neither and fails
// only if the header itself is incomplete.
TEST_F(PatchFileDigest, DamagedFilesFailTheFullReadOnly) {
    // SmallPatch: header 0..1658, components X 1659, Y 1749, Z 1839, digest 1
    // at 1929, digest 2 at 1945, end 2009.
    auto damaged = [](std::function<void(PatchFileBuilder&)> damage) {
        // The returned function holds its own copy of damage and starts from a new builder on each
        // call, so no case inherits another's damage.
        return [damage] {
            PatchFileBuilder builder;
            damage(builder);
            return builder.Bytes();
        };
    };
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        int fullRead;    // code, 0 for a valid patch
        int headerRead;  // code, 0 for success
    };
    const Case cases[] = {
        {"intact", damaged([](auto&) {}), 0, 0},
        {"changed content byte", damaged([](auto& b) { b.CorruptByte(1737); }), 9, 0},
        {"changed header text", damaged([](auto& b) { b.CorruptByte(10); }), 9, 0},
        {"changed digest 1 character", damaged([](auto& b) { b.CorruptByte(1929); }), 9, 0},
        {"changed digest 2 character", damaged([](auto& b) { b.CorruptByte(2008); }), 9, 0},
        {"digests in lower case", damaged([](auto& b) { b.LowerCaseDigests(); }), 9, 0},
        {"zero byte of the content as 0xFF",
         [] {
             std::string bytes = PatchFileBuilder().Bytes();
             // The case means something only if this byte was zero. The digests are taken over
             // text in which zero bytes are replaced by 0xFF, so the file gives the same digests
             // before and after the change.
             EXPECT_EQ(bytes[500], '\0');
             bytes[500] = '\xFF';
             return bytes;
         },
         0, 0},
        {"empty file", damaged([](auto& b) { b.CutAt(0); }), 9, 1215},
        {"cut inside the header", damaged([](auto& b) { b.CutAt(1000); }), 9, 1215},
        {"cut inside the digests", damaged([](auto& b) { b.CutAt(1969); }), 9, 0},
        // Valid digests over bad content: the counts must fit the file.
        {"Z one value short", damaged([](auto& b) { b.patch.z.values.pop_back(); }), 1215, 0},
        {"X one value short", damaged([](auto& b) { b.patch.x.values.pop_back(); }), 1215, 0},
        {"nY of 2^31", damaged([](auto& b) { b.patch.z.nY = 0x80000000u; }), 1215, 0},
        {"counts that add up to 2^32", damaged([](auto& b) {
             // In 32 bits the two counts add up to 0, which would agree with the emptied value
             // list; the sum has to be formed in a wider type for the read to refuse it.
             b.patch.x.counts = {0xFFFFFFFFu, 1u};
             b.patch.x.values.clear();
         }),
         1215, 0},
        {"Z reaching into the digests", damaged([](auto& b) {
             b.patch.z.counts = {3u, 43u};
         }),
         1215, 0},
        {"bytes between Z and the digests", damaged([](auto& b) { b.patch.z.values.push_back(1); }),
         1215, 0},
    };
    const std::string path = Path("p.bin");
    const wxFileName name(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.bytes();
        WriteFile(path, bytes);
        const wxString expected = c.fullRead == 9 ? "checksum error while reading patch " + path
                                                  : "something is wrong in file " + path;

        CXVeskarPatchRO full;
        // Both reads store into this variable, so the result of the full read must be checked
        // before the header read overwrites it.
        long position = 0;
        const Thrown fullThrown = Catch([&] { position = full.ReadRasterBin(name, 0); });
        EXPECT_EQ(fullThrown.code, c.fullRead);
        if (c.fullRead == 0) {
            EXPECT_EQ(position, static_cast<long>(bytes.size()) - 80);
            EXPECT_NE(full.GetComponentX(), nullptr);
        } else {
            EXPECT_EQ(fullThrown.message, expected);
            // A failed read must leave no component behind, whichever check refused the file.
            EXPECT_EQ(full.GetComponentX(), nullptr);
        }

        // A second object is used so that the name checked below can only come from the header
        // read.
        CXVeskarPatchRO header;
        const Thrown headerThrown = Catch([&] { position = header.ReadRasterBinHeader(name, 0); });
        EXPECT_EQ(headerThrown.code, c.headerRead);
        if (c.headerRead == 0) {
            EXPECT_EQ(position, 1659);
            EXPECT_EQ(header.GetPatchName(), "NISA7P_P53");
        } else {
            EXPECT_EQ(headerThrown.message, "something is wrong in file " + path);
        }
    }
}

// The buffer the digests are computed over, built up over several calls.
TEST_F(PatchFileDigest, StringFromFileGrowsTheBufferAndKeepsWhatItHeld) {
    // The length is given because the text holds zero bytes, at which a string made from the bare
    // literal would end.
    WriteFile(Path("f"), std::string("ab\0cd\0ef", 8));
    const wxFileName name(Path("f"));
    CXVeskarPatchRO patch;
    // The function takes the pointer's address because growing the buffer may move it. Null means
    // nothing is held yet, so the first call allocates.
    char* buffer = nullptr;
    patch.GetStringFromFile(name, &buffer, 0, 3, true);
    EXPECT_EQ(std::string(buffer, 4), std::string("ab\xFF\0", 4));
    // File bytes 3 to 7 are placed behind the three already held. The 0xFF from the first call
    // stays, while the zero at index 5 is kept because the last argument is now false.
    patch.GetStringFromFile(name, &buffer, 3, 10, false);
    // Zero bytes kept as they are; bytes beyond the file's end are zero.
    EXPECT_EQ(std::string(buffer, 11), std::string("ab\xFF"
                                                   "cd\0ef\0\0\0\0",
                                                   11));
    // A file that cannot be opened leaves both the pointer and the contents as they were.
    patch.GetStringFromFile(wxFileName(Path("missing")), &buffer, 0, 10, true);
    EXPECT_EQ(std::string(buffer, 11), std::string("ab\xFF"
                                                   "cd\0ef\0\0\0\0",
                                                   11));
    // The buffer comes from the C allocator and belongs to the caller, so it is released with free
    // and not with delete.
    std::free(buffer);
}

}  // namespace
