/*
 * Feeds made-up mouse and key events to a canvas and checks zoom, picked points, message boxes,
 * cursor index and drawn pixels. The events are handled before the sending helper returns, so a
 * dialog opens inside Drag and is answered by the expectations given to wxTEST_DIALOG, in their
 * order. Points kept on a test's stack are taken out of the canvas before they go out of scope.
 */
#include <gtest/gtest.h>
#include <wx/choicdlg.h>

#include "gui_harness.h"
#include "viewer_test_support.h"

namespace {

void Mouse(CScrollWindow* canvas, wxEventType type, int x, int y, bool leftDown) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetLeftDown(leftDown);
    event.SetEventObject(canvas);
    canvas->ProcessWindowEvent(event);
}

// The first motion goes to the midpoint in whole pixels, (102, 110) between (100, 100) and (105,
// 120). With equal ends the drag serves as a click.
void Drag(CScrollWindow* canvas, wxPoint from, wxPoint to) {
    Mouse(canvas, wxEVT_LEFT_DOWN, from.x, from.y, true);
    Mouse(canvas, wxEVT_MOTION, (from.x + to.x) / 2, (from.y + to.y) / 2, true);
    Mouse(canvas, wxEVT_MOTION, to.x, to.y, true);
    Mouse(canvas, wxEVT_LEFT_UP, to.x, to.y, false);
}

void Key(CScrollWindow* canvas, int code) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetEventObject(canvas);
    canvas->ProcessWindowEvent(event);
}

// Reference points A at (100, 100) and B at (300, 200) window pixels.
struct Picking : CanvasFixture {
    Picking() {
        // A factor of 1 makes all ten georeference values 0, so metres, image pixels and, at zoom
        // 1, window pixels coincide. The tests rely on this to aim at a point by its coordinates.
        SetLinear(1);
        canvas->AddReferencePoint(NewPoint("A", 100, 100, 10));
        canvas->AddReferencePoint(NewPoint("B", 300, 200, 20));
        RenderCanvas(canvas, wxSize(400, 300));
    }
};

}  // namespace

TEST(ViewerNavigation, SixBySixDragZoomsFiveByTwentyPicks) {
    Picking f;
    // Both sides of the box must reach the limit to zoom: 5 by 20 is too narrow and picks A, while
    // 6 by 6 is enough.
    wxTEST_DIALOG(Drag(f.canvas, wxPoint(100, 100), wxPoint(105, 120)),
                  ExpectMessageStart("id. Pkt\nA:\n   R 100.000\n   H 100.000\n   h 10.000"));
    EXPECT_EQ(f.canvas->GetZoom(), 1.0);
    Drag(f.canvas, wxPoint(20, 20), wxPoint(26, 26));
    EXPECT_GT(f.canvas->GetZoom(), 10.0);
    EXPECT_FALSE(f.canvas->IsDragging());
}

TEST(ViewerNavigation, OverlappingPointsAskWhichOne) {
    CanvasFixture f;
    f.SetLinear(1);
    f.canvas->AddReferencePoint(NewPoint("A", 100, 100, 1));
    f.canvas->AddReferencePoint(NewPoint("A2", 102, 101, 2));
    RenderCanvas(f.canvas, wxSize(400, 300));
    auto cancel = [&](wxSingleChoiceDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), "PELMOR Punkt-Information");
        return wxID_CANCEL;
    };
    // The click is 1 pixel from A and about 1.4 from A2, so both are within reach. After the
    // cancel no information box may follow; it would be an unexpected dialog and fail the test.
    wxTEST_DIALOG(Drag(f.canvas, wxPoint(101, 100), wxPoint(101, 100)),
                  ScriptedDialog<wxSingleChoiceDialog>(cancel));
    auto second = [](wxSingleChoiceDialog* dialog) {
        dialog->SetSelection(1);
        return wxID_OK;
    };
    wxTEST_DIALOG(Drag(f.canvas, wxPoint(101, 100), wxPoint(101, 100)),
                  ScriptedDialog<wxSingleChoiceDialog>(second), ExpectMessageStart("id. Pkt\nA2:"));
}

TEST(ViewerNavigation, InformationBoxListsTheResidualsOfEverySeries) {
    Picking f;
    XKvPointList vor, nach;
    vor.DeleteContents(true);
    nach.DeleteContents(true);
    vor.Append(NewPoint("A", 100.012, 99.995, 10.003));
    nach.Append(NewPoint("A", 100.001, 100.002, 9.999));
    f.canvas->AddResidualSeries(&vor, *wxRED, "vor");
    f.canvas->AddResidualSeries(&nach, *wxGREEN, "nach");
    // A transformed point on the same spot is reported after the reference.
    CXKvPoint t("T", 100, 100, 0, 0, 0, 0, 0, 0, 0);
    f.canvas->AddTransformedPoint(&t);
    RenderCanvas(f.canvas, wxSize(400, 300));
    // Residuals are series minus reference, one column per series in the order added: dR of vor is
    // 100.012 - 100 = 0.012, dH of nach is 100.002 - 100 = 0.002.
    wxTEST_DIALOG(Drag(f.canvas, wxPoint(100, 100), wxPoint(100, 100)),
                  ExpectMessage("id. Pkt\nA:\n   R 100.000\n   H 100.000\n   h 10.000\nResiduen:\n"
                                "      vor  nach\n"
                                "dR  0.012  0.001 \n"
                                "dH -0.005  0.002 \n"
                                "dh  0.003 -0.001 \n"),
                  ExpectMessageStart("tr. Pkt\nT:"));
    // Locals are destroyed in reverse order, t before f, so the canvas has to drop its pointer
    // first.
    f.canvas->ClearTransformedPoints();
}

TEST(ViewerNavigation, ArrowKeysWrapTheCrosshairOverTheTransformedPoints) {
    CanvasFixture f;
    f.SetLinear(1);
    CXKvPoint p[3] = {{"T1", 10, 10, 0, 0, 0, 0, 0, 0, 0},
                      {"T2", 20, 20, 0, 0, 0, 0, 0, 0, 0},
                      {"T3", 30, 30, 0, 0, 0, 0, 0, 0, 0}};
    for (auto& point : p) f.canvas->AddTransformedPoint(&point);
    Key(f.canvas, WXK_RIGHT);  // not in cross-hair mode: nothing
    EXPECT_EQ(f.canvas->GetCursorIndex(), -1);
    f.canvas->SetCrosshairMode(true);
    EXPECT_EQ(f.canvas->GetCursorIndex(), 0);
    // Three points give the indexes 0 to 2: left from 0 leads to 2, right from 2 to 0, and 'A'
    // changes nothing. Each row starts from the cursor of the row before, so their order matters.
    const struct {
        int key, cursor;
    } steps[] = {{WXK_LEFT, 2},  {WXK_RIGHT, 0}, {WXK_RIGHT, 1}, {WXK_RIGHT, 2},
                 {WXK_RIGHT, 0}, {'A', 0},       {WXK_LEFT, 2},  {WXK_LEFT, 1}};
    for (const auto& step : steps) {
        Key(f.canvas, step.key);
        EXPECT_EQ(f.canvas->GetCursorIndex(), step.cursor) << step.key;
    }
    f.canvas->ClearTransformedPoints();
    EXPECT_EQ(f.canvas->GetCursorIndex(), -1);
}

TEST(ViewerNavigation, RightClickZoomsToTheExtentOnlyWhenActive) {
    CanvasFixture f;
    wxBitmap picture(200, 100, 24);
    f.canvas->SetBackgroundBitmap(&picture);
    const double fitted = f.canvas->GetZoom();
    wxSize client = f.canvas->GetClientSize();
    // The fit adds 50 to each side of the picture, 100 + 50 and 200 + 50, and takes the tighter
    // ratio: a client area of 400 by 300 gives min(2, 1.6) = 1.6.
    EXPECT_DOUBLE_EQ(fitted, std::min(client.y / 150.0, client.x / 250.0));
    f.canvas->ReleaseBitmap();  // inactive, extent kept
    // In the larger window a fit would give about 3.2, so an unchanged zoom shows that the click
    // was ignored.
    f.frame->SetClientSize(800, 600);
    f.canvas->SetSize(800, 600);
    Mouse(f.canvas, wxEVT_RIGHT_DOWN, 10, 10, false);
    EXPECT_EQ(f.canvas->GetZoom(), fitted);
    f.canvas->AddReferencePoint(NewPoint("A", 10, 10, 0));  // active again
    Mouse(f.canvas, wxEVT_RIGHT_DOWN, 10, 10, false);
    client = f.canvas->GetClientSize();
    EXPECT_DOUBLE_EQ(f.canvas->GetZoom(), std::min(client.y / 150.0, client.x / 250.0));
    EXPECT_NE(f.canvas->GetZoom(), fitted);
}

TEST(ViewerNavigation, RubberBandLeftBehindIsCancelledWithoutATrace) {
    Picking f;
    const wxImage before = RenderCanvas(f.canvas, wxSize(400, 300));
    Mouse(f.canvas, wxEVT_LEFT_DOWN, 50, 50, true);
    Mouse(f.canvas, wxEVT_MOTION, 80, 80, true);
    Mouse(f.canvas, wxEVT_MOTION, 150, 120, true);
    Mouse(f.canvas, wxEVT_LEAVE_WINDOW, 399, 120, true);
    EXPECT_FALSE(f.canvas->IsDragging());
    Mouse(f.canvas, wxEVT_LEFT_UP, 150, 120, false);  // neither zooms nor picks
    EXPECT_EQ(f.canvas->GetZoom(), 1.0);
    const wxImage after = RenderCanvas(f.canvas, wxSize(400, 300));
    // The comparison below reads 400 * 300 pixels of 3 bytes from both images, so a size mismatch
    // has to stop the test here.
    ASSERT_EQ(before.GetSize(), after.GetSize());
    EXPECT_EQ(0, memcmp(before.GetData(), after.GetData(), 400 * 300 * 3));
}
