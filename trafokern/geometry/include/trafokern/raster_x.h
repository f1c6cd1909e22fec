// The byte raster: every cell of a regular grid holds one small integer code.
// It finds the cell of a position, stores itself in a one-byte-per-cell or a
// run-length compressed binary form and as C source, and can take the
// built-in raster of Germany whose codes mark the Land of each cell.
#pragma once

#include <wx/filename.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "trafokern/export.h"

// A regular raster record: nx * ny cells, row by row with x fastest, cell
// (col, row) at index col + row * nx, all 0 at first.
template <class T>
class AsRaster {
  public:
    // Throws std::length_error when nx or ny is negative or the cells would
    // not be indexable by int.
    AsRaster(double x0, double y0, int nx, int ny, double dx, double dy)
        : dx(dx), dy(dy), x0(x0), y0(y0), nx(nx), ny(ny), cells(CellCount(nx, ny), T{}) {}
    virtual ~AsRaster() = default;
    AsRaster(const AsRaster&) = default;
    AsRaster& operator=(const AsRaster&) = default;

    double dx;
    double dy;
    double x0;
    double y0;
    std::int32_t nx;
    std::int32_t ny;
    std::vector<T> cells;

  private:
    static std::size_t CellCount(int nx, int ny) {
        const std::int64_t n = static_cast<std::int64_t>(nx) * ny;
        if (nx < 0 || ny < 0 || n > INT32_MAX) throw std::length_error("raster too large");
        return static_cast<std::size_t>(n);
    }
};

class TRAFOKERN_API CXRasterX {
  public:
    // An empty raster: all numbers 0, no cells.
    CXRasterX();
    CXRasterX(const CXRasterX& other);
    CXRasterX& operator=(const CXRasterX& other);
    virtual ~CXRasterX();

    // The cell index of a position, -1 outside. A position less than 1e-5 of
    // a cell below a cell boundary counts as lying on it.
    int GetIndex(double x, double y) const;
    // The cell's code, -1 outside.
    double GetValue(double x, double y) const;
    // Stores the low 8 bits of the value's integer part: 0, or -1 outside
    // the raster or for a value that is not finite.
    int SetValue(double x, double y, double value);
    double GetWidhtX() const { return m_raster->dx; }
    double GetWidhtY() const { return m_raster->dy; }
    // The lower corner of a cell (no range check); each output is written
    // when not null. 0, or -1 for an index outside the cells.
    int GetCoordinatesFromIndices(int col, int row, double* x, double* y) const;
    int GetCoordinatesFromIndex(int index, double* x, double* y) const;
    int GetCoordinatesIndicesFromIndex(int index, int* row, int* col, double* x, double* y) const;

    // Reads either binary form at offset; the file position after the data,
    // 0 when the file cannot be opened. Counts that give no cell fail as an
    // unknown format (12). On an error the raster is unchanged.
    int ReadRasterBinShort(wxFileName& name, long offset);
    // Each writer replaces the file and writes from offset: 0, or -1 when the
    // file cannot be written. A name is in the local character set.
    int SaveRasterBinShort(wxFileName& name, long offset) const;
    int SaveRasterBinShort(const char* name, long offset) const;
    int SaveRasterBinCompressed(wxFileName& name, long offset) const;
    int SaveRasterBinCompressed(const char* name, long offset) const;
    int SaveRasterCsourceCompressed(wxFileName& name, long offset) const;
    int SaveRasterCsourceCompressed(const char* name, long offset) const;

    // The built-in raster of Germany; the argument is not used.
    void InitRasterWithDefaultAutoState(int unused);

  protected:
    AsRaster<unsigned char>& GetAsRaster() { return *m_raster; }
    const AsRaster<unsigned char>& GetAsRaster() const { return *m_raster; }

  private:
    std::unique_ptr<AsRaster<unsigned char>> m_raster;
};
