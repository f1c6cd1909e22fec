// Synthetic terrain files for the tests and benchmarks, written byte by byte
// without the classes under test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kvdgm_fixtures {

// A fresh directory below the system's temporary directory, removed with
// everything in it at the end.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Raw value of node i (counted east), j (counted north).
using NodeValue = std::function<std::int32_t(int i, int j)>;

// The SRTM3 test field 100 + i + 2j: unequal coefficients show swapped axes,
// row order and byte order.
std::int32_t SrtmField(int i, int j);

// n x n big-endian int16, rows north to south: node (i, j) at i + n (n-1-j).
std::string SrtmBytes(int n, const NodeValue& value);

// A BT tile, defaulting to zone 32, 500000 .. 600000 E, 5700000 .. 5800000 N,
// 101 x 101 nodes of 16-bit integers, vertical scale 0.1.
struct BtTile {
    char marker[10] = {'b', 'i', 'n', 't', 'e', 'r', 'r', '1', '.', '3'};
    std::int32_t columns = 101, rows = 101;
    std::int16_t datasize = 2, floatflag = 0, units = 1, zone = 32, datum = 6258;
    double left = 500000, right = 600000, bottom = 5700000, top = 5800000;
    std::int16_t external = 0;
    float scale = 0.1f;
    std::int16_t projection = 1;
};

// The BT test field 1000 + 3i + 7j.
std::int32_t BtField(int i, int j);

// The 256 header bytes.
std::string BtHeaderBytes(const BtTile& tile);
// Header and values, column by column (index j + i rows), little-endian.
std::string BtBytes(const BtTile& tile, const NodeValue& value);

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

}  // namespace kvdgm_fixtures
