// The modal dialog that shows today's protocol file and can empty it.
#pragma once

#include <wx/dialog.h>
#include <wx/filename.h>

class wxTextCtrl;

class CVeskarDisplayFile : public wxDialog {
  public:
    // Creates the protocol directory when it is missing.
    CVeskarDisplayFile(wxWindow* parent, const wxString& title);

    void CreateControls();
    bool LogFileExists() const;
    // 0 loaded, 1 the file cannot be opened.
    int LoadLogFile();
    // Shows the end of the protocol first.
    int ShowModal() override;

    const wxFileName& GetLogFileName() const { return m_logName; }
    wxTextCtrl* GetText() const { return m_text; }

  private:
    void OnClearLog(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    wxFileName m_logName;
    wxTextCtrl* m_text = nullptr;
    wxDECLARE_EVENT_TABLE();
};
