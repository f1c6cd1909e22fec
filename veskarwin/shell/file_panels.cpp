/*
 * Handles the paths of the file mode and the window that displays a file. The base panel keeps the
 * path field, the wildcard and the browse dialog, while the input and output panels supply the
 * layout, the control ids and the dialog style. CreateControls has to run before the path methods,
 * because the text control is looked up there. The frame builds a new grid for each file shown and
 * lives on, hidden, after being closed.
 */
#include "file_panels.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "file_dialog.h"
#include "input_output.h"
#include "result_controls.h"
#include "text_table.h"

CKvFilePanel::CKvFilePanel(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                           long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {}

// Cannot be part of the base constructor, because BuildLayout and the id methods are virtual and
// belong to the derived panels. The layout creates the controls, so the lookups by id have to
// follow it.
int CKvFilePanel::CreateControls() {
    BuildLayout(true, true);
    m_path = static_cast<wxTextCtrl*>(FindWindow(PathId()));
    m_browse = static_cast<wxButton*>(FindWindow(BrowseId()));
    return 0;
}

void CKvFilePanel::ClearPath() {
    m_path->Clear();
}

void CKvFilePanel::GetPath(wxString& path) const {
    path = m_path->GetValue();
}

void CKvFilePanel::SetPath(const wxString& path) {
    m_path->SetValue(path);
}

void CKvFilePanel::SetWildcard(const wxString& wildcard) {
    m_wildcard = wildcard + "|" + VeskarText(422);
}

void CKvFilePanel::Browse(long style) {
    const wxString path = ChooseFile(this, VeskarText(403), m_wildcard, style | wxFD_CHANGE_DIR);
    if (path.empty()) return;
    SetPath(path);
    wxSetWorkingDirectory(wxFileName(path).GetPath());
}

// The id in each event table must equal what that panel's BrowseId returns, or the button looked
// up is not the one handled.
wxBEGIN_EVENT_TABLE(CKvFileInputModul, CKvFilePanel) EVT_BUTTON(10043, CKvFileInputModul::OnBrowse)
    wxEND_EVENT_TABLE()

        CKvFileInputModul::CKvFileInputModul(wxWindow* parent, int id, const wxPoint& position,
                                             const wxSize& size, long style, const wxString& name)
    : CKvFilePanel(parent, id, position, size, style, name) {}

wxSizer* CKvFileInputModul::BuildLayout(bool fit, bool set) {
    return CreateFileInputLayout(this, fit, set);
}

void CKvFileInputModul::OnBrowse(wxCommandEvent&) {
    Browse(wxFD_OPEN);
}

wxBEGIN_EVENT_TABLE(CKvFileOutputModul, CKvFilePanel)
    EVT_BUTTON(10046, CKvFileOutputModul::OnBrowse) wxEND_EVENT_TABLE()

        CKvFileOutputModul::CKvFileOutputModul(wxWindow* parent, int id, const wxPoint& position,
                                               const wxSize& size, long style, const wxString& name)
    : CKvFilePanel(parent, id, position, size, style, name) {}

wxSizer* CKvFileOutputModul::BuildLayout(bool fit, bool set) {
    return CreateFileOutputLayout(this, fit, set);
}

void CKvFileOutputModul::OnBrowse(wxCommandEvent&) {
    // The overwrite question has to be asked here, since the file run creates its output with
    // overwriting allowed.
    Browse(wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

wxBEGIN_EVENT_TABLE(CFileContentFrame, wxFrame) EVT_CLOSE(CFileContentFrame::OnClose)
    wxEND_EVENT_TABLE()

        CFileContentFrame::CFileContentFrame(wxWindow* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
              "kverrorframe") {
    // The program icon, as the program window that holds the panel shows it.
    if (auto* top = wxDynamicCast(wxGetTopLevelParent(parent), wxTopLevelWindow))
        SetIcons(top->GetIcons());
    CreateVerticalSizer(this, false, true);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
}

int CFileContentFrame::ShowFile(wxString path, wxArrayString titles, int kind,
                                bool twoDimensional) {
    if (!path.empty()) SetTitle(path);
    // A fresh grid per file leaves no labels, sizes or cells of the previous one behind.
    if (m_grid) {
        GetSizer()->Detach(m_grid);
        m_grid->Destroy();
        m_grid = nullptr;
    }
    m_grid = new CVeskarGrid(this);
    GetSizer()->Add(m_grid, 1, wxALL | wxEXPAND, 0);
    m_grid->CreateGrid(1, 4, wxGrid::wxGridSelectCells);
    m_grid->SetGridLineColour(*wxBLACK);
    m_grid->EnableEditing(false);
    m_grid->SetColLabelValue(0, "PktNr.");
    CInputOutput reader(path, twoDimensional);
    const int result = reader.FillGrid(m_grid, titles, kind);
    Layout();
    m_grid->Show();
    // Set even when reading failed; only the returned result tells the two apart.
    m_hasGrid = true;
    return result;
}

// The event is not skipped, so the default handler, which would destroy the frame, does not run
// and the grid keeps its contents.
void CFileContentFrame::OnClose(wxCloseEvent&) {
    Hide();
}
