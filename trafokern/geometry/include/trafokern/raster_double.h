// The raster of doubles that the correction grids and the writable patches
// build on. Row i lies at y = y0 + i * dy; node j of row i lies at
// x = x0 + offsetX[i] + j * dx. Rows may differ in node count and x offset.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>
#include <wx/txtstrm.h>

#include <cstdint>
#include <vector>

#include "trafokern/export.h"
#include "trafokern/raster.h"
#include "trafokern/raster_tag.h"

class TRAFOKERN_API CXRasterDouble : public CXRaster {
  public:
    // The node value that marks a missing node: cells touching it fail.
    static constexpr double kMissingNode = -9999.999;

    CXRasterDouble();
    // Copies are independent rasters with their own arrays.
    CXRasterDouble(const CXRasterDouble& other) = default;
    CXRasterDouble& operator=(const CXRasterDouble& other) = default;
    ~CXRasterDouble() override;

    using CXRaster::InterpolBilinear;
    bool InterpolBilinear(const double& x, const double& y, double& value) override;

    // Where a position falls: the four corner nodes (lower row left, upper
    // row left, lower row right, upper row right, as linear indices) and the
    // fractions of the cell along x and y.
    struct Cell {
        int row = 0;
        int corners[4] = {};
        double fx = 0;
        double fy = 0;
    };
    // The cell of (x, y) through CXRasterDouble's own lookups; false wherever
    // InterpolBilinear with those lookups fails before it reads a node.
    bool LocateCell(double x, double y, Cell& cell) const;
    // Whether this raster would locate the very cell that `owner` located:
    // both have the same origin, widths and rows, and the counts, x offsets
    // and starts of the cell's two rows agree.
    bool SharesCell(const CXRasterDouble& owner, const Cell& cell) const;
    // The value of a located cell (InterpolBilinear's last steps); false and
    // value 0 when a corner is a missing node.
    bool InterpolCell(const Cell& cell, double& value) const;
    // Reads nothing and returns 0: the binary raster file is write-only.
    virtual long ReadRasterBin(wxFileName& name, long offset);
    // Writes the binary raster file at offset (appending when offset is not
    // 0); the position after the last value, 0 when it cannot be written.
    virtual long WriteRasterBin(wxFileName& name, long offset);
    // Every Create replaces the arrays, or throws "not enough memory" (1100 to
    // 1105) and leaves them when the counts do not fit or cannot be had.
    // Rows with their own counts and x offsets (both copied); nodes 0.
    virtual void Create(double x0, double y0, const unsigned long* nX, unsigned long nY, double dx,
                        double dy, const double* offsetX);
    // The square-cell raster, printed with its nodes to the standard output.
    // The two texts are not used.
    virtual void Create(double x0, double y0, unsigned long nX, unsigned long nY, double width,
                        wxString unused1, wxString unused2);
    // nY rows of nX nodes, offsets 0, nodes 0. Scale and trans are kept.
    virtual void Create(double x0, double y0, unsigned long nX, unsigned long nY, double dx,
                        double dy);
    virtual void Create(double x0, double y0, unsigned long nX, unsigned long nY, double width);
    // Column of the cell of x in a row, row of the cell of y; -1 outside.
    virtual int GetIndexX(double x, int row) const;
    virtual int GetIndexY(double y) const;
    // Row and column of a linear node index (each written when not null);
    // 0, or -1 for an index outside the nodes.
    virtual int GetIndices(int index, int* row, int* col) const;
    virtual bool ExistNode(int col, int row) const;

    void SetWidhtX(double dx) { m_widthX = dx; }
    void SetWidhtY(double dy) { m_widthY = dy; }
    double GetWidhtX() const { return m_widthX; }
    double GetWidhtY() const { return m_widthY; }
    double GetOriginX() const { return m_originX; }
    double GetOriginY() const { return m_originY; }
    double GetScale() const { return m_scale; }
    double GetTrans() const { return m_trans; }
    unsigned long GetNY() const { return m_nX.size(); }
    // 0 for a row that does not exist.
    unsigned long GetNX(unsigned long row) const { return row < m_nX.size() ? m_nX[row] : 0; }
    unsigned long GetNNodes() const { return m_nodes.size(); }
    // Null while the raster has no nodes.
    double* GetNodes() { return m_nodes.empty() ? nullptr : m_nodes.data(); }
    double* GetOffsetX() { return m_offsetX.empty() ? nullptr : m_offsetX.data(); }

    // A node by linear index; NaN for an index outside the nodes.
    double GetValue(int index) const;
    // An index outside the nodes is ignored.
    void SetValue(unsigned int index, double value);
    void ResetValues();
    double GetMaxX() const;
    double GetMaxY() const;
    // Without nodes min is the largest double and max its negative.
    void GetMinMaxValues(double& min, double& max) const;
    // x and y of a node (both 0 and false for an index outside the nodes).
    bool GetXY(unsigned long index, double& x, double& y) const;
    void differenz_raster(wxString) {}

    bool ExistIndexY(int row) const;
    // The linear index of a node; -1 (with a message to the standard error
    // stream) outside the raster.
    int GetIndex(int row, int col) const;

    // node[i] = raw[i] / scale + trans for every node; raw holds GetNNodes()
    // values (null changes nothing). A scale of exactly 0 counts as 1.
    void SetGrid(const unsigned short* raw);
    void SetGrid(const unsigned short* raw, double scale, double trans);
    // Scale and trans that map the node values onto 0 .. steps - 2.
    void SetUpBandwidth(unsigned long steps);
    // The raster in quantised form; the record's reserved field is kept.
    void GetRasterStruct(SRaster_tag& record) const;
    // The raster from a quantised record (1114 when it is inconsistent).
    void ReadRaster(const SRaster_tag& record);
    static void ClearRasterStructure(SRaster_tag& record);

    // The text raster file: "#" header lines and "n x y value" data lines.
    // A file that cannot be read throws its code (1104 to 1109, 1113).
    void ReadRasterAscii(wxString name);
    // Only the header lines; quiet when the file cannot be opened.
    void ReadRasterAsciiHeader(wxString& name);
    // Starts with "error: nodes are empty" for a raster never created.
    void WriteRasterAscii(wxTextOutputStream& out) const;
    // Nothing is written when the file cannot be opened.
    void WriteRasterAscii(wxString name) const;
    // The quantised nodes as C declarations; type 1, 2, 3 names them X, Y, Z.
    // With scale and trans both 0 they are chosen from the values. Sets the
    // raster's scale and trans. 0 written, 1 the file cannot be written.
    int WriteRasterAsCHeader(wxString name, double scale, double trans, int type);
    // Diagnostic listings to the standard output.
    void GiveOverView() const;
    void raster_out() const;

  protected:
    // Replaces geometry and arrays, all nodes 0. The codes are thrown when the
    // nodes do not fit or cannot be allocated, and for the row-start table.
    void Assign(double x0, double y0, std::vector<std::uint32_t> counts,
                std::vector<double> offsets, double dx, double dy, int nodesCode, int tableCode);

    double m_widthX = 0;
    double m_widthY = 0;
    double m_originX = 0;
    double m_originY = 0;
    std::vector<std::uint32_t> m_nX;
    std::vector<double> m_offsetX;
    std::vector<double> m_nodes;
    double m_scale = 1.0;
    double m_trans = 0;
    // start[i] = nX[0] + ... + nX[i - 1]; it makes every lookup constant-time.
    std::vector<std::int64_t> m_rowStart;
    // A Create has run, even one of no nodes.
    bool m_created = false;
};

// Inline: a pass calls them once per raster and point.
inline bool CXRasterDouble::SharesCell(const CXRasterDouble& owner, const Cell& cell) const {
    if (&owner == this) return true;
    // The lookups read only these numbers: equal numbers give the same cell.
    const std::size_t r = static_cast<std::size_t>(cell.row);
    return m_originX == owner.m_originX && m_originY == owner.m_originY &&
           m_widthX == owner.m_widthX && m_widthY == owner.m_widthY &&
           m_nX.size() == owner.m_nX.size() && r + 1 < m_nX.size() && m_nX[r] == owner.m_nX[r] &&
           m_nX[r + 1] == owner.m_nX[r + 1] && m_offsetX[r] == owner.m_offsetX[r] &&
           m_rowStart[r] == owner.m_rowStart[r] && m_rowStart[r + 1] == owner.m_rowStart[r + 1];
}

inline bool CXRasterDouble::InterpolCell(const Cell& cell, double& value) const {
    value = 0;
    const double g = m_nodes[cell.corners[0]];
    const double h = m_nodes[cell.corners[1]];
    const double l = m_nodes[cell.corners[2]];
    const double m = m_nodes[cell.corners[3]];
    if (g == kMissingNode || h == kMissingNode || l == kMissingNode || m == kMissingNode)
        return false;
    const double fx = cell.fx, fy = cell.fy;
    value = ((1 - fy) * g + fy * h) * (1 - fx) + ((1 - fy) * l + fy * m) * fx;
    return true;
}
