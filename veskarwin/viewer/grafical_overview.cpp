/*
 * Shows a Land's map picture, reference points and transformed points in a viewer frame set up
 * from a configuration file. CreateGraficWindow has to come first, then AddGraficInfo for the
 * Länder and ScanConfigFiles for the directory, before ReadConfigFile can find its entry and file.
 * The entries carry picture and projection type from one read to the next.
 */
#include "grafical_overview.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>

#include "overview_config.h"
#include "scroll_window.h"
#include "text_table.h"
#include "trafokern/env_path.h"
#include "trafokern/kv_exception.h"
#include "viewer_layouts.h"

namespace {

void Message(const wxString& text) {
    wxMessageBox(text, "VESKAR", wxOK | wxCENTRE);
}

}  // namespace

CVeskarView::CVeskarView(wxWindow* parent, wxString title, int unused)
    : CPelmorFrame(parent, title, unused) {}

CVeskarView::~CVeskarView() = default;

void CVeskarView::SetGeoreference(int count, const double* values, int projection) {
    GetCanvas()->SetGeoreference(count, values, projection);
}

CGraficalOverview::CGraficalOverview() = default;

CGraficalOverview::~CGraficalOverview() {
    // The frame has no parent that would delete it. Destroy lets wxWidgets delete it once its
    // pending events are done.
    if (m_window) m_window->Destroy();
}

bool CGraficalOverview::CreateGraficWindow() {
    m_window = new CVeskarView(nullptr, wxString::FromUTF8("Tarvo® PELMOR"), 0);
    m_window->SetMenuBar(CreateViewerMenuBar());
    m_window->CreateStatusBar(1);
    m_window->CreateToolBar();
    m_window->InitView();
    m_window->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_window->SetStandalone(false);
    m_entries.clear();
    return true;
}

void CGraficalOverview::AddGraficInfo(wxString name, int id) {
    // Each entry is a heap object of its own, so pointers to it and to its picture stay valid
    // while the vector grows.
    m_entries.push_back(std::make_unique<SGraficInfo>(SGraficInfo{name.Upper(), wxBitmap(), id}));
}

void CGraficalOverview::ScanConfigFiles() {
    wxString root;
    if (GetEnvPath("TARVO_USER_DIR", &root) && !root.empty()) {
        // AssignDir replaces the former path, so repeated scans do not pile up directories.
        m_configDirectory.AssignDir(root);
        m_configDirectory.AppendDir("conf");
    } else if (GetEnvPath("TARVO_ROOT_DIR", &root) && !root.empty()) {
        m_configDirectory.AssignDir(root);
    } else {
        wxMessageBox(VeskarText(523), VeskarText(524), wxOK);
        return;
    }
    m_configDirectory.AppendDir("veskar");
    m_configDirectory.AppendDir("pelmor");
}

SGraficInfo* CGraficalOverview::FindEntry(const wxString& name) {
    for (auto& entry : m_entries)
        if (entry->name == name) return entry.get();
    return nullptr;
}

void CGraficalOverview::ReadConfigFile(wxString name) {
    wxFileName file(m_configDirectory.GetPath(), name.Upper() + ".cfg");
    // Entry and file are checked before ClearPoints, so an unknown name or a missing file leaves
    // the window as it was.
    SGraficInfo* entry = FindEntry(name);
    if (!entry) {
        Message("ReadConfigFile(...) No GraficInfo found");
        return;
    }
    if (!file.FileExists()) {
        Message(wxString::Format("Config-Datei '%s' nicht gefunden!", file.GetFullPath()));
        return;
    }
    m_window->ClearPoints();
    SOverviewConfig config;
    if (!ReadOverviewConfig(file.GetFullPath(), &config)) {
        Message("ReadConfigFile(...) Could not open config file");
        return;
    }
    // Version 1.4 loses the projection type, 1.5 keeps it. This has to precede the SetGeoreference
    // calls, which pass the id on.
    if (config.version < 1.5) entry->id = -1;
    // Without a block the canvas keeps to its built-in georeference.
    if (config.georeference.HasValues())
        m_window->SetGeoreference(10, config.georeference.Values().data(), entry->id);
    else
        m_window->SetGeoreference(0, nullptr, entry->id);

    // Without a "GF = " line the name is empty and the path is the directory itself, which is no
    // file, so the message below shows the directory.
    const wxFileName picture(m_configDirectory.GetPath(), config.picture);
    if (picture.FileExists()) {
        // The test is on the entry, not on the file name: a later configuration that names another
        // existing picture still shows the first one.
        if (!entry->picture.IsOk()) {
            wxLogNull quiet;  // a picture that does not load stays empty
            const wxBitmapType type = ViewerPictureType(picture.GetFullPath());
            if (type != wxBITMAP_TYPE_INVALID) entry->picture.LoadFile(picture.GetFullPath(), type);
        }
        if (entry->picture.IsOk()) m_window->SetBackgroundBitmap(&entry->picture);
    } else {
        Message(wxString::Format("Bild-Datei '%s' nicht gefunden!", picture.GetFullPath()));
    }

    const wxString coordinates =
        wxFileName(m_configDirectory.GetPath(), config.coordinates).GetFullPath();
    // True also for a format error, which the frame has reported itself.
    if (m_window->ReadCoordinateFile(coordinates, 1) && !wxFile::Exists(coordinates))
        Message(wxString::Format("Referenz-Koordianten-Datei '%s' nicht gefunden!", coordinates));
}

void CGraficalOverview::AddPoint(wxString line) {
    const wxArrayString tokens = SplitViewerTokens(line);
    if (tokens.size() != 4) return;
    m_window->AddPoint(new CXKvPoint(tokens[0], LeadingNumber(tokens[1]), LeadingNumber(tokens[2]),
                                     LeadingNumber(tokens[3]), 0.001, 0.001, 0.001, 0, 0, 0));
}

void CGraficalOverview::AddPoints(wxArrayString lines) {
    for (const wxString& line : lines) AddPoint(line);
    m_window->ResetPointCursor(true);
}

void CGraficalOverview::ReadPointFile(wxString path) {
    wxFile file;
    if (wxFile::Exists(path) && file.Open(path, wxFile::read)) {
        wxFileInputStream raw(file);
        wxBufferedInputStream stream(raw);
        try {
            for (;;) {
                auto point = std::make_unique<CXKvPoint>();
                // With status 0 the window takes the point over, and status 2 ends the loop. On
                // any other status the unique_ptr deletes the unused point and reading goes on.
                const int status = point->ReadPoint(stream, false, true, nullptr);
                if (status == 0) m_window->AddPoint(point.release());
                if (status == 2) break;
            }
        } catch (CXKvException* e) {
            // The exception is thrown as a pointer, so the handler has to delete it. Points
            // already added stay, and the return skips the cursor reset.
            delete e;
            wxMessageBox(VeskarText(419), VeskarText(612), wxOK | wxICON_INFORMATION);
            return;
        }
    }
    m_window->ResetPointCursor(true);
}

void CGraficalOverview::ClearPoints() {
    if (!m_window) return;
    // The canvas is cleared first so that it has no entries left for points the list is about to
    // drop.
    m_window->GetCanvas()->ClearTransformedPoints();
    m_window->GetTransformedList().Clear();
}

void CGraficalOverview::ShowWindow() {
    m_window->Show();
}

bool CGraficalOverview::CloseWindow() {
    // Passing false allows the frame to veto the close; the result tells whether it went through.
    return m_window->Close(false);
}

bool CGraficalOverview::IsWindowShown() {
    return m_window->IsShown();
}
