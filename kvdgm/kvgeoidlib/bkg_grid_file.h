// A BKG binary grid file: loads one grid through a memory mapping, keeps its
// xxHash32 text, and lets each model check that it is the accepted file.
#pragma once

#include <memory>
#include <string>

#include "bkg_gcg_grid.h"
#include "gcg_models.h"

namespace kvgeoidlib {

class BKGGridFile {
  public:
    virtual ~BKGGridFile() = default;

    // The grid loaded last, or null.
    virtual std::shared_ptr<const BkgGcgGrid> GetGrid() const { return grid_; }
    // BkgGcgGrid::LocateCell on the loaded grid; -1 when none is loaded.
    virtual int LocateCell(double lat, double lon, int* row, int* column, double* fr,
                           double* fc) const;
    // XXH32 (seed 0) of the last loaded file, lower-case hexadecimal without
    // leading zeros; empty before the first load.
    virtual std::string GetHashText() const { return hash_text_; }
    // Loads directory/name (name appended only when not empty), replacing the
    // grid held so far. 0; -2 when the file cannot be opened or holds no valid
    // grid (the reason on standard error), -1 when it maps to nothing.
    // Throws std::runtime_error "BkgGcgGrid: file too small" below 72 bytes.
    virtual int LoadBkgBinFormatFile(const std::string& directory, const std::string& name);
    // Loads the model's file and proves its hash: 0, a load code, or -80.
    virtual int CheckFile() = 0;

  private:
    std::shared_ptr<const BkgGcgGrid> grid_;
    std::string hash_text_;
};

// The grid file of one model in its directory.
class GcgModelGridFile : public BKGGridFile {
  public:
    // An empty directory means the default grid directory (DefaultGcgDirectory).
    GcgModelGridFile(const GcgModel& model, const std::string& directory);
    int CheckFile() override;
    const std::string& Directory() const { return directory_; }

  private:
    const GcgModel& model_;
    std::string directory_;
};

class Gcg2011BKGGridFile : public GcgModelGridFile {
  public:
    explicit Gcg2011BKGGridFile(const std::string& directory)
        : GcgModelGridFile(kGcg2011Model, directory) {}
};

class Gcg2016BKGGridFile : public GcgModelGridFile {
  public:
    explicit Gcg2016BKGGridFile(const std::string& directory)
        : GcgModelGridFile(kGcg2016Model, directory) {}
};

// XXH32 with seed 0 of size bytes as lower-case hexadecimal without leading zeros.
std::string HashText(const void* data, std::size_t size);

}  // namespace kvgeoidlib
