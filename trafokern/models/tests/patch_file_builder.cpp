/*
 * Turns a patch description into the bytes of a binary patch file and parses such bytes back. One
 * set of field templates walks header and components in file order; given a Writer it appends
 * bytes, given a Reader it consumes them, so both directions share one layout. The builder
 * serialises the fields, appends two digests, the second of which covers the first, and applies
 * the requested damage last. The parser checks lengths but does not verify digests, leaving that
 * to its caller.
 */
#include "patch_file_builder.h"

// Has to stand before md5.h is included, which looks at it and otherwise warns about a weak
// algorithm.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace patch_fixture {

namespace {

// The unsigned integer of a number's size, for its bytes.
template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;

// The file's tables, one description for both directions: IO is either the
// writer or the reader below.

template <class IO>
void HeaderFields(IO& io, Header& h) {
    io.Number(h.version);
    io.Number(h.value);
    io.Text(h.country, 3);
    io.Text(h.comment, 1024);
    io.Text(h.patchID, 56);
    io.Text(h.name, 256);
    io.Number(h.patchVersion);
    // The version has already been read by now, so this works in both directions. The six texts
    // take 5 * 56 + 16 = 296 bytes, the difference between the 1659-byte header and the 1363 bytes
    // of version 1.
    if (h.version != 1) {
        io.Text(h.datum, 56);
        io.Text(h.lagestatus, 56);
        io.Text(h.epsgCode, 16);
        io.Text(h.ellipsoid, 56);
        io.Text(h.project, 56);
        io.Text(h.heightsystem, 56);
    }
    io.Number(h.gpsWeek);
    io.Number(h.gpsTime);
    io.Number(h.reserved1);
    io.Number(h.reserved2);
}

template <class IO>
void ComponentFields(IO& io, Component& c) {
    io.Number(c.reserved);
    for (double* v : {&c.x0, &c.y0, &c.dx, &c.dy, &c.scale, &c.offset}) io.Number(*v);
    // When writing, this is the override or the number of counts. When reading, the starting value
    // is overwritten by the next line, and c.nY itself stays unset.
    std::uint32_t nY = c.nY.value_or(static_cast<std::uint32_t>(c.counts.size()));
    io.Number(nY);
    io.Array(c.counts, nY);
    io.Array(c.offsetsX, nY);
    // Relies on counts having been read just above. The 64-bit start value makes the sum 64-bit,
    // so large counts do not wrap at 32 bits; rows of 3 and 3 nodes give 6 values.
    io.Array(c.values, std::accumulate(c.counts.begin(), c.counts.end(), std::uint64_t{0}));
}

template <class IO>
void PatchFields(IO& io, PatchFile& p) {
    HeaderFields(io, p.header);
    for (Component* c : {&p.x, &p.y, &p.z}) ComponentFields(io, *c);
}

// Appends fields to a growing string. Numbers go out lowest byte first whatever the machine's own
// order: 0x01020304 becomes 04 03 02 01.
class Writer {
  public:
    template <class T>
    void Number(const T& value) {
        const auto bits = std::bit_cast<BitsOf<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes += static_cast<char>((static_cast<std::uint64_t>(bits) >> (8 * i)) & 0xFF);
    }
    void Text(const std::string& text, std::size_t size) {
        // A text that fills its field gets no terminating zero, which lets tests produce
        // unterminated fields.
        std::string field = text.substr(0, size);
        field.resize(size, '\0');
        bytes += field;
    }
    // Every element given, whatever the count says.
    template <class T>
    void Array(const std::vector<T>& array, std::uint64_t) {
        for (const T& v : array) Number(v);
    }

    std::string bytes;
};

// Keeps a reference to the bytes, so the string must outlive the reader. Every read calls Need
// before moving m_at, which therefore never passes the end.
class Reader {
  public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}

    template <class T>
    void Number(T& value) {
        Need(sizeof(T));
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= std::uint64_t{static_cast<unsigned char>(m_bytes[m_at++])} << (8 * i);
        value = std::bit_cast<T>(static_cast<BitsOf<T>>(bits));
    }
    void Text(std::string& text, std::size_t size) {
        Need(size);
        const std::string field = m_bytes.substr(m_at, size);
        // Without a zero byte find returns npos and the whole field is the text.
        text = field.substr(0, field.find('\0'));
        m_at += size;
    }
    template <class T>
    void Array(std::vector<T>& array, std::uint64_t count) {
        // Checked before resizing, so an oversized count throws instead of allocating memory for
        // it.
        Need(count * sizeof(T));
        array.resize(count);
        for (T& v : array) Number(v);
    }
    std::string Rest() const { return m_bytes.substr(m_at); }

  private:
    void Need(std::uint64_t size) const {
        // Subtracting from the length avoids the wrap that m_at + size could suffer with a huge
        // size.
        if (size > m_bytes.size() - m_at) throw std::runtime_error("patch file ends early");
    }
    const std::string& m_bytes;
    std::size_t m_at = 0;
};

template <class Hash>
std::string HexDigest(const std::string& text, std::size_t characters) {
    Hash hash;
    std::string hex;
    // The source pumps the whole text through during construction, so hex is complete after this
    // statement. Each stage owns the one attached to it, hence the bare new. HexEncoder writes
    // upper case by default.
    CryptoPP::StringSource(
        text, true,
        new CryptoPP::HashFilter(hash, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex))));
    return hex.substr(0, characters);
}

std::string ZeroAsFF(std::string text) {
    std::replace(text.begin(), text.end(), '\0', '\xFF');
    return text;
}

}  // namespace

// The caller supplies nX * nY values; a different number is written as it is, giving an
// inconsistent file.
Component Regular(std::uint32_t nX, std::uint32_t nY, std::vector<std::uint16_t> values) {
    Component c;
    c.counts.assign(nY, nX);
    c.offsetsX.assign(nY, 0.0);
    c.values = std::move(values);
    return c;
}

PatchFile SmallPatch() {
    PatchFile p;
    p.header.country = "DE";
    p.header.comment = "test patch";
    p.header.patchID = "NISA7P";
    p.header.name = "Niedersachsen test";
    p.header.patchVersion = 53;
    p.x = Regular(3, 2, {100, 200, 300, 400, 500, 600});
    p.y = Regular(3, 2, {1, 2, 3, 4, 5, 6});
    // Includes 0 and 65535, the two ends of the 16-bit range.
    p.z = Regular(3, 2, {0, 65535, 7, 8, 9, 10});
    for (Component* c : {&p.x, &p.y, &p.z}) {
        c->x0 = 52.0;
        c->y0 = 9.0;
        c->dx = 0.5;
        c->dy = 0.25;
        c->scale = 1000.0;
    }
    return p;
}

std::string Digest1(const std::string& content) {
    return HexDigest<CryptoPP::Weak1::MD5>(ZeroAsFF(content), 16);
}

std::string Digest2(const std::string& content, const std::string& digest1) {
    return HexDigest<CryptoPP::SHA512>(ZeroAsFF(content) + digest1, 64);
}

PatchFileBuilder::PatchFileBuilder(PatchFile p) : patch(std::move(p)) {}

PatchFileBuilder& PatchFileBuilder::CorruptByte(std::size_t position) {
    m_corrupt = position;
    return *this;
}

PatchFileBuilder& PatchFileBuilder::LowerCaseDigests() {
    m_lowerCase = true;
    return *this;
}

PatchFileBuilder& PatchFileBuilder::CutAt(std::size_t length) {
    m_cut = length;
    return *this;
}

std::string PatchFileBuilder::Content() const {
    Writer writer;
    // The field templates take a mutable patch because the Reader fills it, so a const method has
    // to hand them a copy.
    PatchFile copy = patch;
    PatchFields(writer, copy);
    return writer.bytes;
}

std::string PatchFileBuilder::Bytes() const {
    const std::string content = Content();
    const std::string first = Digest1(content);
    // The second digest is computed over the upper-case first one, and lower-casing follows, so it
    // changes the spelling but not the hashes.
    std::string digests = first + Digest2(content, first);
    if (m_lowerCase)
        for (char& c : digests) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string bytes = content + digests;
    // Done before the cut, so the position refers to the full file; at() throws when it lies
    // beyond the end.
    if (m_corrupt) bytes.at(*m_corrupt) ^= 0x01;
    // The minimum keeps a cut longer than the file from padding it.
    if (m_cut) bytes.resize(std::min(*m_cut, bytes.size()));
    return bytes;
}

void PatchFileBuilder::Write(const std::string& path) const {
    // The temporary stream is closed at the end of the statement, so the file can be read as soon
    // as Write returns.
    std::ofstream(path, std::ios::binary) << Bytes();
}

ParsedPatchFile ParsePatchFile(const std::string& bytes) {
    Reader reader(bytes);
    ParsedPatchFile parsed;
    PatchFields(reader, parsed.patch);
    const std::string digests = reader.Rest();
    // 16 + 64 characters. Surplus bytes after the components fail here as well as missing ones.
    if (digests.size() != 80) throw std::runtime_error("patch file without its two digests");
    parsed.digest1 = digests.substr(0, 16);
    parsed.digest2 = digests.substr(16);
    return parsed;
}

}  // namespace patch_fixture
