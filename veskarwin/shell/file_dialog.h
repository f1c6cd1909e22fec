// The program's file dialog: the toolkit's, with the path as the program set
// it when GTK's chooser has none to report yet (it applies a path set on the
// dialog only once its own main loop has run, which a dialog answered by a
// script never does).
#pragma once

#include <wx/filedlg.h>

class CFileDialog : public wxFileDialog {
  public:
    using wxFileDialog::wxFileDialog;

    wxString GetPath() const override {
        const wxString chosen = wxFileDialog::GetPath();
        return chosen.empty() ? m_path : chosen;
    }
};

// Opens the dialog; the chosen path, empty on Cancel.
inline wxString ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard,
                           long style) {
    CFileDialog dialog(parent, message, wxString(), wxString(), wildcard, style);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
