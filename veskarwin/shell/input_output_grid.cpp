// The file view: a coordinate file into a grid, without transforming it.
#include <wx/grid.h>
#include <wx/msgdlg.h>

#include <memory>

#include "file_content_table.h"
#include "input_output.h"
#include "text_table.h"

// Returns 0 once the file is shown and 1 after a failed open or read. A failed read still hands
// its table to the grid, but leaves the columns unfitted.
int CInputOutput::FillGrid(wxGrid* grid, const wxArrayString& headers, int kind) {
    if (OpenInputFile() != 0) {
        wxMessageBox(VeskarText(420) + " " + m_inputName->GetFullName() + " " + VeskarText(421),
                     VeskarText(612), wxOK | wxICON_INFORMATION);
        m_inputBusy = false;
        return 1;
    }
    // The label of column 0 comes from the grid's present table, so it is read before SetTable
    // replaces that table.
    auto table = std::make_unique<CFileContentTable>(grid->GetColLabelValue(0), headers, kind,
                                                     m_twoDimensional);
    const bool read = table->Load(m_inputFile);
    m_inputBusy = false;
    m_inputFile.Close();
    // Kept because release() empties table; the grid owns the object from SetTable on (the true
    // argument), and FitColumns still needs it.
    CFileContentTable* shown = table.get();
    grid->SetTable(table.release(), true, grid->GetSelectionMode());
    if (!read) {
        wxMessageBox(VeskarText(419), VeskarText(612), wxOK | wxICON_INFORMATION);
        return 1;
    }
    shown->FitColumns(*grid);
    return 0;
}
