// The fixture's writer and parser describe one format: what one writes the
// other reads back, in both header layouts.
#include "patch_file_builder.h"

#include <gtest/gtest.h>

namespace {

using patch_fixture::PatchFileBuilder;

// Changes a few fields from their defaults, so a field skipped by both directions would come back
// as its default and be noticed.
TEST(PatchFileFixture, ParserReadsBackWhatTheBuilderWrote) {
    for (std::int16_t version : {2, 1}) {
        SCOPED_TRACE(version);
        PatchFileBuilder builder;
        builder.patch.header.version = version;
        // Version 1 does not store this text, so a value set here would not come back.
        builder.patch.header.datum = version == 2 ? "DHDN" : "";
        builder.patch.header.gpsTime = 99;
        builder.patch.y.offsetsX = {0.5, -0.25};
        builder.patch.z.reserved = 3;
        const std::string bytes = builder.Bytes();
        // A component has 2 + 6 * 8 + 4 = 54 fixed bytes, 2 * (4 + 8) = 24 for its row counts and
        // offsets, and 6 * 2 = 12 for its values. With 80 digest characters that makes 2009 bytes,
        // or 1713 for version 1.
        EXPECT_EQ(bytes.size(), (version == 2 ? 1659u : 1363u) + 3 * (54 + 24 + 12) + 80);

        const patch_fixture::ParsedPatchFile parsed = patch_fixture::ParsePatchFile(bytes);
        const patch_fixture::Header& h = parsed.patch.header;
        EXPECT_EQ(h.version, version);
        EXPECT_EQ(h.patchID, "NISA7P");
        EXPECT_EQ(h.datum, builder.patch.header.datum);
        EXPECT_EQ(h.gpsTime, 99u);
        EXPECT_EQ(parsed.patch.y.offsetsX, builder.patch.y.offsetsX);
        EXPECT_EQ(parsed.patch.z.reserved, 3);
        EXPECT_EQ(parsed.patch.z.values, builder.patch.z.values);
        EXPECT_EQ(parsed.patch.x.dy, 0.25);
        const std::string content = builder.Content();
        EXPECT_EQ(parsed.digest1, patch_fixture::Digest1(content));
        EXPECT_EQ(parsed.digest2, patch_fixture::Digest2(content, parsed.digest1));
    }
}

}  // namespace
