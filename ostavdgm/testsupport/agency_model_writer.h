// Small synthetic agency terrain models (index and data file) for tests and
// benchmarks of the reader and of its callers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace agency_model {

// The index header pair; the data header holds A AND B and A XOR B.
constexpr int32_t kHeaderA = 0x12345678;
constexpr int32_t kHeaderB = 0x0F0F0F0F;
constexpr int16_t kNoData = 32767;
constexpr int32_t kConstantSpacing = 100000;

struct Tile {
    int32_t key = 0;             // E_km · 10000 + N_km
    int32_t spacing = 1000;      // [cm]; kConstantSpacing for a constant tile
    int32_t constHeight = 0;     // [m], for a constant tile
    std::vector<int16_t> nodes;  // n · n decimetres at i · n + j (i east, j north)
    int64_t byte = -1;           // even data-file position below 2^32; -1: after the tile before
    int32_t headerKey = 0;       // key in the tile's own header; 0: the record's
};

struct Model {
    bool indexHeader = true;        // the index starts with the header record
    bool dataHeaderMatches = true;  // the data header pairs with the index header
    std::vector<Tile> tiles;        // index order (the reader expects ascending keys)
};

// A grid tile whose node (i, j) holds value(i, j) decimetres.
Tile GridTile(int32_t key, int32_t spacing, const std::function<int16_t(int, int)>& value);
Tile ConstantTile(int32_t key, int32_t heightMetres);

// Node values 1000 + 3i + 7j decimetres.
int16_t RampValue(int i, int j);

// Tiles 35005800 (spacing 10 m, ramp), 35005801 (spacing 10 m, ramp with
// columns 50 and 51 without data) and 35015800 (constant 42 m); the tile
// 35015801 is missing.
Model StandardModel();

// Writes the index at indexPath and the data file beside it (the path with its
// last four characters replaced by ".dat"). Throws std::runtime_error when a
// file cannot be written.
void Write(const Model& model, const std::string& indexPath);

// The data-file path that belongs to an index path.
std::string DataPath(const std::string& indexPath);

// A fresh directory below the system's temporary directory, removed with
// everything in it at the end.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

}  // namespace agency_model
