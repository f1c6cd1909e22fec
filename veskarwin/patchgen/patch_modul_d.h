// The Germany generator panel: prepares a transformation patch for a Land
// from two coordinate files of the same points, runs the three batch files
// of a new generation, and shows the results of a generation in its plot
// dialog.
#pragma once

#include <wx/panel.h>
#include <wx/process.h>

#include <array>
#include <memory>
#include <vector>

#include "generator_run.h"
#include "kvpatchd_make_shell.h"
#include "veskar/veskar_capi.h"

class CKvPatchControl;
class wxSizer;

enum {
    ID_NEW_PATCH = 20025,
    ID_VIEW_EXISTING = 20026,
    ID_GENERATION_LABEL = 20027,
    ID_GENERATION = 20028,
    ID_GENERATION_BROWSE = 20029,
    ID_LAND = 20031,
    ID_LS_FILE = 20033,
    ID_LS_BROWSE = 20034,
    ID_ETRF_FILE = 20036,
    ID_ETRF_BROWSE = 20037,
    ID_MESH_WIDTH = 20039,
    ID_PRINT_WIDTH = 20042,
    ID_PRINT_LENGTH = 20045,
    ID_SHOW_CONTROL = 20047,
    ID_GERMANY_START = 20048,
    ID_GERMANY_PROCESS = 20024,
};

wxSizer* CreatePatchModulDLayout(wxWindow* parent, bool fit, bool set);

using GermanyValues = std::array<wxString, kGermanyValueCount>;

class CKvPatchModulD : public wxPanel {
  public:
    enum class EtrfKind { Invalid, Geographic, Cartesian };

    CKvPatchModulD(wxWindow* parent, int id);
    ~CKvPatchModulD() override;

    void CreateControls();
    void FillStateList(void* handle);
    void EnableNewInputs(bool enable);

    // The chosen files (as the browse buttons set them); an ETRF file whose
    // extension is neither llh nor xyz is refused with a message.
    void SetLsFile(const wxString& path);
    void SetEtrfFile(const wxString& path);
    EtrfKind GetEtrfKind() const { return m_etrfKind; }

    // True when the start must stop (after a message).
    bool CollectInputs(GermanyValues& values);
    // The UTM extent of the ETRF points; false when the tools gave none.
    bool ComputeArea(double* startX, double* startY, long* countX, long* countY);
    // 0 go on, 1 stop silently, 2 stop after a message.
    int ReadArea(GermanyValues& values);
    // Reads the values of the generation in dir (the directory button's
    // work after the choice).
    void ViewGenerationDir(const wxString& dir);

    CKvPatchDMakeShell& Shell() { return m_shell; }
    CKvPatchControl* Control() { return m_control; }
    // The record the plot dialog was handed last (null before).
    const GermanyValues* ShownValues() const { return m_shownValues.get(); }

    void OnStart(wxCommandEvent& event);

  private:
    void OnNewPatch(wxCommandEvent& event);
    void OnViewExisting(wxCommandEvent& event);
    void OnBrowseLsFile(wxCommandEvent& event);
    void OnBrowseEtrfFile(wxCommandEvent& event);
    void OnShowControl(wxCommandEvent& event);
    void ViewGeneration(wxCommandEvent& event);
    void OnEndProcess(wxProcessEvent& event);
    void Generate();
    bool RunStep(const wxString& message, const wxString& command);
    void ShowValues(std::shared_ptr<GermanyValues> values);
    void SetMode(bool newPatch);
    wxString Text(int id) const;
    wxString ChooseCoordinateFile(const wxString& wildcard);

    wxString m_lsFile;
    wxString m_etrfFile;
    EtrfKind m_etrfKind = EtrfKind::Invalid;
    wxString m_convertedFile;  // the cartesian form of a geographic input
    long m_spacingX = 0;
    long m_spacingY = 0;
    CKvPatchControl* m_control;
    CKvPatchDMakeShell m_shell;
    std::shared_ptr<GermanyValues> m_values;
    std::shared_ptr<GermanyValues> m_shownValues;
    std::vector<SStateInfo> m_states;
    CGeneratorRun m_run;

    wxDECLARE_EVENT_TABLE();
};
