// Binary patch files for tests, written and read back field by field with
// explicit little-endian bytes (never a copy of the library's records), their
// digests computed with Crypto++ directly, so that the library's reader and
// its digest check are held against an independent account of the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace patch_fixture {

struct Header {
    std::int16_t version = 2;
    std::uint16_t value = 0;
    // Texts fill their field up to its size; a shorter text is padded with
    // zero bytes, a longer one is cut.
    std::string country;
    std::string comment;
    std::string patchID;
    std::string name;
    std::uint32_t patchVersion = 0;
    // Version 2 only.
    std::string datum;
    std::string lagestatus;
    std::string epsgCode;
    std::string ellipsoid;
    std::string project;
    std::string heightsystem;
    std::uint32_t gpsWeek = 0;
    std::uint32_t gpsTime = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t reserved2 = 0;
};

struct Component {
    std::uint16_t reserved = 0;
    double x0 = 0;
    double y0 = 0;
    double dx = 1;
    double dy = 1;
    double scale = 1;
    double offset = 0;
    // Written in place of the number of counts when set.
    std::optional<std::uint32_t> nY;
    // Written as they are, whether or not they agree with each other.
    std::vector<std::uint32_t> counts;
    std::vector<double> offsetsX;
    std::vector<std::uint16_t> values;
};

// nY rows of nX nodes at zero x offsets, the values row by row.
Component Regular(std::uint32_t nX, std::uint32_t nY, std::vector<std::uint16_t> values);

struct PatchFile {
    Header header;
    Component x;
    Component y;
    Component z;
};

// A small valid patch: PatchID "NISA7P", PatchVersion 53, version 2, three
// components of 2 rows of 3 nodes.
PatchFile SmallPatch();

// The two digest texts of a content: the first 16 upper-case hex characters
// of the MD5 of the content and the first 64 of the SHA-512 of the content
// followed by the first digest, zero bytes counted as 0xFF.
std::string Digest1(const std::string& content);
std::string Digest2(const std::string& content, const std::string& digest1);

class PatchFileBuilder {
  public:
    explicit PatchFileBuilder(PatchFile patch = SmallPatch());

    PatchFile patch;

    // Flips the lowest bit of the byte at `position` of the finished file (a
    // change that no zero-byte rule can hide).
    PatchFileBuilder& CorruptByte(std::size_t position);
    PatchFileBuilder& LowerCaseDigests();
    PatchFileBuilder& CutAt(std::size_t length);

    // Header and components.
    std::string Content() const;
    // The content with its digests and the damage asked for.
    std::string Bytes() const;
    void Write(const std::string& path) const;

  private:
    std::optional<std::size_t> m_corrupt;
    bool m_lowerCase = false;
    std::optional<std::size_t> m_cut;
};

struct ParsedPatchFile {
    PatchFile patch;
    std::string digest1;
    std::string digest2;
};

// Reads a whole patch file back with the same tables; throws
// std::runtime_error when the bytes do not hold what the tables say.
ParsedPatchFile ParsePatchFile(const std::string& bytes);

}  // namespace patch_fixture
