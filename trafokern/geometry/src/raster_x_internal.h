// Records, cell runs and file writing of the byte raster, shared by its
// files, its C source and the built-in raster.
#pragma once

#include <wx/filename.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "trafokern/raster_x.h"

namespace trafokern {

using ByteRaster = AsRaster<unsigned char>;

// A new record; 1103 "not enough memory" when it cannot be made.
std::unique_ptr<ByteRaster> NewByteRaster(double x0, double y0, int nx, int ny, double dx,
                                          double dy);

// A maximal sequence of equal cells.
struct CellRun {
    std::int32_t count;
    unsigned char value;
};

// The runs that cover the cells in order, starting with cell 0.
std::vector<CellRun> CellRuns(const std::vector<unsigned char>& cells);

// Fills cells run by run from cell 0; cells beyond the end are dropped.
class RunFiller {
  public:
    explicit RunFiller(std::vector<unsigned char>& cells) : m_cells(cells) {}
    // false for a count below 1.
    bool Add(std::int32_t count, unsigned char value);
    bool Full() const { return m_next >= m_cells.size(); }

  private:
    std::vector<unsigned char>& m_cells;
    std::size_t m_next = 0;
};

// Replaces the file and writes data from offset: 0, or -1 when it cannot.
int WriteReplacing(wxFileName& name, long offset, const std::string& data);

// A file name given in the local character set.
wxFileName LocalFileName(const char* name);

}  // namespace trafokern
