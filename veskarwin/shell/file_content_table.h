// The points of one coordinate file as the rows of a grid, for the file
// content frame. The file's bytes are read once and the start of every point
// is indexed in one pass of the file run's reader (which also finds a line
// that is no point); a row is parsed and formatted only when the grid asks
// for it, so that the memory grows with the file, not with the grid's cells.
#pragma once

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/grid.h>

#include <array>
#include <string>
#include <vector>

class wxFile;
class CXKvPoint;

class CFileContentTable : public wxGridTableBase {
  public:
    // kind 0 cartesian, 1 geographic, 2 projected R/H, 3 projected E/N. The
    // columns: the name (labelled firstLabel), the coordinates labelled by
    // headers in order, and the six accuracy columns when the first point
    // carries them; without the height column when twoDimensional and the
    // kind is not cartesian.
    CFileContentTable(const wxString& firstLabel, const wxArrayString& headers, int kind,
                      bool twoDimensional);

    // Reads and indexes the open file; false at a line that is no point (the
    // points before it stay), or when the file cannot be read whole.
    bool Load(wxFile& file);
    // Column widths for the widest texts (see WidestRows) and a row label
    // wide enough for the last row's number.
    void FitColumns(wxGrid& grid);

    int GetNumberRows() override { return static_cast<int>(m_offsets.size()); }
    int GetNumberCols() override { return static_cast<int>(m_columns.size()); }
    wxString GetValue(int row, int col) override;
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int col) override;

  private:
    enum class Field { kName, kNumber, kAngle, kAccuracy };
    struct Column {
        wxString label;
        Field field;
        // kNumber: coordinate 0-2; kAngle: 0-2 latitude and 3-5 longitude
        // degrees, minutes, seconds; kAccuracy: the six values 0-5.
        int index;
    };
    // One formatted row; rows are parsed again only when they fall out.
    struct CachedRow {
        int row = -1;
        std::vector<wxString> texts;
    };

    void BuildColumns(bool stochastic);
    bool ParseRow(int row, CXKvPoint& point) const;
    void FormatRow(CXKvPoint& point, std::vector<wxString>& texts) const;
    // The rows whose texts are the widest of their columns: the first and the
    // last rows and those with the smallest and the largest of each value and
    // the longest name, gathered while the file is indexed.
    std::vector<int> WidestRows() const;
    void NoteExtremes(int row, const CXKvPoint& point);

    wxString m_firstLabel;
    wxArrayString m_headers;
    int m_kind;
    bool m_twoDimensional;
    // The reading mode the file's first point settled.
    bool m_readTwoDimensional;
    std::vector<Column> m_columns;
    std::string m_bytes;
    std::vector<wxFileOffset> m_offsets;
    std::array<int, 18> m_extremeRows{};
    std::array<double, 18> m_extremes{};
    int m_longestNameRow = 0;
    size_t m_longestName = 0;
    std::array<CachedRow, 128> m_cache;
};
