/*
 * Connects menus, tools and files to one canvas and keeps two point lists in step with it.
 * InitView must run before the handlers and loaders, because it creates the canvas and loads the
 * settings they use. Coordinate files pass through ReadPoints and DropDuplicateNames before the
 * canvas gets the list, while a single point goes to the canvas first and enters the list only if
 * accepted. Layer toggles change the canvas and the settings record together, and OnClose saves
 * the record. The standalone flag decides which entries are enabled, whether the bitmap is
 * released and whether closing destroys the window.
 */
#include "pelmor_frame.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <set>

#include "georeference_text.h"
#include "insert_point.h"
#include "panel_layouts.h"
#include "scroll_window.h"
#include "trafokern/kv_exception.h"
#include "viewer_ids.h"
#include "viewer_layouts.h"

namespace {

const char* const kCaption = "PELMOR";

// The file, entry and tool ids the mode switches.
const int kStandaloneMenus[] = {ID_OPEN_BITMAP,  ID_LOAD_REFERENCE,   ID_LOAD_TRANSFORMED,
                                ID_INSERT_POINT, ID_DELETE_REFERENCE, ID_DELETE_TRANSFORMED};
const int kEmbeddedTools[] = {ID_CROSSHAIR_NEXT, ID_CROSSHAIR_PREVIOUS};

// Tools and the settings field each stores, in the order of their ids.
const struct {
    // InitView reads the table to set the tools from the settings, and OnToggleLayer reads it to
    // store a changed tool.
    int tool;
    int field;
} kLayerTools[] = {
    {ID_TOGGLE_REFERENCE, SPelmorSettings::m_nShowRefPoints},
    {ID_TOGGLE_TRANSFORMED, SPelmorSettings::m_nShowTrPoints},
    {ID_TOGGLE_RESIDUAL_POSITIONS, SPelmorSettings::m_nShowResPos},
    {ID_TOGGLE_RESIDUAL_HEIGHTS, SPelmorSettings::m_nShowResHeight},
    {ID_TOGGLE_UNDISTRIBUTED_POSITIONS, SPelmorSettings::m_nShowUndistPos},
    {ID_TOGGLE_UNDISTRIBUTED_HEIGHTS, SPelmorSettings::m_nShowUndistHeight},
    {ID_TOGGLE_REFERENCE_LABELS, SPelmorSettings::m_nShowRefNames},
    {ID_TOGGLE_TRANSFORMED_LABELS, SPelmorSettings::m_nShowTrNames},
};

void ShowDuplicate(const wxString& name) {
    wxMessageBox(wxString::Format("point exists: %s", name), kCaption, wxOK);
}

// The part of the path before its last "." ("" when it has none).
wxString PathStem(const wxString& path) {
    const int dot = path.Find('.', true);
    return dot == wxNOT_FOUND ? wxString() : path.Left(dot);
}

}  // namespace

wxBitmapType ViewerPictureType(const wxString& path) {
    const wxString extension = path.AfterLast('.');
    // AfterLast returns the whole string when there is no ".", so without this test a path that is
    // just "png" would count as a PNG picture.
    if (path.Find('.') == wxNOT_FOUND) return wxBITMAP_TYPE_INVALID;
    if (extension == "png") return wxBITMAP_TYPE_PNG;
    if (extension == "bmp") return wxBITMAP_TYPE_BMP;
    return wxBITMAP_TYPE_INVALID;
}

// clang-format off
wxBEGIN_EVENT_TABLE(CPelmorFrame, wxFrame)
    EVT_MENU(ID_OPEN_BITMAP, CPelmorFrame::OnOpenBitmap)
    EVT_MENU(ID_LOAD_REFERENCE, CPelmorFrame::OnLoadReferenceCoordinates)
    EVT_MENU(ID_LOAD_TRANSFORMED, CPelmorFrame::OnLoadTransformedCoordinates)
    EVT_MENU(ID_EXIT, CPelmorFrame::OnExit)
    EVT_MENU(ID_OVERVIEW, CPelmorFrame::OnOverview)
    EVT_MENU(ID_INSERT_POINT, CPelmorFrame::OnInsertPoint)
    EVT_BUTTON(ID_INSERT_OK, CPelmorFrame::OnInsertPointButton)
    EVT_BUTTON(ID_INSERT_APPLY, CPelmorFrame::OnInsertPointButton)
    EVT_MENU(ID_DELETE_REFERENCE, CPelmorFrame::OnDeleteReferencePoints)
    EVT_MENU(ID_DELETE_TRANSFORMED, CPelmorFrame::OnDeleteTransformedPoints)
    EVT_MENU(ID_SHOW_SCALES, CPelmorFrame::OnShowScales)
    EVT_MENU(ID_RESIDUAL_SCALE, CPelmorFrame::OnResidualScale)
    EVT_MENU(ID_TOGGLE_BITMAP, CPelmorFrame::OnToggleBitmap)
    EVT_MENU_RANGE(ID_TOGGLE_REFERENCE, ID_TOGGLE_TRANSFORMED_LABELS, CPelmorFrame::OnToggleLayer)
    EVT_MENU(ID_CROSSHAIR_NEXT, CPelmorFrame::OnMoveCrosshair)
    EVT_MENU(ID_CROSSHAIR_PREVIOUS, CPelmorFrame::OnMoveCrosshair)
    EVT_CLOSE(CPelmorFrame::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    CPelmorFrame::CPelmorFrame(wxWindow* parent, wxString title, int)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER, "kverrorframe"),
      m_settingsInterface(std::make_unique<CPelmorSettings>()),
      m_settings(std::make_unique<SPelmorSettings>()) {
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(GetViewerBitmap(12).ConvertToImage().Scale(32, 32)));
    SetIcon(icon);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // From here on Clear deletes the transformed points. m_referenceList keeps the default and
    // only points at what the canvas owns.
    m_transformedList.DeleteContents(true);
}

CPelmorFrame::~CPelmorFrame() {
    // The canvas is a child window and goes later, in the base class destructor, so it still
    // exists here; it is null if InitView never ran. An embedded frame leaves the bitmap alone, as
    // it belongs to the caller of SetBackgroundBitmap.
    if (m_canvas && m_standalone) m_canvas->ReleaseBitmap();
    m_transformedList.Clear();
}

wxToolBar* CPelmorFrame::OnCreateToolBar(long, wxWindowID, const wxString&) {
    auto* toolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxTB_TEXT | wxNO_BORDER, "toolBar");
    toolBar->SetToolBitmapSize(wxSize(25, 25));
    CreateViewerToolBar(toolBar);
    m_toolBar = toolBar;
    return toolBar;
}

void CPelmorFrame::InitView() {
    wxSizer* sizer = CreateVerticalSizer(this, true, true);
    m_settingsVersion = CPelmorSettings::kVersion;
    try {
        // CXKvException is thrown by pointer, so each handler in this class has to delete it.
        m_settingsInterface->Load(m_settings.get());
    } catch (CXKvException* e) {
        // An unreadable file leaves the defaults.
        delete e;
        m_settingsInterface->SetDefaults(m_settings.get());
    }
    const SPelmorSettings& s = *m_settings;
    SetSize(s[SPelmorSettings::m_nFrameX], s[SPelmorSettings::m_nFrameY],
            s[SPelmorSettings::m_nFrameWidth], s[SPelmorSettings::m_nFrameHeight], wxSIZE_AUTO);
    m_menuBar = GetMenuBar();
    m_toolBar = GetToolBar();
    if (m_menuBar && s[SPelmorSettings::m_nShowScales] != 0) m_menuBar->Check(ID_SHOW_SCALES, true);
    // ToggleTool sends no event, so this sets only the look of the tools. The canvas gets the
    // point and name flags through its constructor, and the residual flags when ReadCoordinateFile
    // loads reference points.
    if (m_toolBar)
        for (const auto& layer : kLayerTools)
            m_toolBar->ToggleTool(layer.tool, s[layer.field] != 0);
    m_canvas = new CScrollWindow(
        this, s[SPelmorSettings::m_nShowRefPoints] != 0, s[SPelmorSettings::m_nShowTrPoints] != 0,
        s[SPelmorSettings::m_nShowRefNames] != 0, s[SPelmorSettings::m_nShowTrNames] != 0);
    m_canvas->SetBackgroundColour(*wxWHITE);
    m_canvas->SetResidualScale(s.m_dResidualScale);
    sizer->Add(m_canvas, 1, wxEXPAND, 0);
    // Comes after m_menuBar and m_toolBar are stored; with null pointers it would change the flag
    // but no entries.
    SetStandalone(true);
}

void CPelmorFrame::SetStandalone(bool standalone) {
    m_standalone = standalone;
    if (m_menuBar)
        for (int id : kStandaloneMenus) m_menuBar->Enable(id, standalone);
    if (m_toolBar)
        for (int id : kEmbeddedTools) m_toolBar->EnableTool(id, !standalone);
}

void CPelmorFrame::AddPoint(CXKvPoint* point) {
    try {
        // The canvas goes first because it rejects a point by throwing. The point enters the
        // owning list only after that, so the delete below frees a point that the list does not
        // hold.
        m_canvas->AddTransformedPoint(point);
    } catch (CXKvException* e) {
        delete e;
        ShowDuplicate(point->GetName());
        delete point;
        return;
    }
    m_transformedList.Append(point);
    m_canvas->Refresh(true);
}

void CPelmorFrame::ClearPoints() {
    // The canvas drops its points before the lists are cleared, because m_transformedList.Clear
    // deletes the points themselves.
    m_canvas->ClearReferencePoints();
    m_canvas->ClearTransformedPoints();
    m_transformedList.Clear();
    m_referenceList.Clear();
    if (m_standalone) m_canvas->ReleaseBitmap();
}

void CPelmorFrame::DropDuplicateNames(XKvPointList& points) {
    std::set<wxString> names;
    for (auto* node = points.GetFirst(); node;) {
        // The successor is fetched now, as DeleteNode may destroy this node. With the names A, B,
        // A the third insert fails and the first A stays.
        auto* next = node->GetNext();
        CXKvPoint* point = node->GetData();
        if (!names.insert(point->GetName()).second) {
            ShowDuplicate(point->GetName());
            points.DeleteNode(node);
            // DeleteNode has already deleted the point when the list owns its contents; otherwise
            // it is freed here.
            if (!points.GetDeleteContents()) delete point;
        }
        node = next;
    }
}

bool CPelmorFrame::ReadPoints(const wxString& path, XKvPointList& into) {
    wxFile file;
    // A file that cannot be opened counts as empty rather than as a format error, and the list
    // stays as it was.
    if (!file.Open(path, wxFile::read)) return true;
    wxFileInputStream raw(file);
    wxBufferedInputStream stream(raw);
    for (;;) {
        // The point is freed on each pass unless it is released into the list: status 0 appends
        // it, 2 ends the reading, and another status drops it and reads on.
        auto point = std::make_unique<CXKvPoint>();
        int status;
        try {
            // Three-dimensional lines, two-dimensional ones accepted too.
            status = point->ReadPoint(stream, false, true, nullptr);
        } catch (CXKvException* e) {
            delete e;
            wxMessageBox("Das Datei-Format wird nicht unterst\xC3\xBCtzt:", kCaption,
                         wxOK | wxICON_INFORMATION);
            // Clear alone would leak the points of a list that does not own them, such as
            // m_referenceList.
            if (!into.GetDeleteContents())
                for (auto* node = into.GetFirst(); node; node = node->GetNext())
                    delete node->GetData();
            into.Clear();
            return false;
        }
        if (status == 0) into.Append(point.release());
        if (status == 2) return true;
    }
}

bool CPelmorFrame::ReadCoordinateFile(wxString path, int kind) {
    // The old points go first, even when the path then proves missing, so after a true result the
    // list of kind 1 or 2 is empty.
    if (kind == 1) {
        m_canvas->ClearReferencePoints();
        m_referenceList.Clear();
    } else if (kind == 2) {
        m_canvas->ClearTransformedPoints();
        m_transformedList.Clear();
    }
    if (!wxFile::Exists(path)) return true;
    // Another kind is still read, but into a list that deletes its points on return.
    XKvPointList dropped;
    dropped.DeleteContents(true);
    XKvPointList& list = kind == 1 ? m_referenceList : kind == 2 ? m_transformedList : dropped;
    if (wxFile::Access(path, wxFile::read)) {
        if (!ReadPoints(path, list)) return true;
        DropDuplicateNames(list);
        if (kind == 1) m_canvas->SetReferencePoints(&m_referenceList);
        if (kind == 2) m_canvas->SetTransformedPoints(&m_transformedList);
    }
    if (kind == 1) {
        // For "net.crd" the residual files are "net.resv" and "net.resn". Their order matters,
        // because ReadResidualFile labels a series by how many the canvas already holds. The
        // stored flags are applied after both, by series index 0 and 1.
        const wxString stem = PathStem(path);
        ReadResidualFile(stem + ".resv", wxTheColourDatabase->Find("RED"));
        ReadResidualFile(stem + ".resn", wxTheColourDatabase->Find("GREEN"));
        const SPelmorSettings& s = *m_settings;
        m_canvas->ShowResidualPositions(s[SPelmorSettings::m_nShowResPos] != 0, 0);
        m_canvas->ShowResidualHeights(s[SPelmorSettings::m_nShowResHeight] != 0, 0);
        m_canvas->ShowResidualPositions(s[SPelmorSettings::m_nShowUndistPos] != 0, 1);
        m_canvas->ShowResidualHeights(s[SPelmorSettings::m_nShowUndistHeight] != 0, 1);
    }
    return false;
}

bool CPelmorFrame::ReadResidualFile(wxString path, wxColour colour) {
    if (!wxFile::Exists(path)) return true;
    if (!wxFile::Access(path, wxFile::read)) return false;
    XKvPointList points;
    points.DeleteContents(true);
    if (!ReadPoints(path, points)) return false;
    DropDuplicateNames(points);
    const wxString label = m_canvas->GetResidualSeriesCount() == 0 ? "vor" : "nach";
    m_canvas->AddResidualSeries(&points, colour, label);
    return false;
}

void CPelmorFrame::LoadBitmap(wxString path) {
    m_canvas->LoadBackgroundBitmap(path, ViewerPictureType(path));
}

void CPelmorFrame::ReadBitmapParameters(wxString picturePath) {
    // "map.png" leads to "map.param". If that file cannot be read, the canvas keeps its present
    // georeference; a readable one without values resets it.
    wxFileName name(picturePath);
    name.SetExt("param");
    CGeoreferenceBlock block;
    if (!ForEachFileLine(name.GetFullPath(), [&](const wxString& line) { block.Take(line); }))
        return;
    // Without a block the canvas goes back to its built-in georeference.
    if (block.HasValues())
        m_canvas->SetGeoreference(10, block.Values().data());
    else
        m_canvas->SetGeoreference(0, nullptr);
}

void CPelmorFrame::SetBackgroundBitmap(wxBitmap* bitmap) {
    m_canvas->SetBackgroundBitmap(bitmap);
}

void CPelmorFrame::ResetPointCursor(bool crosshair) {
    m_canvas->SetCrosshairMode(crosshair);
}

wxString CPelmorFrame::ChooseFile(const wxString& wildcard) {
    // Cancelling gives an empty path, which the callers take as nothing to do. wxFD_CHANGE_DIR
    // moves the working directory of the whole process to the chosen file's folder.
    wxFileDialog dialog(this, wxString::FromUTF8("Datei wählen"), "", "", wildcard,
                        wxFD_OPEN | wxFD_CHANGE_DIR);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void CPelmorFrame::OnOpenBitmap(wxCommandEvent&) {
    const wxString path = ChooseFile("Png-Datei *.png|*.png|Bitmap-Datei *.bmp|*.bmp");
    if (path.empty()) return;
    wxBusyCursor busy;
    LoadBitmap(path);
    ReadBitmapParameters(path);
    // Runs last, so that the points are placed with the new picture's georeference.
    m_canvas->ReprojectAll();
}

void CPelmorFrame::OnLoadReferenceCoordinates(wxCommandEvent&) {
    const wxString path = ChooseFile("Koordinaten-Datei *.*|*.*");
    if (!path.empty() && !ReadCoordinateFile(path, 1)) m_canvas->Refresh(true);
}

void CPelmorFrame::OnLoadTransformedCoordinates(wxCommandEvent&) {
    const wxString path = ChooseFile("Koordinaten-Datei *.*|*.*");
    if (!path.empty() && !ReadCoordinateFile(path, 2)) m_canvas->Refresh(true);
}

void CPelmorFrame::OnExit(wxCommandEvent&) {
    // Goes through OnClose, so leaving by the menu saves the settings too.
    Close(false);
}

void CPelmorFrame::OnOverview(wxCommandEvent&) {
    m_canvas->ZoomToExtent();
}

void CPelmorFrame::OnInsertPoint(wxCommandEvent&) {
    auto dialog = std::make_unique<CInsertPoint>(this, "Punkt eintragen");
    dialog->CreateControls();
    // ShowModal runs its own event loop, in which the events queued by the dialog reach
    // OnInsertPointButton. The pointer is therefore set before it and cleared after it.
    m_insertDialog = dialog.get();
    dialog->ShowModal();
    m_insertDialog = nullptr;
}

void CPelmorFrame::OnInsertPointButton(wxCommandEvent& event) {
    // The event was queued, so the dialog may be gone when it arrives.
    if (!m_insertDialog) return;
    int kind = 1;
    double xyz[3];
    // The name belongs to the dialog and is valid until the next GetPoint. xyz holds values only
    // when the name is not null.
    const wxString* name = m_insertDialog->GetPoint(&kind, xyz);
    if (!name) {
        wxMessageBox(
            wxString::FromUTF8("Bitte geben Sie Fließkommazahlen für die Koordinaten ein!"),
            kCaption, wxOK);
        return;
    }
    auto point =
        std::make_unique<CXKvPoint>(*name, xyz[0], xyz[1], xyz[2], 0.001, 0.001, 0.001, 0, 0, 0);
    if (!m_canvas->IsInsideView(point.get())) {
        wxMessageBox(
            wxString::FromUTF8(
                "Der Punkt liegt außerhalb des Fensters und kann nicht dargestellt werden!"),
            kCaption, wxOK);
        return;
    }
    try {
        if (kind == 0) {
            // The canvas gets the bare pointer first and release() follows only once it has
            // accepted the point; if it throws, the unique_ptr still frees the point.
            m_canvas->AddReferencePoint(point.get());
            m_referenceList.Append(point.release());
        } else {
            m_canvas->AddTransformedPoint(point.get());
            m_transformedList.Append(point.release());
        }
    } catch (CXKvException* e) {
        delete e;
        ShowDuplicate(*name);
        return;
    }
    m_canvas->Refresh(true);
    // Reached only on success, so a rejected entry stays open for correction. Apply keeps the
    // dialog open for the next point.
    if (event.GetId() == ID_INSERT_OK) m_insertDialog->Close(false);
}

void CPelmorFrame::OnDeleteReferencePoints(wxCommandEvent&) {
    if (wxMessageBox(wxString::FromUTF8(
                         "Wollen Sie wirklich sämtliche Referenzpunkte aus der Grafik löschen?"),
                     kCaption, wxYES_NO) != wxYES)
        return;
    // The canvas owns these points, so the list is emptied right after and keeps no pointers to
    // deleted ones.
    m_canvas->ClearReferencePoints();
    m_referenceList.Clear();
}

void CPelmorFrame::OnDeleteTransformedPoints(wxCommandEvent&) {
    if (wxMessageBox(wxString::FromUTF8("Wollen Sie wirklich sämtliche transformierten Punkte aus "
                                        "der Grafik löschen?"),
                     kCaption, wxYES_NO) != wxYES)
        return;
    m_canvas->ClearTransformedPoints();
    m_transformedList.Clear();
}

void CPelmorFrame::OnShowScales(wxCommandEvent& event) {
    m_canvas->ShowScales(event.IsChecked());
    (*m_settings)[SPelmorSettings::m_nShowScales] = event.IsChecked() ? 1 : 0;
}

void CPelmorFrame::OnResidualScale(wxCommandEvent&) {
    const wxString fallback = wxString::Format("%.0lf", m_canvas->GetResidualScale());
    double value = -1;
    // Written as a negation so that NaN, which fails every comparison, also asks again; 0 is
    // accepted. "2,5" gives 2.5, and an empty answer or cancel goes on with the fallback text.
    while (!(value >= 0)) {
        wxString answer = wxGetTextFromUser(
            wxString::FromUTF8("Geben Sie einen Maßstab\nfür die Residuen ein [in mm]:"),
            wxString::FromUTF8("Maßstab für Residuen"), fallback, this);
        answer.Replace(",", ".");
        if (answer.empty()) answer = fallback;
        if (!answer.ToCDouble(&value)) value = -1;
    }
    m_canvas->SetResidualScale(value);
    m_settings->m_dResidualScale = value;
}

bool CPelmorFrame::ToolState(int id) const {
    return m_toolBar && m_toolBar->GetToolState(id);
}

void CPelmorFrame::OnToggleBitmap(wxCommandEvent&) {
    m_canvas->ShowBitmap(ToolState(ID_TOGGLE_BITMAP));
}

void CPelmorFrame::OnToggleLayer(wxCommandEvent& event) {
    const int id = event.GetId();
    // The tool has already flipped when its event arrives, so the tool bar gives the new state.
    // Without a tool bar it reads as off.
    const bool on = ToolState(id);
    switch (id) {
        case ID_TOGGLE_REFERENCE:
            m_canvas->ShowReferencePoints(on);
            break;
        case ID_TOGGLE_TRANSFORMED:
            m_canvas->ShowTransformedPoints(on);
            break;
        case ID_TOGGLE_RESIDUAL_POSITIONS:
            m_canvas->ShowResidualPositions(on, 0);
            break;
        case ID_TOGGLE_RESIDUAL_HEIGHTS:
            m_canvas->ShowResidualHeights(on, 0);
            break;
        case ID_TOGGLE_UNDISTRIBUTED_POSITIONS:
            m_canvas->ShowResidualPositions(on, 1);
            break;
        case ID_TOGGLE_UNDISTRIBUTED_HEIGHTS:
            m_canvas->ShowResidualHeights(on, 1);
            break;
        case ID_TOGGLE_REFERENCE_LABELS:
            m_canvas->ShowReferenceLabels(on);
            break;
        case ID_TOGGLE_TRANSFORMED_LABELS:
            m_canvas->ShowTransformedLabels(on);
            break;
        default:
            return;
    }
    for (const auto& layer : kLayerTools)
        if (layer.tool == id) (*m_settings)[layer.field] = on ? 1 : 0;
}

void CPelmorFrame::OnMoveCrosshair(wxCommandEvent& event) {
    m_canvas->MoveCrosshair(event.GetId() == ID_CROSSHAIR_NEXT);
}

void CPelmorFrame::OnClose(wxCloseEvent&) {
    wxPoint position = GetPosition();
    wxSize size = GetSize();
    // One negative coordinate is enough: a frame at (-5, 30) is stored at (0, 0) with 400 by 400,
    // the same geometry as the default settings.
    if (position.x < 0 || position.y < 0) {
        position = wxPoint(0, 0);
        size = wxSize(400, 400);
    }
    SPelmorSettings& s = *m_settings;
    s[SPelmorSettings::m_nFrameX] = position.x;
    s[SPelmorSettings::m_nFrameY] = position.y;
    s[SPelmorSettings::m_nFrameWidth] = size.x;
    s[SPelmorSettings::m_nFrameHeight] = size.y;
    m_settingsVersion = CPelmorSettings::kVersion;
    m_settingsInterface->Save(m_settings.get(), &m_settingsVersion);
    // Destroy only schedules the deletion of a top-level window, so the handler can still return
    // normally. An embedded frame lives on for its creator.
    Hide();
    if (m_standalone)
        Destroy();
    else
        ClearPoints();
}
