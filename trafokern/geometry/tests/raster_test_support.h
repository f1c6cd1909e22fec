// Files and byte buffers for the raster tests.
#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "trafokern/kv_exception.h"

namespace raster_test {

// A fresh directory for each test, removed after it.
class TempDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "raster_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The little-endian unsigned 32-bit number at offset `at` of a file's bytes.
inline std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A file assembled byte by byte: numbers little-endian, shifted out by hand.
class Bytes {
  public:
    Bytes& Text(const std::string& text, std::size_t size) {
        std::string field = text;
        field.resize(size, '\0');
        m_bytes += field;
        return *this;
    }
    Bytes& U8(std::uint8_t v) { return Unsigned(v, 1); }
    Bytes& I32(std::int32_t v) { return Unsigned(static_cast<std::uint32_t>(v), 4); }
    Bytes& U64(std::uint64_t v) { return Unsigned(v, 8); }
    Bytes& F64(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        return Unsigned(bits, 8);
    }
    const std::string& str() const { return m_bytes; }

  private:
    Bytes& Unsigned(std::uint64_t v, int size) {
        for (int i = 0; i < size; ++i) m_bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    std::string m_bytes;
};

struct Thrown {
    int code = 0;
    wxString message;
};

// Runs f and returns the code and message of the CXKvException* it throws
// (code 0 when it throws none).
template <class F>
Thrown Catch(F&& f) {
    try {
        f();
    } catch (CXKvException* e) {
        Thrown t{e->GetCode(), e->GetMessage()};
        delete e;
        return t;
    }
    return {};
}

}  // namespace raster_test
