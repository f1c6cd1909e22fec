// The viewer's canvas: reference points, transformed points and residual
// series over an optional georeferenced background picture, mapped to
// picture pixels (image coordinates) and from there, by the zoom and the
// scroll offset, to window pixels. Point coordinates are metres: x the
// easting, y the northing, z the height.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/hashmap.h>
#include <wx/overlay.h>
#include <wx/scrolwin.h>

#include <memory>
#include <vector>

#include "trafokern/kv_point.h"
#include "trafokern/kv_point_list.h"
#include "trafokern/lusk_sys_dtm.h"

// One displayed point.
struct SViewCoord {
    CXKvPoint* point = nullptr;
    bool ownsPoint = false;           // reference points belong to their record
    double imageX = 0, imageY = 0;    // picture pixels, set by ProjectCoord
    double screenX = 0, screenY = 0;  // window pixels where it was last drawn
    bool hasResiduals = false;
    int residualCount = 0;
    // Per residual series: the series' point minus this reference point (m).
    std::vector<double> dx, dy, dz;

    SViewCoord() = default;
    SViewCoord(const SViewCoord&) = delete;
    SViewCoord& operator=(const SViewCoord&) = delete;
    ~SViewCoord() {
        if (ownsPoint) delete point;
    }
};

// One residual series.
struct SResidualInfo {
    wxColour colour;
    wxString label;  // "vor" or "nach"
    bool showPositions = false;
    bool showHeights = false;
};

using SViewCoordList = std::vector<std::unique_ptr<SViewCoord>>;
using SResidualInfoList = std::vector<SResidualInfo>;
// Point name (case-sensitive) to its record.
WX_DECLARE_STRING_HASH_MAP(SViewCoord*, SViewCoordHash);

class CScrollWindow : public wxScrolledWindow {
  public:
    CScrollWindow(wxWindow* parent, bool showReferencePoints, bool showTransformedPoints,
                  bool showReferenceLabels, bool showTransformedLabels);
    ~CScrollWindow() override;

    // --- points and series ---
    virtual void AfterZoom() {}
    virtual void RemoveReferencePoint(CXKvPoint* point);
    virtual void RemoveTransformedPoint(CXKvPoint* point);
    // Removes the record of the point (not the point).
    virtual void RemoveCoord(CXKvPoint* point, SViewCoordList* list, SViewCoordHash* hash,
                             bool redraw);
    // A new projected record of the point; a name already in the hash throws
    // CXKvException "point exists", code 2, and adds nothing.
    virtual SViewCoord* AddCoord(CXKvPoint* point, SViewCoordList* list, SViewCoordHash* hash);
    // The record's image coordinates from its point and the georeference.
    virtual void ProjectCoord(SViewCoord* record);
    virtual void DrawReferencePoints(wxDC& dc);
    virtual void DrawTransformedPoints(wxDC& dc);
    virtual void DrawMarkers(wxDC& dc);
    virtual void DrawResiduals(wxDC& dc, int series);
    virtual void DrawLegend(wxDC& dc);
    // The text with its top left corner at (x + 2, y - text height - 2).
    virtual void DrawLabel(wxDC& dc, wxString text, int x, int y);
    // The canvas takes ownership of a reference point, not of a transformed one.
    virtual void AddReferencePoint(CXKvPoint* point);
    virtual void AddTransformedPoint(CXKvPoint* point);
    virtual void ShowPointInformation(SViewCoordList* list, wxRect rect, wxString kind);
    virtual void ZoomToExtent();
    virtual double GetUnitFactor() { return m_unitFactor; }
    // The index of the chosen name, -1 when cancelled.
    virtual int ChoosePoint(int n, wxString* names);

    // Each list point goes to AddCoord in order; the canvas takes ownership
    // of reference points. A duplicate name throws as AddCoord; the points
    // before it are on the canvas, the list's later points are not taken.
    void SetReferencePoints(XKvPointList* points);
    void SetTransformedPoints(XKvPointList* points);
    // Also deletes every residual series and marks the scale bar as not
    // computed.
    void ClearReferencePoints();
    void ClearTransformedPoints();
    void ReprojectAll();
    // Whether the point's unzoomed image position lies in the virtual size.
    bool IsInsideView(CXKvPoint* point);
    // A new series (both show flags off); each list point whose name is a
    // reference point gives that point the difference point - reference.
    void AddResidualSeries(XKvPointList* points, wxColour colour, wxString label);
    int GetResidualSeriesCount() const { return static_cast<int>(m_series.size()); }
    // A copy of count values; the first form clears the projection type.
    // Points are not reprojected (see ReprojectAll).
    void SetGeoreference(int count, const double* values);
    void SetGeoreference(int count, const double* values, int projectionType);
    // The bitmap stays the caller's.
    void SetBackgroundBitmap(wxBitmap* bitmap);
    // type: a wxBitmapType; the canvas owns the loaded bitmap.
    void LoadBackgroundBitmap(wxString path, int type);
    void ReleaseBitmap();
    void PrepareMemoryDC();
    void SetResidualScale(double mm);
    double GetResidualScale() const { return m_residualScale; }
    void ShowBitmap(bool show);
    void ShowReferencePoints(bool show);
    void ShowReferenceLabels(bool show);
    void ShowScales(bool show);
    // Also switches the cross-hair mode.
    void ShowTransformedPoints(bool show);
    void ShowTransformedLabels(bool show);
    void ShowResidualPositions(bool show, int series);
    void ShowResidualHeights(bool show, int series);

    // --- drawing ---
    // Everything the paint handler draws, on any DC of the given client size
    // and view start (scroll units).
    void Render(wxDC& dc, const wxSize& client, const wxPoint& viewStart);
    void DrawCrosshair(wxDC& dc);
    void UpdateScaleBar(wxDC& dc);

    // --- navigation ---
    void MoveCrosshair(bool forward);
    // Cursor on the first transformed point (none without one); no redraw.
    void SetCrosshairMode(bool on);

    // Read access for the frame and the tests.
    const SViewCoordList& GetReferenceCoords() const { return m_reference; }
    const SViewCoordList& GetTransformedCoords() const { return m_transformed; }
    const SResidualInfoList& GetResidualSeries() const { return m_series; }
    double GetZoom() const { return m_zoom; }
    wxSize GetExtent() const { return wxSize(m_extentX, m_extentY); }
    int GetCursorIndex() const { return m_cursor; }
    int GetScaleBarLength() const { return m_scaleBarLength; }
    const wxString& GetScaleBarText() const { return m_scaleBarText; }
    wxSize GetLegendSize() const { return wxSize(m_legendWidth, m_legendHeight); }
    bool IsActive() const { return m_active; }
    bool IsDragging() const { return m_dragging; }
    int GetProjectionType() const { return m_projectionType; }
    const std::vector<double>& GetGeoreference() const { return m_georeference; }
    wxBitmap* GetBackgroundBitmap() const { return m_bitmap; }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    void ClearCoords(SViewCoordList& list, SViewCoordHash& hash);
    void SetBitmapExtent(wxBitmap* bitmap, bool owned);
    void DeleteOwnedBitmap();
    wxPoint WindowPosition(const SViewCoord& record) const;
    // Symbols, labels and the extent update of one point list.
    void DrawPointList(wxDC& dc, SViewCoordList& list, int kind);
    void WidenExtent(int maxX, int maxY);
    void ComputeScaleBar(double groundLength, int bar);
    void ZoomToRectangle();
    void EraseRubberBand();
    void DrawRubberBand(const wxPoint& corner);
    void Redraw() { Refresh(true); }

    SViewCoordList m_reference, m_transformed, m_markers;
    SViewCoordHash m_referenceHash{100}, m_transformedHash{100}, m_markerHash{100};
    SResidualInfoList m_series;
    wxBitmap* m_bitmap = nullptr;
    bool m_bitmapOwned = false;
    std::unique_ptr<wxMemoryDC> m_memoryDC;
    std::vector<double> m_georeference;  // none: the built-in values hold
    int m_projectionType = -1;
    std::unique_ptr<CXLuskSysDtm> m_system;
    double m_zoom = 1.0;
    int m_extentX = 0, m_extentY = 0;
    int m_markerSize = 6;
    double m_residualScale = 10.0;
    int m_scaleBarLength = -10;
    wxString m_scaleBarText;
    wxString m_scaleBarUnit = "m";
    double m_unitFactor = 1.0;
    int m_legendWidth = 0, m_legendHeight = 0;
    int m_cursor = -1;
    wxPoint m_dragStart{0, 0}, m_dragEnd{0, 0}, m_dragCorner{-1, -1};
    int m_dragThreshold = 5;
    wxOverlay m_overlay;
    wxFont m_labelFont;

    // The client size and view start of the drawing under way.
    wxSize m_paintClient;
    wxPoint m_paintViewStart;

    bool m_showReferencePoints, m_showTransformedPoints;
    bool m_showReferenceLabels, m_showTransformedLabels;
    bool m_showMarkers = false;
    bool m_crosshairMode = false;
    bool m_active = false;
    bool m_dragging = false;
    bool m_showScales = true;
    bool m_scaleBarDirty = true;
    bool m_showBitmap = true;
    bool m_referenceChanged = false;
    bool m_transformedChanged = false;

    wxDECLARE_EVENT_TABLE();
};
