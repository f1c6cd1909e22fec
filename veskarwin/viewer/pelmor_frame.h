// The viewer's top-level window: the canvas with its menus and tools, the
// viewer settings, and two point lists (reference points, which the canvas
// owns, and transformed points, which the frame owns). Standalone it is a
// program of its own; embedded another part of the program feeds it and
// closing only hides and empties it.
#pragma once

#include <wx/frame.h>

#include <memory>

#include "pelmor_settings.h"
#include "trafokern/kv_point_list.h"

class CInsertPoint;
class CScrollWindow;
class wxMenuBar;
class wxToolBar;

// The wx bitmap type of a picture by the text after the last "." of its
// path: exactly "png" or "bmp" (case-sensitive), else wxBITMAP_TYPE_INVALID.
wxBitmapType ViewerPictureType(const wxString& path);

class CPelmorFrame : public wxFrame {
  public:
    // The argument after the title is not used.
    CPelmorFrame(wxWindow* parent, wxString title, int unused);
    ~CPelmorFrame() override;

    // The canvas, the settings applied, standalone mode. The creator sets the
    // menu bar (CreateViewerMenuBar) and the tool bar before.
    void InitView();
    // Standalone: file and edit entries on, cross-hair tools off; embedded the
    // reverse.
    void SetStandalone(bool standalone);
    bool IsStandalone() const { return m_standalone; }
    // The frame takes ownership of the transformed point; a name already
    // shown is reported and the point deleted.
    void AddPoint(CXKvPoint* point);
    void ClearPoints();
    // kind 1 reference points (with their residual files), 2 transformed
    // points: true when the file does not exist or its format is not
    // accepted, false after reading.
    bool ReadCoordinateFile(wxString path, int kind);
    // One residual series: true when the file does not exist, else false.
    bool ReadResidualFile(wxString path, wxColour colour);
    void LoadBitmap(wxString path);
    // The georeference from the picture's ".param" file, when there is one.
    void ReadBitmapParameters(wxString picturePath);
    // The bitmap stays the caller's.
    void SetBackgroundBitmap(wxBitmap* bitmap);
    // Cross-hair mode on or off, cursor on the first transformed point.
    void ResetPointCursor(bool crosshair);

    CScrollWindow* GetCanvas() const { return m_canvas; }
    const SPelmorSettings& GetSettings() const { return *m_settings; }
    XKvPointList& GetReferenceList() { return m_referenceList; }
    XKvPointList& GetTransformedList() { return m_transformedList; }

  protected:
    wxToolBar* OnCreateToolBar(long style, wxWindowID id, const wxString& name) override;

  private:
    void OnOpenBitmap(wxCommandEvent& event);
    void OnLoadReferenceCoordinates(wxCommandEvent& event);
    void OnLoadTransformedCoordinates(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnOverview(wxCommandEvent& event);
    void OnInsertPoint(wxCommandEvent& event);
    void OnInsertPointButton(wxCommandEvent& event);
    void OnDeleteReferencePoints(wxCommandEvent& event);
    void OnDeleteTransformedPoints(wxCommandEvent& event);
    void OnShowScales(wxCommandEvent& event);
    void OnResidualScale(wxCommandEvent& event);
    void OnToggleBitmap(wxCommandEvent& event);
    void OnToggleLayer(wxCommandEvent& event);
    void OnMoveCrosshair(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    bool ToolState(int id) const;
    // The points of a coordinate file into the list; false on a format error
    // (the message shown, the list's points and the one being read deleted).
    bool ReadPoints(const wxString& path, XKvPointList& into);
    // Reports and deletes every point whose name came earlier in the list.
    void DropDuplicateNames(XKvPointList& points);
    wxString ChooseFile(const wxString& wildcard);

    wxMenuBar* m_menuBar = nullptr;
    wxToolBar* m_toolBar = nullptr;
    CScrollWindow* m_canvas = nullptr;
    CInsertPoint* m_insertDialog = nullptr;
    bool m_standalone = true;
    std::unique_ptr<CPelmorSettings> m_settingsInterface;
    std::unique_ptr<SPelmorSettings> m_settings;
    double m_settingsVersion = CPelmorSettings::kVersion;
    XKvPointList m_referenceList;
    XKvPointList m_transformedList;

    wxDECLARE_EVENT_TABLE();
};
