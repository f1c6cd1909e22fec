// The file view: a coordinate file into a grid, without transforming it.
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>

#include "input_output.h"
#include "point_source.h"
#include "text_table.h"
#include "trafokern/kv_koord.h"
#include "trafokern/kv_point.h"

namespace {

enum Kind { kCartesian = 0, kGeographic = 1, kProjectedRH = 2, kProjectedEN = 3 };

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

int FirstAccuracyColumn(int kind) {
    return kind == kGeographic ? 8 : 4;
}

void AppendAccuracyColumns(wxGrid* grid, int kind) {
    const int first = grid->GetNumberCols();
    grid->AppendCols(6);
    if (const char* const* labels = AccuracyLabels(kind))
        for (int i = 0; i < 6; ++i)
            grid->SetColLabelValue(first + i, wxString::FromUTF8(labels[i]));
}

void FillRow(wxGrid* grid, int row, CXKvPoint& point, int kind) {
    int column = 0;
    grid->SetCellValue(row, column++, point.GetName());
    if (kind == kGeographic) {
        for (double angle : {point.GetX(), point.GetY()}) {
            wxString d, m, s;
            CXKvKoord::D2DMS(angle, d, m, s, 5);
            grid->SetCellValue(row, column++, d);
            grid->SetCellValue(row, column++, m);
            grid->SetCellValue(row, column++, s);
        }
        grid->SetCellValue(row, column++, Number(point.GetZ()));
    } else {
        for (double value : {point.GetX(), point.GetY(), point.GetZ()})
            grid->SetCellValue(row, column++, Number(value));
    }
    const int accuracy = FirstAccuracyColumn(kind);
    if (!point.IsStoch() || grid->GetNumberCols() < accuracy + 6) return;
    double values[9];
    point.get_vX(values);
    for (int i = 0; i < 6; ++i) grid->SetCellValue(row, accuracy + i, Number(values[3 + i]));
}

}  // namespace

int CInputOutput::FillGrid(wxGrid* grid, const wxArrayString& headers, int kind) {
    if (OpenInputFile() != 0) {
        wxMessageBox(VeskarText(420) + " " + m_inputName->GetFullName() + " " + VeskarText(421),
                     VeskarText(612), wxOK | wxICON_INFORMATION);
        m_inputBusy = false;
        return 1;
    }
    if (kind == kGeographic) grid->AppendCols(4);
    for (size_t i = 0; i < headers.size() && static_cast<int>(i) + 1 < grid->GetNumberCols(); ++i)
        grid->SetColLabelValue(static_cast<int>(i) + 1, headers[i]);

    const bool read = FillRows(grid, kind);
    m_inputBusy = false;
    m_inputFile.Close();
    if (!read) {
        wxMessageBox(VeskarText(419), VeskarText(612), wxOK | wxICON_INFORMATION);
        return 1;
    }
    if (m_twoDimensional && kind != kCartesian) grid->DeleteCols(static_cast<int>(headers.size()));
    grid->AutoSize();
    return 0;
}

bool CInputOutput::FillRows(wxGrid* grid, int kind) {
    wxFileInputStream input(m_inputFile);
    PointSource source(input, m_twoDimensional, kind != kCartesian);
    CXKvPoint point;
    int row = 0;
    for (;;) {
        const PointSource::Result r = source.Next(point);
        if (r == PointSource::kEnd) return true;
        if (r == PointSource::kBadLine) return false;
        if (row == 0) {
            if (point.IsStoch()) AppendAccuracyColumns(grid, kind);
        } else {
            grid->AppendRows(1);
        }
        FillRow(grid, row++, point, kind);
    }
}
