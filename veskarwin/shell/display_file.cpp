/*
 * Shows the protocol file of the day in a text field and empties it on request. The constructor
 * fixes the file name once, so a dialog left open past midnight stays with the same file.
 * CreateControls must run before LoadLogFile and ShowModal, because both use the text field that
 * it looks up.
 */
#include "display_file.h"

#include <wx/file.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

#include "panel_layouts.h"
#include "protocol_file.h"
#include "text_lines.h"

// The numbers 10080 and 10081, like 10079 below, have to agree with the ids that the layout gives
// its controls.
wxBEGIN_EVENT_TABLE(CVeskarDisplayFile, wxDialog) EVT_BUTTON(10080, CVeskarDisplayFile::OnClearLog)
    EVT_BUTTON(10081, CVeskarDisplayFile::OnClose) wxEND_EVENT_TABLE()

        CVeskarDisplayFile::CVeskarDisplayFile(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, "kverrorframe"),
      m_logName(TodaysProtocolFile()) {
    // wxPATH_MKDIR_FULL also creates missing parent directories.
    if (!m_logName.DirExists()) m_logName.Mkdir(0777, wxPATH_MKDIR_FULL);
}

void CVeskarDisplayFile::CreateControls() {
    CreateDisplayFileLayout(this, false, true);
    Fit();
    Layout();
    CentreOnParent(wxBOTH);
    m_text = static_cast<wxTextCtrl*>(FindWindow(10079));
    m_text->Clear();
}

bool CVeskarDisplayFile::LogFileExists() const {
    return m_logName.FileExists();
}

int CVeskarDisplayFile::LoadLogFile() {
    wxFile file;
    if (!file.Open(m_logName.GetFullPath(), wxFile::read)) return 1;
    // A multi-line text on GTK has no length limit to widen (and refuses one).
    std::string bytes(static_cast<size_t>(std::max<wxFileOffset>(file.Length(), 0)), '\0');
    // Read returns a negative value on an error; the resize then leaves no bytes, so the field is
    // emptied rather than filled with zeros.
    const ssize_t read = bytes.empty() ? 0 : file.Read(bytes.data(), bytes.size());
    bytes.resize(read > 0 ? static_cast<size_t>(read) : 0);
    wxString content;
    ForEachTextLine(bytes.data(), bytes.size(),
                    [&](const wxString& line) { content += line + "\n"; });
    m_text->SetValue(content);
    return 0;
}

int CVeskarDisplayFile::ShowModal() {
    // One position before the end lies on the last text line, as LoadLogFile ends each line with a
    // newline. An empty field would give -1, hence the lower bound of 0.
    m_text->ShowPosition(std::max<long>(m_text->GetLastPosition() - 1, 0));
    return wxDialog::ShowModal();
}

void CVeskarDisplayFile::OnClearLog(wxCommandEvent&) {
    if (!LogFileExists()) {
        wxMessageBox("Es existiert noch keine Log-Datei",
                     wxString::FromUTF8("Tarvo® / OSTAV VESKAR_NI"), wxOK | wxICON_INFORMATION,
                     this);
        return;
    }
    wxFile file;
    // The true argument allows overwriting, which cuts the existing file to zero length. If that
    // fails, the shown text stays.
    if (!file.Create(m_logName.GetFullPath(), true,
                     wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return;
    file.Close();
    m_text->Clear();
}

void CVeskarDisplayFile::OnClose(wxCommandEvent&) {
    EndModal(0);
}
