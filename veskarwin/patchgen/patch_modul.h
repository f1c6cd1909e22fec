// The Japan generator panel: checks the inputs of a JGD2000 patch, has the
// batch-file maker write the run's files and runs "doall.bat" under a
// progress dialog. The maker's tools write the patch file.
#pragma once

#include <wx/panel.h>
#include <wx/process.h>

#include "generator_run.h"

class wxSizer;
class wxTextCtrl;

// Window ids of the panel and of its run's end notice.
enum {
    ID_JGD_FILE = 20002,
    ID_JGD_BROWSE = 20003,
    ID_WEEK_FILE = 20005,
    ID_WEEK_BROWSE = 20006,
    ID_WEEK_MONTH = 20008,
    ID_WEEK_DAY = 20010,
    ID_WEEK_YEAR = 20011,
    ID_OUTPUT_PATH = 20014,
    ID_OUTPUT_BROWSE = 20015,
    ID_TODAY = 20017,
    ID_COMMENT = 20019,
    ID_PATCH_ID = 20021,
    ID_JAPAN_START = 20022,
    ID_JAPAN_PROCESS = 20023,
};

// Builds the panel's controls and sets its sizer.
wxSizer* CreatePatchModulLayout(wxWindow* parent, bool fit, bool set);

class CKvPatchModul : public wxPanel {
  public:
    CKvPatchModul(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                  const wxString& name = "panel");

    void CreateControls();
    void SetPaths(const wxString& jgdFile, const wxString& outputPath);
    wxString GetJgdFile() const;
    wxString GetOutputPath() const;

    // True when the start must stop (after a message, or No to the
    // overwrite question).
    bool CheckInputs();
    wxString GetPatchFile() const { return m_patchFile; }
    unsigned long GetPatchId() const { return m_patchId; }

    void OnStart(wxCommandEvent& event);

  private:
    void OnBrowseJgdFile(wxCommandEvent& event);
    void OnBrowseWeekFile(wxCommandEvent& event);
    void OnBrowseOutputPath(wxCommandEvent& event);
    // An open-file dialog whose choice goes into the field.
    void BrowseFile(int fieldId, int wildcardText);
    void OnEndProcess(wxProcessEvent& event);
    bool Refuse(int textId);
    wxString Text(int id) const;

    wxString m_jgdStem;
    wxString m_weekStem;
    wxString m_outputPath;
    wxString m_comment;
    wxString m_today;
    unsigned long m_patchId = 0;
    wxString m_patchFile;
    CGeneratorRun m_run;

    wxDECLARE_EVENT_TABLE();
};

// The input file's directory, a separator and its name without extension.
wxString FileStem(const wxString& path);
// Whether the three texts are a calendar date (digits only).
bool IsCalendarDate(const wxString& month, const wxString& day, const wxString& year);
// The patch ID of the text in C notation; false unless it is 0 to 63.
bool ParsePatchId(const wxString& text, unsigned long& id);
// "Patch_07.bin" for 7, "Patch_10.bin" for 10.
wxString PatchFileName(unsigned long id);
