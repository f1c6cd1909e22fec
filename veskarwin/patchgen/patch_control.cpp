#include "patch_control.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <string>

#include "batch_file.h"
#include "layout_parts.h"
#include "patch_values.h"
#include "platform/batch.h"
#include "platform/child_process.h"

namespace {
struct PlotButton {
    int id;
    const char* box;
    const char* label;
};

const PlotButton kButtons[] = {
    {20049, "Raster", "mit Zusatz-Info"},
    {20050, "Raster", "gefiltert"},
    {20051, "Raster", "ohne Zusatz-Info"},
    {20052, "Raster", "gefiltert mit ETRF-Input"},
    {20053, "Raster", "mit ETRF-Input"},
    {20054, "Differenzen vorher", "3D"},
    {20055, "Differenzen vorher", "horizontal"},
    {20056, "Differenzen vorher", "vertikal"},
    {20057, "Ergebnis in Stützpunkten", "horizontal"},
    {20058, "Ergebnis in Stützpunkten", "Restklaffen horizontal"},
    {20059, "Ergebnis in Stützpunkten", "vertikal"},
    {20060, "Ergebnis in Stützpunkten", "Restklaffen vertikal"},
    {20061, "Restklaffen-Beträge", "horizontal"},
    {20062, "Restklaffen-Beträge", "vertikal"},
};

// The plot commands of the buttons 20054 to 20062, each with "-d%s,%s" for
// the print width and length.
const char* const kSizedPlots[] = {
    "ravik db_aus_ls.xyz -mdb_aus_et.xyz,1 -r -cGermany.dat -s1100001 -d%s,%s -lor "
    "-tdifferences_with_german_VESKAR",
    "ravik db_aus_ls.xyz -mdb_aus_et.xyz,1 -r -cGermany.dat -s1100001 -h -d%s,%s -lor "
    "-tdifferences_with_german_VESKAR_hori",
    "ravik db_aus_ls.xyz -mdb_aus_et.xyz,1 -r -cGermany.dat -s1100001 +h -d%s,%s -lor "
    "-tdifferences_with_german_VESKAR_vert",
    "ravik db_aus_et.xyz -mdb_aus_ls_functrans.xyz,1 -cGermany.dat -s1100001 -lru -d%s,%s  "
    "-tErgebnis_in_Stuetzpunkten_FuncTrans_hori -h -r",
    "ravik db_aus_et.xyz -mdb_aus_ls_functrans_restklpr.xyz,1 -cGermany.dat -s1100001 -lru "
    "-d%s,%s  -tErgebnis_in_Stuetzpunkten_FuncTransRestKlPr_hori -h -r",
    "ravik db_aus_et.xyz -mdb_aus_ls_functrans.xyz,1 -cGermany.dat -s1100001 -lru -d%s,%s  "
    "-tErgebnis_in_Stuetzpunkten_FuncTrans_vert +h -r",
    "ravik db_aus_et.xyz -mdb_aus_ls_functrans_restklpr.xyz,1 -cGermany.dat -s1100001 -lru "
    "-d%s,%s  -tErgebnis_in_Stuetzpunkten_FuncTransRestKlPr_vert +h -r",
    "ravik db_aus_ls_functrans.xyz -mdb_aus_ls_functrans_restklpr.xyz,1 -cGermany.dat "
    "-s1100001 "
    "-lru -d%s,%s -tBetraege_RestKlPr_hori -h -r",
    "ravik db_aus_ls_functrans.xyz -mdb_aus_ls_functrans_restklpr.xyz,1 -cGermany.dat "
    "-s1100001 "
    "-lru -d%s,%s -tBetraege_RestKlPr_vert +h -r",
};

}  // namespace

wxSizer* CreatePatchControlLayout(wxWindow* parent, bool fit, bool set) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* all = new wxStaticBoxSizer(
        new wxStaticBox(parent, wxID_ANY, "Kontrolle der einzelnen Schritte (grafisch)"),
        wxHORIZONTAL);
    top->Add(all, 1, wxGROW | wxALL, 5);
    wxStaticBoxSizer* box = nullptr;
    wxString boxLabel;
    for (const PlotButton& button : kButtons) {
        if (!box || boxLabel != wxString::FromUTF8(button.box)) {
            boxLabel = wxString::FromUTF8(button.box);
            box = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, boxLabel), wxVERTICAL);
            all->Add(box, 0, wxGROW | wxALL, 5);
        }
        box->Add(new wxButton(parent, button.id, wxString::FromUTF8(button.label)), 0,
                 wxGROW | wxALL, 3);
    }
    top->Add(new wxButton(parent, ID_PLOT_CLOSE, wxString::FromUTF8("Schließen")), 0,
             wxALIGN_RIGHT | wxALL, 5);
    return FinishLayout(parent, top, fit, set);
}

CKvPatchControl::CKvPatchControl(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title) {}

void CKvPatchControl::CreateControls() {
    CreatePatchControlLayout(this, true, true);
}

void CKvPatchControl::SetWorkDir(const wxString& dir) {
    wxSetWorkingDirectory(dir);
}

void CKvPatchControl::RunCommands(const wxString& command, const wxString& preCommand) {
    const wxString reserved = platform::CreateTempFile(wxGetCwd(), "text");
    if (reserved.empty()) return;
    wxFileName batch(reserved);
    batch.SetExt("bat");
    const std::string text = BatchLines(
        {platform::batch_set("KV_OUT", "GL"), preCommand.utf8_string(), command.utf8_string()});
    if (WriteTextFile(batch.GetFullPath(), text))
        platform::RunSync(
            wxString::FromUTF8(platform::batch_run(batch.GetFullName().utf8_string())));
    wxRemoveFile(reserved);
    wxRemoveFile(batch.GetFullPath());
}

void CKvPatchControl::OnPlot(wxCommandEvent& event) {
    if (!m_values) return;
    const wxString& width = m_values[GV_PLOT_FRMT_WIDTH];
    const wxString& height = m_values[GV_PLOT_FRMT_HEIGHT];
    const std::string etrf = m_values[GV_BUNDESLAND].utf8_string();
    switch (const int id = event.GetId()) {
        case 20049:
            RunCommands("ravik points.xyz -cworld.dat -s1110001", "");
            break;
        case 20050:
            RunCommands("ravik points_filtert.xyz", "");
            break;
        case 20051:
            RunCommands("ravik points.xyz", "");
            break;
        case 20052:
        case 20053: {
            const char* points = id == 20052 ? "points_filtert.xyz" : "points.xyz";
            RunCommands("ravik trash -d29.0,21.0 -g6",
                        wxString::FromUTF8(platform::batch_concat({points, etrf}, "trash")));
            wxRemoveFile("trash");
            break;
        }
        default:
            RunCommands(wxString::Format(kSizedPlots[id - 20054], width, height), "");
            break;
    }
}

void CKvPatchControl::OnCloseButton(wxCommandEvent&) {
    Close();
}

void CKvPatchControl::OnClose(wxCloseEvent&) {
    if (IsModal()) EndModal(0);
    Hide();
}

// clang-format off
wxBEGIN_EVENT_TABLE(CKvPatchControl, wxDialog)
    EVT_COMMAND_RANGE(ID_PLOT_FIRST, ID_PLOT_LAST, wxEVT_BUTTON, CKvPatchControl::OnPlot)
    EVT_BUTTON(ID_PLOT_CLOSE, CKvPatchControl::OnCloseButton)
    EVT_CLOSE(CKvPatchControl::OnClose)
wxEND_EVENT_TABLE()
