// The plot dialog of the Germany generator: each plot button writes a small
// batch file into the generation's work directory that calls the plotting
// tool on one of the generation's outputs, and runs it.
#pragma once

#include <wx/dialog.h>

class wxSizer;

enum {
    ID_PLOT_FIRST = 20049,
    ID_PLOT_LAST = 20062,
    ID_PLOT_CLOSE = 20063,
};

wxSizer* CreatePatchControlLayout(wxWindow* parent, bool fit, bool set);

class CKvPatchControl : public wxDialog {
  public:
    CKvPatchControl(wxWindow* parent, const wxString& title);

    void CreateControls();
    // The values record of the generation (twenty entries, owned by the
    // caller, which keeps it alive while the dialog may use it).
    void SetValues(const wxString* values) { m_values = values; }
    // Makes dir the program's working directory.
    void SetWorkDir(const wxString& dir);
    // Writes and runs one batch file in the working directory: the plotting
    // environment, preCommand, command.
    void RunCommands(const wxString& command, const wxString& preCommand);

  private:
    void OnPlot(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    const wxString* m_values = nullptr;

    wxDECLARE_EVENT_TABLE();
};
