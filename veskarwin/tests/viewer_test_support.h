// What the viewer tests share: a canvas in a frame of known size, a plain
// georeference (image pixels = metres times a factor), scripted dialogs of
// any type, and pixels of a rendered canvas.
#pragma once

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/testing.h>

#include <functional>
#include <memory>

#include "scroll_window.h"
#include "trafokern/kv_point.h"

// Georeference values that map (x, y) metres to (k x, k y) image pixels.
inline std::array<double, 10> LinearGeoreference(double k) {
    std::array<double, 10> p{};
    p[4] = (k - 1) * 1000;  // du term of image x
    p[7] = (k - 1) * 1000;  // dv term of image y
    return p;
}

inline CXKvPoint* NewPoint(const wxString& name, double x, double y, double z) {
    return new CXKvPoint(name, x, y, z, 0.001, 0.001, 0.001, 0, 0, 0);
}

// A canvas in a shown frame; the frame is destroyed with the fixture.
struct CanvasFixture {
    wxFrame* frame;
    CScrollWindow* canvas;

    explicit CanvasFixture(wxSize client = wxSize(400, 300)) {
        frame = new wxFrame(nullptr, wxID_ANY, "canvas");
        canvas = new CScrollWindow(frame, true, true, false, false);
        frame->SetClientSize(client);
        canvas->SetSize(client);
        frame->Show();
    }
    ~CanvasFixture() { delete frame; }
    CanvasFixture(const CanvasFixture&) = delete;
    CanvasFixture& operator=(const CanvasFixture&) = delete;

    void SetLinear(double k) {
        const auto p = LinearGeoreference(k);
        canvas->SetGeoreference(10, p.data());
    }
};

// The canvas drawn on a white bitmap of the given size.
inline wxImage RenderCanvas(CScrollWindow* canvas, wxSize size) {
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        canvas->Render(dc, size, wxPoint(0, 0));
    }
    return bitmap.ConvertToImage();
}

inline bool IsReddish(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 110 && image.GetBlue(x, y) < 110;
}
inline bool IsWhite(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// A modal dialog of type T answered by the given function.
template <class T>
class ScriptedDialog : public wxExpectModalBase<T, ScriptedDialog<T>> {
  public:
    explicit ScriptedDialog(std::function<int(T*)> answer) : m_answer(std::move(answer)) {}

  protected:
    int OnInvoked(T* dialog) const override { return m_answer(dialog); }

  private:
    std::function<int(T*)> m_answer;
};

// A message box whose text starts with the given text, answered with OK.
class ExpectMessageStart : public wxExpectModalBase<wxMessageDialog, ExpectMessageStart> {
  public:
    explicit ExpectMessageStart(const wxString& start) : m_start(start) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_TRUE(dialog->GetMessage().StartsWith(m_start)) << dialog->GetMessage().utf8_str();
        return wxID_OK;
    }

  private:
    wxString m_start;
};
