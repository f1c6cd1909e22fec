/*
 * Byte images of SRTM and BT files are built in memory and then written out, so a test can spoil a
 * single header field. BtBytes puts its nodes behind the header from BtHeaderBytes, and both place
 * numbers through PutLE, while SrtmBytes writes its big-endian pairs by hand.
 */
#include "fixtures.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kvdgm_fixtures {
namespace {

// The width written follows from T, so the member types of BtTile fix the header layout: a wider
// type would run into the next field. bytes must already reach offset + sizeof v.
template <class T>
void PutLE(std::string& bytes, std::size_t offset, T v) {
    unsigned char raw[sizeof v];
    std::memcpy(raw, &v, sizeof v);  // the test hosts are little-endian
    for (std::size_t k = 0; k < sizeof v; ++k) bytes[offset + k] = static_cast<char>(raw[k]);
}

}  // namespace

ScratchDir::ScratchDir() {
    // mkdtemp replaces the X's in place, hence the writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvdgm_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::int32_t SrtmField(int i, int j) {
    return 100 + i + 2 * j;
}
std::int32_t BtField(int i, int j) {
    return 1000 + 3 * i + 7 * j;
}

std::string SrtmBytes(int n, const NodeValue& value) {
    std::string bytes(2 * static_cast<std::size_t>(n) * n, '\0');
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // -32768 becomes 0x8000 and is stored as 80 00, high byte first.
            const auto v = static_cast<std::uint16_t>(value(i, j));
            const std::size_t at = 2 * (static_cast<std::size_t>(i) + std::size_t(n) * (n - 1 - j));
            bytes[at] = static_cast<char>(v >> 8);
            bytes[at + 1] = static_cast<char>(v & 0xFF);
        }
    return bytes;
}

std::string BtHeaderBytes(const BtTile& t) {
    std::string h(256, '\0');
    std::memcpy(h.data(), t.marker, sizeof t.marker);
    PutLE(h, 10, t.columns);
    PutLE(h, 14, t.rows);
    PutLE(h, 18, t.datasize);
    PutLE(h, 20, t.floatflag);
    PutLE(h, 22, t.units);
    PutLE(h, 24, t.zone);
    PutLE(h, 26, t.datum);
    PutLE(h, 28, t.left);
    PutLE(h, 36, t.right);
    PutLE(h, 44, t.bottom);
    PutLE(h, 52, t.top);
    PutLE(h, 60, t.external);
    PutLE(h, 62, t.scale);
    PutLE(h, 244, t.projection);
    return h;
}

std::string BtBytes(const BtTile& t, const NodeValue& value) {
    std::string bytes = BtHeaderBytes(t);
    // A data size the reader refuses, such as 3, still gets two-byte values.
    const std::size_t size = t.datasize == 4 ? 4 : 2;
    bytes.resize(256 + size * t.columns * t.rows, '\0');
    for (int i = 0; i < t.columns; ++i)
        for (int j = 0; j < t.rows; ++j) {
            // Node (1, 2) with 101 rows and two-byte values lies at 256 + 2 * (2 + 101) = 462.
            const std::size_t at = 256 + size * (j + std::size_t(i) * t.rows);
            if (size == 4)
                PutLE(bytes, at, value(i, j));
            else
                PutLE(bytes, at, static_cast<std::int16_t>(value(i, j)));
        }
    return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace kvdgm_fixtures
