#include "patch_modul_d.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "batch_file.h"
#include "generator_dirs.h"
#include "patch_control.h"
#include "patch_values.h"
#include "platform/batch.h"
#include "platform/child_process.h"
#include "service_port.h"

namespace {
GeneratorRunTexts GermanyRunTexts() {
    return {"Erzeugung des Patches nicht gestartet",
            "Moechten Sie die Erzeugung des Patches\nwirklich abbrechen?",
            "VESKAR-Info",
            "Erzeugung kann nicht abgebrochen werden",
            "VESKAR-Error",
            [](long pid) { return wxString::Format("Prozess '%ld' abgebrochen", pid); }};
}

bool Refuse(const wxString& text) {
    wxMessageBox(text, "VESKAR", wxOK, nullptr);
    return true;
}

// A whole decimal number, optionally signed.
bool ParseWhole(const wxString& text, long& value) {
    wxString digits = text;
    if (digits.StartsWith("-") || digits.StartsWith("+")) digits = digits.Mid(1);
    if (digits.empty() || !digits.IsNumber()) return false;
    return text.ToLong(&value, 10);
}

// Runs a batch file by its full path and waits for it.
void RunBatch(const wxString& path) {
    platform::RunSync(wxString::FromUTF8(platform::batch_run(path.utf8_string())));
}

}  // namespace

CKvPatchModulD::CKvPatchModulD(wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_control(new CKvPatchControl(this, "Kontrolle der Ergebnisse")),
      m_run(this, ID_GERMANY_PROCESS, GermanyRunTexts()) {
    m_control->CreateControls();
}

CKvPatchModulD::~CKvPatchModulD() = default;

wxString CKvPatchModulD::Text(int id) const {
    return wxStaticCast(FindWindow(id), wxTextCtrl)->GetValue();
}

void CKvPatchModulD::CreateControls() {
    CreatePatchModulDLayout(this, true, true);
    FindWindow(ID_SHOW_CONTROL)->Disable();
    wxStaticCast(FindWindow(ID_NEW_PATCH), wxRadioButton)->SetValue(true);
    for (int id : {ID_GENERATION_LABEL, ID_GENERATION, ID_GENERATION_BROWSE})
        FindWindow(id)->Disable();
    EnableNewInputs(true);
}

void CKvPatchModulD::FillStateList(void* handle) {
    wxChoice* list = wxStaticCast(FindWindow(ID_LAND), wxChoice);
    list->Clear();
    m_states.clear();
    if (!handle) return;
    unsigned count = 0;
    if (GetServicePort().getNPossibleStates(handle, &count) != 0 || count == 0) return;
    m_states.resize(count);
    if (GetServicePort().getPossibleStates(handle, m_states.data()) != 0) {
        m_states.clear();
        return;
    }
    for (SStateInfo& state : m_states) list->Append(wxString(state.name, wxConvLibc), &state);
    list->SetSelection(0);
}

void CKvPatchModulD::EnableNewInputs(bool enable) {
    for (int id = 20030; id <= 20046; ++id) FindWindow(id)->Enable(enable);
    FindWindow(ID_GERMANY_START)->Enable(enable);
}

void CKvPatchModulD::SetMode(bool newPatch) {
    wxStaticCast(FindWindow(ID_NEW_PATCH), wxRadioButton)->SetValue(newPatch);
    wxStaticCast(FindWindow(ID_VIEW_EXISTING), wxRadioButton)->SetValue(!newPatch);
    for (int id : {ID_GENERATION_LABEL, ID_GENERATION, ID_GENERATION_BROWSE})
        FindWindow(id)->Enable(!newPatch);
    EnableNewInputs(newPatch);
    FindWindow(ID_SHOW_CONTROL)->Disable();
}

void CKvPatchModulD::OnNewPatch(wxCommandEvent& event) {
    SetMode(event.IsChecked());
    wxStaticCast(FindWindow(ID_GENERATION), wxTextCtrl)->Clear();
}

void CKvPatchModulD::OnViewExisting(wxCommandEvent& event) {
    SetMode(!event.IsChecked());
}

wxString CKvPatchModulD::ChooseCoordinateFile(const wxString& wildcard) {
    wxFileDialog dialog(this, "Koordinaten-Datei auswaehlen", "", "",
                        TrimWildcardPatterns(wildcard), wxFD_OPEN | wxFD_CHANGE_DIR);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void CKvPatchModulD::OnBrowseLsFile(wxCommandEvent&) {
    const wxString path =
        ChooseCoordinateFile("Landessystem *.gk | *.gk | Landessystem *.gkh | *.gkh");
    if (!path.empty()) SetLsFile(path);
}

void CKvPatchModulD::OnBrowseEtrfFile(wxCommandEvent&) {
    const wxString path = ChooseCoordinateFile("ETRF *.xyz | *.xyz|ETRF *.llh | *.llh");
    if (!path.empty()) SetEtrfFile(path);
}

void CKvPatchModulD::SetLsFile(const wxString& path) {
    wxStaticCast(FindWindow(ID_LS_FILE), wxTextCtrl)->SetValue(path);
    m_lsFile = path;
}

void CKvPatchModulD::SetEtrfFile(const wxString& path) {
    wxTextCtrl* field = wxStaticCast(FindWindow(ID_ETRF_FILE), wxTextCtrl);
    field->SetValue(path);
    const wxString extension = path.AfterLast('.').Lower();
    m_etrfFile = path;
    if (path.Contains(".") && extension == "llh") {
        m_etrfKind = EtrfKind::Geographic;
    } else if (path.Contains(".") && extension == "xyz") {
        m_etrfKind = EtrfKind::Cartesian;
    } else {
        m_etrfKind = EtrfKind::Invalid;
        m_etrfFile.clear();
        Refuse("Bitte waehlen Sie eine Datei mit der Endung *.llh oder *.xyz");
        field->Clear();
    }
}

bool CKvPatchModulD::CollectInputs(GermanyValues& values) {
    long mesh = 0;
    // A mesh width of 0 or below cannot serve as a spacing.
    if (!ParseWhole(Text(ID_MESH_WIDTH), mesh) || mesh <= 0)
        return Refuse("Bitte geben Sie einen ganzzahligen Wert fuer die Maschenweite ein!");
    m_spacingX = m_spacingY = mesh;
    if (m_etrfFile.empty()) return Refuse("Waehlen Sie eine Datei im ETRF-System.");
    double startX = 0, startY = 0;
    long countX = 0, countY = 0;
    if (!ComputeArea(&startX, &startY, &countX, &countY))
        return Refuse("Die Umrechnung der ETRF-Punkte ergab keine Punkte.");
    if (m_lsFile.empty()) return Refuse("Waehlen Sie eine Datei im Landessystem.");
    values.fill(wxString());
    values[GV_LS_FILE] = m_lsFile;
    values[GV_ETRF_FILE] = m_etrfKind == EtrfKind::Geographic ? m_convertedFile : m_etrfFile;
    const wxString land = wxStaticCast(FindWindow(ID_LAND), wxChoice)->GetStringSelection();
    for (const SStateInfo& state : m_states) {
        if (wxString(state.name, wxConvLibc) == land) {
            values[GV_BUNDESLAND] = wxString(state.code, wxConvLibc);
            break;
        }
    }
    values[GV_START_X] = wxString::Format("%.4f", startX);
    values[GV_START_Y] = wxString::Format("%.4f", startY);
    values[GV_COUNT_X] = wxString::Format("%ld", countX);
    values[GV_COUNT_Y] = wxString::Format("%ld", countY);
    values[GV_SCALE_X] = values[GV_SCALE_Y] = Text(ID_MESH_WIDTH);
    values[GV_PROJRSUFF] = "utm";
    values[GV_PROJRTO] = "boms";
    values[GV_PROJRFROM] = "bomt";
    const wxString width = Text(ID_PRINT_WIDTH), length = Text(ID_PRINT_LENGTH);
    if (width.empty() || length.empty()) return Refuse("Geben Sie Laenge und Breite an!");
    values[GV_PLOT_FRMT_WIDTH] = width;
    values[GV_PLOT_FRMT_WIDTH].Replace(",", ".");
    values[GV_PLOT_FRMT_HEIGHT] = length;
    values[GV_PLOT_FRMT_HEIGHT].Replace(",", ".");
    return false;
}

bool CKvPatchModulD::ComputeArea(double* startX, double* startY, long* countX, long* countY) {
    const wxFileName etrf(m_etrfFile);
    const wxString dir = etrf.GetPath(), prefix = etrf.GetName();
    const wxString utmFile = platform::CreateTempFile(dir, prefix);
    const wxString fileB = platform::CreateTempFile(dir, prefix);
    const wxString fileC = platform::CreateTempFile(dir, prefix);
    if (utmFile.empty() || fileB.empty() || fileC.empty()) {
        for (const wxString& file : {utmFile, fileB, fileC})
            if (!file.empty()) wxRemoveFile(file);
        return false;
    }
    wxFileName batch(fileB);
    batch.SetExt("bat");
    const wxString batchPath = batch.GetFullPath();
    wxString source = m_etrfFile;
    if (m_etrfKind == EtrfKind::Geographic) {
        wxFileName converted(fileC);
        converted.SetExt("xyz");
        m_convertedFile = converted.GetFullPath();
        WriteTextFile(batchPath, "bomq GRS80 < " + platform::shell_quote(m_etrfFile.utf8_string()) +
                                     " > " + platform::shell_quote(m_convertedFile.utf8_string()));
        RunBatch(batchPath);
        source = m_convertedFile;
    }
    // C only names the converted file; it is reserved for a cartesian input
    // too and must not stay beside the user's files.
    wxRemoveFile(fileC);
    WriteTextFile(batchPath, platform::batch_filter_comments(source.utf8_string()) +
                                 " | bomr BESSEL | boms BESSEL > " +
                                 platform::shell_quote(utmFile.utf8_string()));
    RunBatch(batchPath);
    wxRemoveFile(fileB);
    wxRemoveFile(batchPath);
    UtmExtent extent;
    const bool any = ReadUtmExtent(utmFile, m_spacingX, m_spacingY, extent);
    wxRemoveFile(utmFile);
    *startX = extent.startX;
    *startY = extent.startY;
    *countX = extent.countX;
    *countY = extent.countY;
    return any;
}

int CKvPatchModulD::ReadArea(GermanyValues& values) {
    return ReadAreaFiles(InDir(m_shell.GetWorkDir(), "ravik_area.out"),
                         InDir(m_shell.GetTemplateDir(), "mkheader.temp.bat"), values.data());
}

void CKvPatchModulD::ShowValues(std::shared_ptr<GermanyValues> values) {
    // The dialog refers to the record; it stays alive until the next one.
    m_shownValues = std::move(values);
    m_control->SetValues(m_shownValues->data());
}

void CKvPatchModulD::OnStart(wxCommandEvent&) {
    Generate();
    ShowStatus(this, "");
}

bool CKvPatchModulD::RunStep(const wxString& message, const wxString& command) {
    wxProgressDialog dialog("Erzeugung des Patches", message, 100, this, kGeneratorProgressStyle);
    ShowStatus(this, "");
    return m_run.Run(command, dialog);
}

void CKvPatchModulD::Generate() {
    m_values = std::make_shared<GermanyValues>();
    GermanyValues& values = *m_values;
    if (CollectInputs(values)) return;
    if (m_shell.MakeRaster(values.data()) != 0) return;
    wxSetWorkingDirectory(m_shell.GetWorkDir());
    m_control->SetWorkDir(m_shell.GetWorkDir());
    bool cancelled = RunStep("Vorbereitung...", "mkraster.bat > patch_gen.log 2>&1");
    if (!cancelled) {
        m_shell.SetKeys();
        const int area = ReadArea(values);
        ShowValues(m_values);
        if (area == 0) {
            const int model = m_shell.MakeModel(values.data());
            const int header = m_shell.MakeHeader(values.data());
            if (model == 0 && header == 0) {
                cancelled = RunStep("Generierung...", "mkmodel.bat >> patch_gen.log 2<&1");
                if (!cancelled) {
                    cancelled = RunStep("Fertigstellung...", "mkheader.bat >> patch_gen.log 2<&1");
                    FindWindow(ID_SHOW_CONTROL)->Enable();
                    FindWindow(ID_SHOW_CONTROL)->SetFocus();
                    // Only a complete generation has no more use for it.
                    if (!cancelled && m_etrfKind == EtrfKind::Geographic)
                        wxRemoveFile(m_convertedFile);
                }
            }
        }
    }
    m_run.Detach();
}

void CKvPatchModulD::OnEndProcess(wxProcessEvent& event) {
    m_run.OnEnd();
    if (event.GetExitCode() == 0) {
        ShowStatus(this, wxString::Format("Prozess '%d' erfolgreich beendet", event.GetPid()));
    } else {
        ShowStatus(this, wxString::Format("Prozess '%d' abgebrochen mit Exit-Code %d",
                                          event.GetPid(), event.GetExitCode()));
        wxLogMessage("Es sind Probleme aufgetreten, bitte schauen Sie in die Log-Datei");
    }
}

void CKvPatchModulD::OnShowControl(wxCommandEvent&) {
    m_control->ShowModal();
}

void CKvPatchModulD::ViewGeneration(wxCommandEvent&) {
    wxDirDialog dialog(this, "Patch waehlen", GermanyWorkParent());
    if (dialog.ShowModal() != wxID_OK) return;
    ViewGenerationDir(dialog.GetPath());
}

void CKvPatchModulD::ViewGenerationDir(const wxString& dir) {
    wxStaticCast(FindWindow(ID_GENERATION), wxTextCtrl)->SetValue(dir);
    m_control->SetWorkDir(dir);
    wxArrayString lines;
    if (!ReadTemplateLines(InDir(dir, "mkmodel.bat"), lines)) {
        Refuse(
            "Die Datei 'mkmodel.bat' kann im angegebenen Pfad nicht gefunden werden!\nAnzeigen der "
            "Ergebnisse nicht moeglich!");
        FindWindow(ID_SHOW_CONTROL)->Disable();
        return;
    }
    double phiFr = 0, phiTo = 0, lamFr = 0, lamTo = 0, width = 0, height = 0;
    const wxString etrfPrefix = "set FILE_ETRF89=";
    wxString etrf;
    for (const wxString& line : lines) {
        ReadSetLine(line, "set PLOT_PHI_FR=", phiFr);
        ReadSetLine(line, "set PLOT_PHI_TO=", phiTo);
        ReadSetLine(line, "set PLOT_LAM_FR=", lamFr);
        ReadSetLine(line, "set PLOT_LAM_TO=", lamTo);
        ReadSetLine(line, "set PLOT_FRMT_WIDTH=", width);
        ReadSetLine(line, "set PLOT_FRMT_HEIGHT=", height);
        // The maker wrote the name as one word of the batch dialect.
        if (line.StartsWith(etrfPrefix))
            etrf = wxString::FromUTF8(
                platform::shell_unquote(line.Mid(etrfPrefix.length()).utf8_string()));
    }
    if (phiFr == 0 || phiTo == 0 || lamFr == 0 || lamTo == 0 || width == 0 || height == 0 ||
        etrf.empty())
        return;
    auto values = std::make_shared<GermanyValues>();
    (*values)[GV_BUNDESLAND] = etrf;
    (*values)[GV_PLOT_PHI_FR] = wxString::Format("%.4f", phiFr);
    (*values)[GV_PLOT_LAM_FR] = wxString::Format("%.4f", lamFr);
    (*values)[GV_PLOT_PHI_TO] = wxString::Format("%.4f", phiTo);
    (*values)[GV_PLOT_LAM_TO] = wxString::Format("%.4f", lamTo);
    (*values)[GV_PLOT_FRMT_WIDTH] = wxString::Format("%.4f", width);
    (*values)[GV_PLOT_FRMT_HEIGHT] = wxString::Format("%.4f", height);
    ShowValues(values);
    FindWindow(ID_SHOW_CONTROL)->Enable();
}

// clang-format off
wxBEGIN_EVENT_TABLE(CKvPatchModulD, wxPanel)
    EVT_RADIOBUTTON(ID_NEW_PATCH, CKvPatchModulD::OnNewPatch)
    EVT_RADIOBUTTON(ID_VIEW_EXISTING, CKvPatchModulD::OnViewExisting)
    EVT_BUTTON(ID_LS_BROWSE, CKvPatchModulD::OnBrowseLsFile)
    EVT_BUTTON(ID_ETRF_BROWSE, CKvPatchModulD::OnBrowseEtrfFile)
    EVT_BUTTON(ID_GERMANY_START, CKvPatchModulD::OnStart)
    EVT_BUTTON(ID_SHOW_CONTROL, CKvPatchModulD::OnShowControl)
    EVT_BUTTON(ID_GENERATION_BROWSE, CKvPatchModulD::ViewGeneration)
    EVT_END_PROCESS(ID_GERMANY_PROCESS, CKvPatchModulD::OnEndProcess)
wxEND_EVENT_TABLE()
