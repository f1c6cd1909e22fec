/*
 * Feeds a grid with the points of a coordinate file without holding all their texts. Load keeps
 * the raw bytes and walks them once, noting where each point starts, which rows hold extreme
 * values and whether accuracy columns are needed. GetValue later turns a single row back into a
 * point through ParseRow, has FormatRow make one text per column and keeps the result in a small
 * cache. FitColumns comes after Load, as it relies on the rows noted there.
 */
#include "file_content_table.h"

#include <wx/dcclient.h>
#include <wx/file.h>
#include <wx/mstream.h>

#include <algorithm>

#include "point_source.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_koord.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_reader.h"

namespace {

enum Kind { kCartesian = 0, kGeographic = 1 };

// Labels of the six accuracy columns; null for a kind without labels.
const char* const* AccuracyLabels(int kind) {
    static const char* const kLabels[4][6] = {
        {"sX [m]", "sY [m]", "sZ [m]", "rX [m]", "rY [m]", "rZ [m]"},
        {"sB [°]", "sL [°]", "sH [m]", "rB [°]", "rL [°]", "rH [m]"},
        {"sR [m]", "sH [m]", "sh [m]", "rR [m]", "rH [m]", "rh [m]"},
        {"sE [m]", "sN [m]", "sh [m]", "rE [m]", "rN [m]", "rh [m]"},
    };
    return kind >= 0 && kind < 4 ? kLabels[kind] : nullptr;
}

wxString Number(double value) {
    return wxString::Format("%.4lf", value);
}

// How many rows from each end of the file the column widths look at.
constexpr int kEndRows = 100;
// A row's point is read in blocks of this size (bytes): rows are short.
constexpr size_t kRowBlock = 512;

}  // namespace

CFileContentTable::CFileContentTable(const wxString& firstLabel, const wxArrayString& headers,
                                     int kind, bool twoDimensional)
    : m_firstLabel(firstLabel),
      m_headers(headers),
      m_kind(kind),
      m_twoDimensional(twoDimensional),
      m_readTwoDimensional(twoDimensional) {
    BuildColumns(false);
}

// Runs in the constructor, so that there are columns before a file is loaded, and again once the
// first point shows whether accuracies are present. The coordinates are labelled before the
// accuracy columns are appended, so surplus headers cannot land on an accuracy.
void CFileContentTable::BuildColumns(bool stochastic) {
    m_columns.clear();
    m_columns.push_back({m_firstLabel, Field::kName, 0});
    if (m_kind == kGeographic) {
        for (int i = 0; i < 6; ++i) m_columns.push_back({wxString(), Field::kAngle, i});
        m_columns.push_back({wxString(), Field::kNumber, 2});
    } else {
        for (int i = 0; i < 3; ++i) m_columns.push_back({wxString(), Field::kNumber, i});
    }
    // The headers have to count the height too: with three projected headers the name is column 0
    // and the height column 3, so the header count is also the index erased at the end for a
    // two-dimensional table.
    for (size_t i = 0; i < m_headers.size() && i + 1 < m_columns.size(); ++i)
        m_columns[i + 1].label = m_headers[i];
    if (stochastic) {
        const char* const* labels = AccuracyLabels(m_kind);
        for (int i = 0; i < 6; ++i)
            m_columns.push_back(
                {labels ? wxString::FromUTF8(labels[i]) : wxString(), Field::kAccuracy, i});
    }
    // The height column goes where the points carry no height.
    if (m_twoDimensional && m_kind != kCartesian && m_headers.size() < m_columns.size())
        m_columns.erase(m_columns.begin() + static_cast<std::ptrdiff_t>(m_headers.size()));
}

// Has to run once, before the grid asks for cells: offsets are appended to the index and cached
// rows are not dropped.
bool CFileContentTable::Load(wxFile& file) {
    const wxFileOffset length = file.Length();
    if (length < 0) return false;
    m_bytes.resize(static_cast<size_t>(length));
    if (length > 0 && file.Read(m_bytes.data(), m_bytes.size()) != static_cast<ssize_t>(length))
        return false;
    wxMemoryInputStream input(m_bytes.data(), m_bytes.size());
    PointSource source(input, m_twoDimensional, m_kind != kCartesian);
    // One offset a point; point lines are rarely shorter than 40 bytes.
    m_offsets.reserve(m_bytes.size() / 40);
    CXKvPoint point;
    wxFileOffset start = 0;
    for (;;) {
        const PointSource::Result r = source.Next(point);
        if (r == PointSource::kEnd) return true;
        if (r == PointSource::kBadLine) return false;
        if (m_offsets.empty()) {
            m_readTwoDimensional = source.IsTwoDimensional();
            BuildColumns(point.IsStoch());
        }
        // The index size is the row number this point is about to get, so the extremes are noted
        // before the offset is pushed. start still holds where the reader stood before the point,
        // and moves on only afterwards.
        NoteExtremes(static_cast<int>(m_offsets.size()), point);
        m_offsets.push_back(start);
        start = source.Position();
    }
}

void CFileContentTable::NoteExtremes(int row, const CXKvPoint& point) {
    double values[9];
    point.get_vX(values);
    const int count = point.IsStoch() ? 9 : 3;
    for (int i = 0; i < count; ++i) {
        // Slot 2i holds the smallest value and 2i + 1 the largest. Row 0 fills both
        // unconditionally, since their initial zeros are no data; among equal values the earlier
        // row stays.
        if (row == 0 || values[i] < m_extremes[2 * i]) {
            m_extremes[2 * i] = values[i];
            m_extremeRows[2 * i] = row;
        }
        if (row == 0 || values[i] > m_extremes[2 * i + 1]) {
            m_extremes[2 * i + 1] = values[i];
            m_extremeRows[2 * i + 1] = row;
        }
    }
    if (point.GetName().length() > m_longestName) {
        m_longestName = point.GetName().length();
        m_longestNameRow = row;
    }
}

bool CFileContentTable::ParseRow(int row, CXKvPoint& point) const {
    // The buffer stands still for the table's life; the stream only reads it.
    wxMemoryInputStream input(m_bytes.data(), m_bytes.size());
    if (input.SeekI(m_offsets[static_cast<size_t>(row)]) == wxInvalidOffset) return false;
    trafokern::PointLineReader reader(input, kRowBlock);
    try {
        return reader.Read(point, nullptr, m_readTwoDimensional, false, nullptr) == 0;
    } catch (CXKvException* e) {
        // The exception is thrown as a pointer, so the handler has to free it; the row then shows
        // as blank.
        delete e;
        return false;
    }
}

void CFileContentTable::FormatRow(CXKvPoint& point, std::vector<wxString>& texts) const {
    wxString angles[6];
    if (m_kind == kGeographic) {
        // X is the latitude and Y the longitude, each split into three texts at the indices the
        // kAngle columns use.
        CXKvKoord::D2DMS(point.GetX(), angles[0], angles[1], angles[2], 5);
        CXKvKoord::D2DMS(point.GetY(), angles[3], angles[4], angles[5], 5);
    }
    double values[9];
    point.get_vX(values);
    texts.clear();
    for (const Column& column : m_columns) {
        switch (column.field) {
            case Field::kName:
                texts.push_back(point.GetName());
                break;
            case Field::kNumber:
                texts.push_back(Number(values[column.index]));
                break;
            case Field::kAngle:
                texts.push_back(angles[column.index]);
                break;
            case Field::kAccuracy:
                // The first point decided whether this column exists; a later point without
                // accuracies leaves it blank.
                texts.push_back(point.IsStoch() ? Number(values[3 + column.index]) : wxString());
                break;
        }
    }
}

wxString CFileContentTable::GetValue(int row, int col) {
    if (row < 0 || row >= GetNumberRows() || col < 0 || col >= GetNumberCols()) return wxString();
    // Each row has one possible slot: with 128 slots, row 130 goes to slot 2 and pushes out row 2.
    // The cells of a row, asked for one after the other, thus share a single parse.
    CachedRow& cached = m_cache[static_cast<size_t>(row) % m_cache.size()];
    if (cached.row != row) {
        CXKvPoint point;
        // Set before parsing, so a row that cannot be read is kept as blanks and not tried again
        // for every cell.
        cached.row = row;
        if (ParseRow(row, point))
            FormatRow(point, cached.texts);
        else
            cached.texts.assign(m_columns.size(), wxString());
    }
    return cached.texts[static_cast<size_t>(col)];
}

wxString CFileContentTable::GetColLabelValue(int col) {
    if (col >= 0 && col < GetNumberCols() && !m_columns[static_cast<size_t>(col)].label.empty())
        return m_columns[static_cast<size_t>(col)].label;
    return wxGridTableBase::GetColLabelValue(col);
}

std::vector<int> CFileContentTable::WidestRows() const {
    const int rows = static_cast<int>(m_offsets.size());
    std::vector<int> sample;
    for (int row = 0; row < std::min(rows, kEndRows); ++row) sample.push_back(row);
    // Starting no lower than 100 keeps the two ends from overlapping: 150 rows give 0-99 and
    // 100-149, 250 rows give 0-99 and 150-249.
    for (int row = std::max(kEndRows, rows - kEndRows); row < rows; ++row) sample.push_back(row);
    if (rows > 0) {
        sample.insert(sample.end(), m_extremeRows.begin(), m_extremeRows.end());
        sample.push_back(m_longestNameRow);
    }
    std::sort(sample.begin(), sample.end());
    sample.erase(std::unique(sample.begin(), sample.end()), sample.end());
    return sample;
}

void CFileContentTable::FitColumns(wxGrid& grid) {
    // The grid's own fitting asks every cell, which is every row parsed.
    wxClientDC dc(grid.GetGridWindow());
    const std::vector<int> sample = WidestRows();
    for (int col = 0; col < GetNumberCols(); ++col) {
        int extent = 0;
        for (int row : sample) {
            const wxGridCellAttrPtr attr = grid.GetOrCreateCellAttrPtr(row, col);
            const wxGridCellRendererPtr renderer = attr->GetRendererPtr(&grid, row, col);
            extent = std::max(extent, renderer->GetBestSize(grid, *attr, dc, row, col).GetWidth());
        }
        // Measuring cells may have left a cell's font in the dc, so the label font is set anew for
        // each column.
        dc.SetFont(grid.GetLabelFont());
        wxArrayString lines;
        grid.StringToLines(GetColLabelValue(col), lines);
        long width = 0, height = 0;
        grid.GetTextBoxSize(dc, lines, &width, &height);
        extent = std::max(extent, static_cast<int>(width));
        // The grid's own fitting leaves 10 pixels around a text.
        grid.SetColSize(col, extent > 0 ? extent + 10 : grid.GetDefaultColSize());
    }
    if (GetNumberRows() > 0) {
        dc.SetFont(grid.GetLabelFont());
        const int needed = dc.GetTextExtent(GetRowLabelValue(GetNumberRows() - 1)).GetWidth() + 10;
        // The last row has the longest number; the label column is widened when needed but not
        // narrowed.
        if (needed > grid.GetRowLabelSize()) grid.SetRowLabelSize(needed);
    }
}
