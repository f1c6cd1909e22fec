// Painting of the canvas: picture, point symbols and labels, cross-hair,
// residual vectors, the map scale bar and the legend box.
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>

#include "pixel_math.h"
#include "scroll_window.h"

namespace {

// One for the program, as there is one canvas.
double g_scaleBarZoom = 0;
// Client size at the last OnSize with the scales shown. Starting from zero makes the first resize
// repaint the full client width and height.
wxSize g_lastClient(0, 0);
// View start in scroll units at the last OnScroll with the scales shown.
wxPoint g_lastViewStart(0, 0);

enum PointKind { kReference, kTransformed, kMarker };

}  // namespace

// Valid only during Render, which stores the view start used here. With imageX 300, zoom 2, view
// start 15 and 10 pixels per unit the result is 600 - 150 = 450.
wxPoint CScrollWindow::WindowPosition(const SViewCoord& record) const {
    int ppuX = 0, ppuY = 0;
    GetScrollPixelsPerUnit(&ppuX, &ppuY);
    return wxPoint(TruncPixel(record.imageX * m_zoom) - m_paintViewStart.x * ppuX,
                   TruncPixel(record.imageY * m_zoom) - m_paintViewStart.y * ppuY);
}

void CScrollWindow::OnPaint(wxPaintEvent&) {
    wxBusyCursor busy;
    // A paint handler must create a wxPaintDC even if it then draws nothing; otherwise the window
    // stays marked for painting on some platforms.
    wxPaintDC dc(this);
    if (!dc.IsOk()) {
        if (auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame))
            frame->SetStatusText("Help! Problems creating canvas!");
        return;
    }
    Render(dc, GetClientSize(), GetViewStart());
}

void CScrollWindow::Render(wxDC& dc, const wxSize& client, const wxPoint& viewStart) {
    // The drawing methods below read these two members instead of asking the window, so that
    // Render also works on a DC of another size.
    m_paintClient = client;
    m_paintViewStart = viewStart;
    // First visible picture pixel. View start 15 at zoom 2 gives 150 / 2 = 75, and WindowPosition
    // puts image coordinate 75 at window position 0, so points and picture line up.
    const wxPoint source(TruncPixel(viewStart.x * 10 / m_zoom),
                         TruncPixel(viewStart.y * 10 / m_zoom));
    if (m_bitmap && m_bitmap->IsOk() && m_showBitmap) {
        dc.SetUserScale(m_zoom, m_zoom);
        dc.SetLogicalOrigin(0, 0);
        dc.SetDeviceOrigin(0, 0);
        // The user scale multiplies the target size, so it is given in picture pixels. The extra
        // 10 cover what truncation would leave blank at the right and bottom edges.
        dc.Blit(0, 0, TruncPixel(client.x / m_zoom + 10), TruncPixel(client.y / m_zoom + 10),
                m_memoryDC.get(), source.x, source.y, wxCOPY, false);
        // Must precede the point lists, which widen the extent only while the canvas is active.
        m_active = true;
    }
    // Back to scale 1, so that symbols, line widths and text keep their size at any zoom.
    dc.SetUserScale(1, 1);
    // Logical and device origin alike: drawing coordinates are window pixels.
    dc.SetLogicalOrigin(source.x, source.y);
    dc.SetDeviceOrigin(source.x, source.y);
    if (m_showMarkers) DrawMarkers(dc);
    if (m_showReferencePoints) DrawReferencePoints(dc);
    if (m_showTransformedPoints) DrawTransformedPoints(dc);
    if (m_crosshairMode) DrawCrosshair(dc);
    for (int i = 0; i < GetResidualSeriesCount(); ++i)
        if (m_series[i].showPositions || m_series[i].showHeights) DrawResiduals(dc, i);
    if (m_showScales) {
        // The legend's width depends on the bar's length and text, so the bar is computed first.
        // The legend comes last because its white box has to cover what lies beneath.
        UpdateScaleBar(dc);
        DrawLegend(dc);
    }
}

void CScrollWindow::DrawReferencePoints(wxDC& dc) {
    DrawPointList(dc, m_reference, kReference);
}

void CScrollWindow::DrawTransformedPoints(wxDC& dc) {
    DrawPointList(dc, m_transformed, kTransformed);
}

void CScrollWindow::DrawMarkers(wxDC& dc) {
    DrawPointList(dc, m_markers, kMarker);
}

void CScrollWindow::DrawPointList(wxDC& dc, SViewCoordList& list, int kind) {
    const wxColour& colour = kind == kReference     ? *wxBLUE
                             : kind == kTransformed ? *wxRED
                                                    : *wxBLACK;
    dc.SetPen(*wxThePenList->FindOrCreatePen(colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.SetTextForeground(colour);
    const bool labels = kind == kReference     ? m_showReferenceLabels
                        : kind == kTransformed ? m_showTransformedLabels
                                               : false;
    const int m = m_markerSize;
    // The triangle's half width and the drop of its base below the point. Size 6 gives c = 5 and h
    // = 3, with the tip 6 pixels above the point.
    const int c = TruncPixel(m * std::sqrt(3.0) / 2), h = m / 2;
    int maxX = 0, maxY = 0;
    bool first = true;
    for (auto& record : list) {
        const wxPoint at = WindowPosition(*record);
        record->screenX = at.x;
        record->screenY = at.y;
        if (kind == kReference) {
            const wxPoint triangle[] = {
                {at.x - c, at.y + h}, {at.x, at.y - m}, {at.x + c, at.y + h}};
            dc.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
        } else if (kind == kTransformed) {
            dc.DrawCircle(at, m);
        } else {
            dc.DrawLine(at.x - m, at.y, at.x + m, at.y);
            dc.DrawLine(at.x, at.y - m, at.x, at.y + m);
        }
        if (labels) DrawLabel(dc, record->point->GetName(), at.x, at.y);
        // Zoomed picture pixels without the scroll offset, as the extent does not depend on the
        // view.
        const int x = TruncPixel(record->imageX * m_zoom), y = TruncPixel(record->imageY * m_zoom);
        if (first) {
            maxX = x;
            maxY = y;
            first = false;
        }
        // Leaves room for the symbol: imageX 300 at zoom 2 with size 6 needs 612 pixels.
        maxX = std::max(maxX, TruncPixel(2 * m + record->imageX * m_zoom));
        maxY = std::max(maxY, TruncPixel(2 * m + record->imageY * m_zoom));
    }
    bool& changed = kind == kReference ? m_referenceChanged : m_transformedChanged;
    const bool widen = kind == kMarker ? (m_referenceChanged || m_transformedChanged) : changed;
    // Widening follows a change of the points, not each repaint. While the canvas is inactive the
    // flag stays set, so a later paint can still do it.
    if (widen && m_active) {
        WidenExtent(maxX, maxY);
        changed = false;
    }
}

void CScrollWindow::WidenExtent(int maxX, int maxY) {
    const wxSize virtualSize = GetVirtualSize();
    // The extent is kept in unzoomed picture pixels and only grows here: 612 at zoom 2 becomes
    // 306.
    m_extentX = std::max(m_extentX, TruncPixel(maxX / m_zoom));
    m_extentY = std::max(m_extentY, TruncPixel(maxY / m_zoom));
    // A margin of 50 picture pixels is added: 306 gives 356 / 10 = 35, times zoom 2 is 70 units or
    // 700 pixels. The view goes back to 0, 0, and the last argument stops SetScrollbars from
    // requesting another refresh during this paint.
    if (m_extentX > virtualSize.x || m_extentY > virtualSize.y)
        SetScrollbars(10, 10, TruncPixel(((m_extentX + 50) / 10) * m_zoom),
                      TruncPixel(((m_extentY + 50) / 10) * m_zoom), 0, 0, true);
}

void CScrollWindow::DrawLabel(wxDC& dc, wxString text, int x, int y) {
    // GetTextExtent measures with the DC's current font, so the font is set first.
    dc.SetFont(m_labelFont);
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, x + 2, y - extent.y - 2);
}

void CScrollWindow::DrawCrosshair(wxDC& dc) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    // The cursor is -1 when no point is chosen, and RemoveCoord does not adjust it, so it can also
    // lie beyond the end of the list.
    if (m_cursor < 0 || m_cursor >= static_cast<int>(m_transformed.size())) return;
    const wxPoint at = WindowPosition(*m_transformed[m_cursor]);
    dc.DrawLine(0, at.y, m_paintClient.x, at.y);
    dc.DrawLine(at.x, 0, at.x, m_paintClient.y);
}

void CScrollWindow::DrawResiduals(wxDC& dc, int series) {
    const SResidualInfo& info = m_series.at(series);
    dc.SetPen(*wxThePenList->FindOrCreatePen(info.colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(info.colour, wxBRUSHSTYLE_SOLID));
    // At scale 0 every vector would be infinitely long: none is drawn.
    if (!(m_residualScale > 0)) return;
    const double s = m_residualScale;
    for (auto& record : m_reference) {
        // A record's vectors end at the last series that contained its point; a higher index would
        // read past them.
        if (!record->hasResiduals || record->residualCount <= series) continue;
        const wxPoint at = WindowPosition(*record);
        const double a = record->dx[series] * 1000, b = record->dy[series] * 1000;
        // Angle from north, clockwise, since the easting comes first. With dx 0.02 m, dy 0 and
        // scale 10, a is 20, the angle is 90 degrees and the line ends 100 pixels to the right. A
        // northward residual points up, because window y grows downward.
        const double angle = std::atan2(a, b);
        const double length = std::sqrt(b * b + a * a);
        const int ex = at.x - TruncPixel(std::sin(angle) * (-50) / s * length);
        const int ey = at.y - TruncPixel(std::cos(angle) * 50 / s * length);
        // Heights use the same scale on a vertical line: 5 mm at scale 10 goes up 25 pixels, a
        // negative value goes down.
        const int hy = at.y - TruncPixel(record->dz[series] * 1000 * (50 / s));
        if (info.showPositions) dc.DrawLine(at.x, at.y, ex, ey);
        if (info.showHeights) dc.DrawLine(at.x, at.y, at.x, hy);
    }
}

void CScrollWindow::UpdateScaleBar(wxDC&) {
    // One point gives no distance to measure; the bar keeps its previous state.
    if (m_reference.size() < 2) return;
    // The bar depends on the zoom, so an ordinary repaint reuses the last result unless the
    // reference points have been cleared since.
    if (m_zoom == g_scaleBarZoom && !m_scaleBarDirty) return;
    const SViewCoord *maxX = m_reference[0].get(), *minX = maxX, *maxY = maxX, *minY = maxX;
    for (auto& record : m_reference) {
        const CXKvPoint* p = record->point;
        if (p->GetX() > maxX->point->GetX()) maxX = record.get();
        if (p->GetX() < minX->point->GetX()) minX = record.get();
        if (p->GetY() > maxY->point->GetY()) maxY = record.get();
        if (p->GetY() < minY->point->GetY()) minY = record.get();
    }
    double dpix, dworld;
    // Uses the axis with the larger ground span, which gives the more exact ratio of metres to
    // pixels.
    if (maxX->point->GetX() - minX->point->GetX() > maxY->point->GetY() - minY->point->GetY()) {
        dpix = std::fabs(maxX->imageX * m_zoom - minX->imageX * m_zoom);
        dworld = std::fabs(maxX->point->GetX() - minX->point->GetX());
    } else {
        dpix = std::fabs(maxY->imageY * m_zoom - minY->imageY * m_zoom);
        dworld = std::fabs(maxY->point->GetY() - minY->point->GetY());
    }
    // Points with the same coordinates would otherwise give a division by zero or a ground length
    // of zero.
    if (std::fabs(dpix) < 1e-12) dpix = 1;
    if (std::fabs(dworld) < 1e-12) dworld = 1;
    const int bar = m_paintClient.x < 160 ? m_paintClient.x / 2 : 80;
    // Ground length under the full bar: 1000 m shown on 400 pixels with a bar of 80 gives 200 m,
    // times the unit factor.
    ComputeScaleBar(GetUnitFactor() * (dworld / dpix * bar), bar);
    g_scaleBarZoom = m_zoom;
    m_scaleBarDirty = false;
}

void CScrollWindow::ComputeScaleBar(double c, int bar) {
    // A NaN or infinite ground length (a NaN coordinate) has no round value.
    if (!std::isfinite(c) || c <= 0) return;
    // Rounds down to one leading digit and shortens the bar to match. For 345.6 and a bar of 80: n
    // = 345, p = 100, r = 300, length 300 * 80 / 345.6 = 69 pixels, text 300 m. The digits are
    // counted on doubles, so a huge length cannot overflow an int.
    if (c > 1) {
        const double n = std::trunc(c);
        int digits = 1;
        for (double rest = n; rest >= 10; rest = std::trunc(rest / 10)) ++digits;
        const double p = std::pow(10.0, digits - 1);
        const double r = std::trunc(n / p) * p;
        m_scaleBarLength = TruncPixel(r * bar / c);
        // Exactly 1000 still reads 1000 m; 2000 reads 2 km.
        if (r > 1000) {
            m_scaleBarUnit = "km";
            m_scaleBarText = wxString::Format("%lg %s", r / 1000, m_scaleBarUnit);
        } else {
            m_scaleBarUnit = "m";
            m_scaleBarText = wxString::Format("%d %s", static_cast<int>(r), m_scaleBarUnit);
        }
    } else if (c < 1) {
        int k = 0;
        // Counts the decimal places up to the first nonzero digit: 0.037 gives k = 2, v = 0.03 and
        // a bar of 0.03 * 80 / 0.037 = 64 pixels.
        for (double scaled = c; scaled < 1; scaled *= 10) ++k;
        const double q = std::pow(10.0, k);
        const double v = std::trunc(q * c) / q;
        m_scaleBarLength = TruncPixel(v * bar / c);
        m_scaleBarUnit = "m";
        m_scaleBarText = wxString::Format("%.3lf %s", v, m_scaleBarUnit);
    } else {
        m_scaleBarLength = 0;
    }
}

void CScrollWindow::DrawLegend(wxDC& dc) {
    if (m_scaleBarLength == -10) return;
    m_legendWidth = 0;
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(GetFont());
    std::vector<wxString> texts;
    // All texts are measured before anything is drawn, since the widest one decides where the box
    // begins.
    for (const SResidualInfo& info : m_series) {
        texts.push_back(wxString::Format("%.0lf mm (%s)", m_residualScale, info.label));
        m_legendWidth = std::max(m_legendWidth, dc.GetTextExtent(texts.back()).x);
    }
    m_legendWidth =
        std::max({m_legendWidth, dc.GetTextExtent(m_scaleBarText).x, m_scaleBarLength + 15});
    // The box ends 5 pixels from the right edge and 10 above the bottom. With a client width of
    // 800 and a legend width of 95, x0 is 685 and the box runs from 690 to 795.
    const int x0 = m_paintClient.x - 20 - m_legendWidth;
    const int y0 = m_paintClient.y - 10;
    m_legendHeight = GetResidualSeriesCount() * 25 + 35;
    const int top = y0 - m_legendHeight;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x0 + 5, top, m_legendWidth + 10, m_legendHeight);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(x0 + 10, top + 5, m_scaleBarLength, 2);
    dc.DrawText(m_scaleBarText, x0 + 10, top + 10);
    for (int k = 0; k < GetResidualSeriesCount(); ++k) {
        const wxColour& colour = m_series[k].colour;
        dc.SetPen(*wxThePenList->FindOrCreatePen(colour, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_SOLID));
        // The sample line is 50 pixels long because DrawResiduals draws a residual of
        // m_residualScale millimetres at that length.
        dc.DrawRectangle(x0 + 10, top + 35 + 25 * k, 50, 2);
        dc.DrawText(texts[k], x0 + 10, top + 40 + 25 * k);
    }
}

void CScrollWindow::OnSize(wxSizeEvent& event) {
    if (m_showScales) {
        const wxSize size = GetClientSize();
        // The legend sticks to the bottom right corner, so the repainted area must cover its old
        // and new place. Growing from 800 to 850 with a legend width of 95 gives 95 + 50 + 20 =
        // 165, which starts at 685, left of the old box at 690.
        const int c = m_legendWidth + std::abs(size.x - g_lastClient.x) + 20;
        const int f = std::abs(size.y - g_lastClient.y) + m_legendHeight + 10;
        RefreshRect(wxRect(size.x - c, size.y - f, c, f));
        g_lastClient = size;
    }
    // Lets the scrolled window's own size handling run as well.
    event.Skip();
}

void CScrollWindow::OnScroll(wxScrollWinEvent& event) {
    if (m_showScales) {
        const wxPoint start = GetViewStart();
        const wxSize size = GetClientSize();
        // Scrolling shifts the painted legend with the picture, so the area grows by the distance
        // moved: 3 units add 30 pixels.
        const int c = m_legendWidth + std::abs((start.x - g_lastViewStart.x) * 10) + 20;
        const int d = m_legendHeight + std::abs((start.y - g_lastViewStart.y) * 10) + 10;
        RefreshRect(wxRect(size.x - c, size.y - d, c, d));
        g_lastViewStart = start;
    }
    // Without this the event would count as handled and the toolkit's own scrolling would not
    // follow.
    event.Skip();
}
