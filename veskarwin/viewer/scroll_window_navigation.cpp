// Moving around the canvas: zoom to the extent, zoom by a dragged rectangle,
// picking points for their information box, and the cross-hair that steps
// through the transformed points.
#include <wx/choicdlg.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>

#include <cmath>
#include <cstdlib>

#include "pixel_math.h"
#include "scroll_window.h"

namespace {

// One for the program: whether a rubber band is on the screen.
bool g_rubberBandDrawn = false;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CScrollWindow, wxScrolledWindow)
    EVT_LEFT_DOWN(CScrollWindow::OnLeftDown)
    EVT_LEFT_UP(CScrollWindow::OnLeftUp)
    EVT_RIGHT_DOWN(CScrollWindow::OnRightDown)
    EVT_MOTION(CScrollWindow::OnMotion)
    EVT_LEAVE_WINDOW(CScrollWindow::OnLeaveWindow)
    EVT_SCROLLWIN_TOP(CScrollWindow::OnScroll)
    EVT_SCROLLWIN_BOTTOM(CScrollWindow::OnScroll)
    EVT_SCROLLWIN_LINEUP(CScrollWindow::OnScroll)
    EVT_SCROLLWIN_LINEDOWN(CScrollWindow::OnScroll)
    EVT_SCROLLWIN_PAGEUP(CScrollWindow::OnScroll)
    EVT_SCROLLWIN_PAGEDOWN(CScrollWindow::OnScroll)
    EVT_SCROLLWIN_THUMBTRACK(CScrollWindow::OnScroll)
    EVT_SCROLLWIN_THUMBRELEASE(CScrollWindow::OnScroll)
    EVT_SIZE(CScrollWindow::OnSize)
    EVT_KEY_DOWN(CScrollWindow::OnKeyDown)
    EVT_PAINT(CScrollWindow::OnPaint)
wxEND_EVENT_TABLE()
    // clang-format on

    void CScrollWindow::ZoomToExtent() {
    // Set before both early returns, so the scale bar counts as outdated even when the zoom stays
    // as it is.
    m_scaleBarDirty = true;
    // Only an extent that is zero both ways stops here. One zero side is fine, because the 50
    // added below keeps the divisor above zero.
    if (m_extentX == 0 && m_extentY == 0) return;
    const wxSize client = GetClientSize();
    // A window without area has no zoom that fits the extent into it.
    if (client.x <= 0 || client.y <= 0) return;
    // The smaller ratio wins so that both directions fit. With a client area of 800 x 600 and an
    // extent of 1950 x 950, the ratios are 600 / 1000 = 0.6 and 800 / 2000 = 0.4, so the zoom
    // becomes 0.4. The scroll range is then 80 x 40 units of 10 pixels, which is 800 x 400 pixels.
    m_zoom = std::min(static_cast<double>(client.y) / (m_extentY + 50),
                      static_cast<double>(client.x) / (m_extentX + 50));
    SetScrollbars(10, 10, TruncPixel(m_zoom * (m_extentX + 50) / 10),
                  TruncPixel(m_zoom * (m_extentY + 50) / 10), 0, 0);
    Redraw();
}

// Draws the band from m_dragStart to the given corner. The first call after m_overlay.Reset()
// saves the canvas in the overlay; later calls of the same drag start again from that saved
// picture.
void CScrollWindow::DrawRubberBand(const wxPoint& corner) {
    // On cairo an inverting pen draws, it does not invert: the overlay keeps
    // the band apart from the canvas instead.
    wxClientDC dc(this);
    wxDCOverlay overlay(m_overlay, &dc);
    // Puts the saved canvas back first; otherwise each mouse move would leave its rectangle
    // standing beside the new one.
    overlay.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The corner may lie on any side of the start point: wxRect sorts two points itself.
    dc.DrawRectangle(wxRect(m_dragStart, corner));
    g_rubberBandDrawn = true;
}

void CScrollWindow::EraseRubberBand() {
    if (g_rubberBandDrawn) {
        wxClientDC dc(this);
        wxDCOverlay overlay(m_overlay, &dc);
        overlay.Clear();
    }
    // The reset happens even when no band was drawn. It drops the saved canvas, so the next drag
    // saves the canvas as it looks then and does not bring back an old picture.
    m_overlay.Reset();
    g_rubberBandDrawn = false;
}

// Start of the drag cycle. The press is noted whether or not the window is active; the later
// handlers test m_active. Skipping the event leaves the default handling, such as taking the
// focus, in place.
void CScrollWindow::OnLeftDown(wxMouseEvent& event) {
    m_dragStart = event.GetPosition();
    m_dragging = true;
    event.Skip();
}

void CScrollWindow::OnMotion(wxMouseEvent& event) {
    if (!m_active) return;
    // The corner (-1, -1) means that the mouse has not moved since the press. The first move only
    // records a corner, and the band appears from the second move on.
    const bool noCorner = m_dragCorner == wxPoint(-1, -1);
    if (m_dragging && event.LeftIsDown()) {
        if (noCorner)
            g_rubberBandDrawn = false;
        else
            DrawRubberBand(event.GetPosition());
        m_dragCorner = event.GetPosition();
    } else if (m_dragging && !event.LeftIsDown() && !noCorner) {
        // The button went up where this window did not see it, so the drag ends here without a
        // zoom.
        EraseRubberBand();
        m_dragging = false;
        m_dragCorner = wxPoint(-1, -1);
    }
}

// Leaving the window with the button held cancels the drag. With m_dragging off, a later OnLeftUp
// returns at once and neither zooms nor picks.
void CScrollWindow::OnLeaveWindow(wxMouseEvent& event) {
    if (!m_active || !event.LeftIsDown()) return;
    if (m_dragCorner != wxPoint(-1, -1)) {
        EraseRubberBand();
        m_dragStart = event.GetPosition();
        m_dragCorner = wxPoint(-1, -1);
    }
    m_dragging = false;
}

void CScrollWindow::OnLeftUp(wxMouseEvent& event) {
    if (!m_active || !m_dragging) return;
    m_dragEnd = event.GetPosition();
    const int dx = std::abs(m_dragEnd.x - m_dragStart.x);
    const int dy = std::abs(m_dragEnd.y - m_dragStart.y);
    // Both sides must exceed the threshold, otherwise the release counts as a click. With a
    // threshold of 5, a drag of 40 x 3 picks points instead of zooming. A threshold of zero or
    // more also keeps both sides non-zero for the divisions in ZoomToRectangle().
    if (dx > m_dragThreshold && dy > m_dragThreshold) {
        EraseRubberBand();
        ZoomToRectangle();
        m_dragging = false;
        return;
    }
    if (m_dragCorner != wxPoint(-1, -1)) EraseRubberBand();
    // The drag state is settled before the information boxes open, because they run their own
    // event loop.
    m_dragging = false;
    m_dragCorner = wxPoint(-1, -1);
    const int m = m_markerSize;
    // The pick area is centred on the point of the press, not of the release. A press at (100, 80)
    // with a marker size of 6 covers x from 94 to 105 and y from 74 to 85.
    const wxRect pick(m_dragStart.x - m, m_dragStart.y - m, 2 * m, 2 * m);
    if (m_showReferencePoints) ShowPointInformation(&m_reference, pick, "id. Pkt");
    if (m_showTransformedPoints) ShowPointInformation(&m_transformed, pick, "tr. Pkt");
    m_dragging = false;
}

// Needs m_dragStart and m_dragEnd in window pixels, in any order, and sorts them into top left and
// bottom right.
void CScrollWindow::ZoomToRectangle() {
    const wxPoint start(std::min(m_dragStart.x, m_dragEnd.x), std::min(m_dragStart.y, m_dragEnd.y));
    const wxPoint end(std::max(m_dragStart.x, m_dragEnd.x), std::max(m_dragStart.y, m_dragEnd.y));
    m_dragStart = start;
    m_dragEnd = end;
    const wxSize client = GetClientSize();
    // A window without area gives no proportions to zoom to.
    if (client.x <= 0 || client.y <= 0) {
        m_dragCorner = wxPoint(-1, -1);
        return;
    }
    const double a = static_cast<double>(client.x) / client.y;
    int dx = end.x - start.x, dy = end.y - start.y;
    // Extends the shorter side until the rectangle has the proportions of the window. With a
    // window of 800 x 400, a is 2 and a drag of 100 x 100 becomes 200 x 100. The zoom then grows
    // by min(400 / 100, 800 / 200) = 4.
    if (static_cast<double>(dx) / dy > a)
        dy = TruncPixel(dx / a);
    else
        dx = TruncPixel(dy * a);
    int ex = m_extentX, ey = m_extentY;
    // The extent is stretched to the same proportions; the first test keeps a zero height out of
    // the division.
    if (ey != 0 && static_cast<double>(ex) / ey > a)
        ey = TruncPixel(ex / a);
    else
        ex = TruncPixel(ey * a);
    const double old = m_zoom;
    m_zoom = m_zoom * std::min(std::fabs(static_cast<double>(client.y) / dy),
                               std::fabs(static_cast<double>(client.x) / dx));
    // GetViewStart() counts in scroll units, hence the factor 10. A start at x = 50 with the view
    // at unit 20 lies at canvas pixel 250; four times the zoom moves it to 1000, so the view is
    // placed at unit 100.
    const wxPoint view = GetViewStart();
    const double px = start.x + 10.0 * view.x, py = start.y + 10.0 * view.y;
    SetScrollbars(10, 10, TruncPixel(ex * m_zoom / 10), TruncPixel(ey * m_zoom / 10),
                  TruncPixel(px * m_zoom / old / 10), TruncPixel(py * m_zoom / old / 10));
    Redraw();
    m_dragCorner = wxPoint(-1, -1);
    AfterZoom();
}

void CScrollWindow::OnRightDown(wxMouseEvent& event) {
    // Ignored during a drag, since a new zoom would shift the canvas under the band.
    if (m_active && !m_dragging) ZoomToExtent();
    event.Skip();
}

// Returns the chosen index, or -1 when the dialog is cancelled; names must hold n entries.
int CScrollWindow::ChoosePoint(int n, wxString* names) {
    return wxGetSingleChoiceIndex("Es wurden mehrere Punkte gefunden. Bitte waehlen sie einen aus.",
                                  "PELMOR Punkt-Information", n, names, this, -1, -1, true, 200,
                                  150);
}

// The rectangle is in window pixels, so screenX and screenY must be up to date for the current
// zoom and scroll position. The hits only borrow the records, which have to stay in the list until
// the box is closed.
void CScrollWindow::ShowPointInformation(SViewCoordList* list, wxRect rect, wxString kind) {
    std::vector<SViewCoord*> hits;
    for (auto& record : *list)
        if (rect.Contains(TruncPixel(record->screenX), TruncPixel(record->screenY)))
            hits.push_back(record.get());
    if (hits.empty()) return;
    m_dragging = false;
    SViewCoord* chosen = hits.front();
    if (hits.size() > 1) {
        std::vector<wxString> names;
        for (SViewCoord* hit : hits) names.push_back(hit->point->GetName());
        const int index = ChoosePoint(static_cast<int>(names.size()), names.data());
        // A cancelled choice shows nothing. The focus goes back to the canvas so that the arrow
        // keys reach OnKeyDown() again.
        if (index < 0 || index >= static_cast<int>(hits.size())) {
            SetFocus();
            return;
        }
        chosen = hits[index];
    }
    const CXKvPoint* point = chosen->point;
    wxString text = wxString::Format("%s\n%s:\n   R %.3lf\n   H %.3lf\n   h %.3lf", kind,
                                     point->GetName(), point->GetX(), point->GetY(), point->GetZ());
    if (chosen->hasResiduals) {
        wxString labels = "   ", east = "dR ", north = "dH ", height = "dh ";
        for (int i = 0; i < chosen->residualCount; ++i) {
            // Residuals beyond the known series get a blank label, so m_series is not read past
            // its count.
            labels += wxString::Format(
                "%6s", i < GetResidualSeriesCount() ? m_series[i].label : wxString());
            east += wxString::Format("%6.3lf ", chosen->dx[i]);
            north += wxString::Format("%6.3lf ", chosen->dy[i]);
            height += wxString::Format("%6.3lf ", chosen->dz[i]);
        }
        text += "\nResiduen:\n" + labels + "\n" + east + "\n" + north + "\n" + height + "\n";
    }
    wxMessageBox(text, "PELMOR", wxOK | wxICON_INFORMATION, this);
    m_dragging = false;
}

// Steps round in a circle. With four points, forward from 3 leads to 0 and backward from 0 leads
// to 3. From -1, forward gives the first point and backward the last.
void CScrollWindow::MoveCrosshair(bool forward) {
    const int count = static_cast<int>(m_transformed.size());
    if (count == 0) return;
    if (forward)
        m_cursor = m_cursor >= count - 1 ? 0 : m_cursor + 1;
    else
        m_cursor = m_cursor <= 0 ? count - 1 : m_cursor - 1;
    Redraw();
}

void CScrollWindow::SetCrosshairMode(bool on) {
    m_crosshairMode = on;
    // Switching the mode on or off puts the cursor back to the first point, or to -1 without
    // points. No redraw happens here.
    m_cursor = m_transformed.empty() ? -1 : 0;
}

void CScrollWindow::OnKeyDown(wxKeyEvent& event) {
    if (m_crosshairMode) {
        if (event.GetKeyCode() == WXK_LEFT) MoveCrosshair(false);
        if (event.GetKeyCode() == WXK_RIGHT) MoveCrosshair(true);
    }
    // Skipped in cross-hair mode too, so other handlers still get the arrow keys.
    event.Skip();
}
