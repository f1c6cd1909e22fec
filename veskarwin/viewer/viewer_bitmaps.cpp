// The viewer's thirteen built-in pictures, drawn once into bitmaps.
#include <wx/dcmemory.h>

#include <array>
#include <functional>

#include "viewer_layouts.h"

namespace {

const wxColour kGrey(0xC0, 0xC0, 0xC0);
const wxColour kGreen(0x34, 0x99, 0x28);
const wxColour kBrown(0x80, 0x40, 0x00);
const wxColour kCyan(0x00, 0xFF, 0xFF);

// Clears a square bitmap, lets paint draw on it and returns it. The callback runs once, before
// Draw() returns, so it may refer to the caller's locals.
wxBitmap Draw(int size, bool transparent, const std::function<void(wxDC&)>& paint) {
    wxBitmap bitmap(size, size, 24);
    {
        // The inner block ends the life of the DC, which releases the bitmap. The mask below reads
        // its pixels and needs them finished and no longer selected.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(transparent ? *wxWHITE : kGrey));
        dc.Clear();
        paint(dc);
    }
    // White pixels become see-through, so a transparent picture must not use white as a drawing
    // colour. The bitmap takes over the mask and deletes it.
    if (transparent) bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

void Letter(wxDC& dc, const wxString& text, const wxColour& colour, const wxColour& edge) {
    wxFont font(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(text);
    // Centres the text in a picture of 25 x 25: an extent of 13 x 21 gives x = 6 and y = 2.
    const int x = (25 - extent.x) / 2, y = (25 - extent.y) / 2;
    dc.SetTextForeground(edge);
    // The outline is the same text drawn four times, one pixel to the left, up, right and down.
    // The letter itself must follow last to cover the middle.
    for (int d = -1; d <= 1; d += 2) {
        dc.DrawText(text, x + d, y);
        dc.DrawText(text, x, y + d);
    }
    dc.SetTextForeground(colour);
    dc.DrawText(text, x, y);
}

// The foot that Arrow() and Bar() share. Both draw it first, so that their shaft, which starts
// above x = 6, covers its tip.
void FootTriangle(wxDC& dc) {
    const wxPoint triangle[] = {{3, 23}, {6, 17}, {9, 23}};
    dc.SetPen(*wxBLUE_PEN);
    dc.SetBrush(*wxBLUE_BRUSH);
    dc.DrawPolygon(3, triangle);
}

void Arrow(wxDC& dc, const wxColour& colour) {
    FootTriangle(dc);
    dc.SetPen(wxPen(colour, 2));
    dc.SetBrush(wxBrush(colour));
    dc.DrawLine(6, 19, 21, 4);
    const wxPoint head[] = {{22, 3}, {14, 5}, {20, 11}};
    dc.DrawPolygon(3, head);
}

void Bar(wxDC& dc, const wxColour& colour) {
    FootTriangle(dc);
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(5, 3, 3, 16);
}

// The flag picks the mark below the digits: a blue triangle or a brown circle. The colour argument
// applies to the digits alone.
void Digits(wxDC& dc, const wxColour& colour, bool triangle) {
    dc.SetPen(triangle ? *wxBLUE_PEN : wxPen(kBrown));
    dc.SetBrush(triangle ? *wxBLUE_BRUSH : wxBrush(kBrown));
    if (triangle) {
        const wxPoint shape[] = {{6, 23}, {12, 14}, {18, 23}};
        dc.DrawPolygon(3, shape);
    } else {
        dc.DrawCircle(12, 19, 5);
    }
    dc.SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    dc.SetTextForeground(colour);
    dc.DrawText("123", 2, 1);
}

void Crosshair(wxDC& dc, bool right) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawLine(2, 12, 23, 12);
    dc.DrawLine(12, 2, 12, 23);
    // The two heads mirror each other about x = 12: 23 becomes 1 and 17 becomes 7.
    const int tip = right ? 23 : 1, back = right ? 17 : 7;
    const wxPoint head[] = {{tip, 5}, {back, 1}, {back, 9}};
    dc.DrawPolygon(3, head);
}

// Painted from back to front: sky, sun, hills, frame. The hills reach past the edge and are cut
// off by the bitmap; the frame comes last so that they do not cover it.
void Landscape(wxDC& dc) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLUE_BRUSH);
    dc.DrawRectangle(1, 1, 23, 14);
    dc.SetBrush(*wxYELLOW_BRUSH);
    dc.DrawCircle(18, 6, 3);
    dc.SetBrush(wxBrush(kGreen));
    dc.DrawEllipse(-4, 11, 18, 16);
    dc.DrawEllipse(8, 13, 20, 16);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, 25, 25);
}

// The index is a fixed number that kTools and the insert-point dialog use, so renumbering a case
// changes their pictures. 2 and 3 are the small transparent ones for the dialog.
wxBitmap Make(int index) {
    switch (index) {
        case 0:
            return Draw(25, false, [](wxDC& dc) { Letter(dc, "R", *wxBLUE, kCyan); });
        case 1:
            return Draw(25, false, [](wxDC& dc) { Letter(dc, "T", kBrown, *wxRED); });
        case 2:
            return Draw(15, true, [](wxDC& dc) {
                const wxPoint shape[] = {{1, 13}, {7, 1}, {13, 13}};
                dc.SetPen(*wxBLUE_PEN);
                dc.SetBrush(*wxBLUE_BRUSH);
                dc.DrawPolygon(3, shape);
            });
        case 3:
            return Draw(15, true, [](wxDC& dc) {
                dc.SetPen(*wxRED_PEN);
                dc.SetBrush(*wxRED_BRUSH);
                dc.DrawCircle(7, 7, 6);
            });
        case 4:
            return Draw(25, false, [](wxDC& dc) { Arrow(dc, *wxRED); });
        case 5:
            return Draw(25, false, [](wxDC& dc) { Arrow(dc, kGreen); });
        case 6:
            return Draw(25, false, [](wxDC& dc) { Bar(dc, *wxRED); });
        case 7:
            return Draw(25, false, [](wxDC& dc) { Bar(dc, kGreen); });
        case 8:
            return Draw(25, false, [](wxDC& dc) { Digits(dc, *wxBLUE, true); });
        case 9:
            return Draw(25, false, [](wxDC& dc) { Digits(dc, *wxRED, false); });
        case 10:
            return Draw(25, false, [](wxDC& dc) { Crosshair(dc, true); });
        case 11:
            return Draw(25, false, [](wxDC& dc) { Crosshair(dc, false); });
        case 12:
            return Draw(25, false, Landscape);
        default:
            return wxNullBitmap;
    }
}

}  // namespace

// Keeps nothing between calls: each call draws the picture anew. Another picture needs a case in
// Make() and a higher limit here.
wxBitmap GetViewerBitmap(int index) {
    if (index < 0 || index > 12) return wxNullBitmap;
    return Make(index);
}
