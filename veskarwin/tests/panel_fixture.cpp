/*
 * Hosts the transformation panel in a bare frame and drives it as a user would, by texts, buttons
 * and selections found through window ids. Build must come before any of these, and the settings
 * must be complete before Build applies them to the panel.
 */
#include "panel_fixture.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include "panel_driver.h"
#include "single_input.h"

void PanelFixture::SetUp() {
    DefaultSettings();
}

void PanelFixture::DefaultSettings() {
    settings = SSettings();
    settings[SSettings::m_nInFrame] = 2;
    settings[SSettings::m_nOutFrame] = 0;
    settings[SSettings::m_nInCoordType] = 2;
    settings[SSettings::m_nOutCoordType] = 2;
    for (int field : {SSettings::m_nInViewWidth, SSettings::m_nInViewHeight,
                      SSettings::m_nOutViewWidth, SSettings::m_nOutViewHeight})
        settings[field] = 400;
}

void PanelFixture::Build() {
    frame = new wxFrame(nullptr, wxID_ANY, "panel", wxDefaultPosition, wxSize(1100, 720));
    panel = new CKvTransformModul(frame);
    // A failed ASSERT returns from Build only, leaving the frame hidden; callers continue unless
    // they check for it.
    ASSERT_EQ(panel->Create(), 0);
    ASSERT_TRUE(panel->SetPirelMode(true));
    ASSERT_TRUE(panel->ApplySettings(&settings));
    frame->Show();
}

void PanelFixture::Destroy() {
    if (frame) frame->Destroy();
    frame = nullptr;
    panel = nullptr;
    // A top-level window is only queued by Destroy; idle processing deletes it now, so it does not
    // linger into the next build.
    wxTheApp->ProcessIdle();
}

void PanelFixture::TearDown() {
    // A child window is deleted at once, so the panel goes while its frame still exists.
    if (panel) panel->Destroy();
    panel = nullptr;
    Destroy();
}

wxString PanelFixture::Label(int panelId, int labelId) const {
    return Control(panelId)->FindWindow(labelId)->GetLabel();
}

void PanelFixture::Type(int panelId, const char* x, const char* y, const char* z) {
    // The cast is unchecked, so panelId must name a CKvSingleInputCart.
    static_cast<CKvSingleInputCart*>(Control(panelId))
        ->SetTexts(wxString::FromUTF8(x), wxString::FromUTF8(y), wxString::FromUTF8(z));
}

void PanelFixture::Press(int id) {
    PressButton(Control(id));
}

void PanelFixture::Select(int id, int n) {
    ASSERT_TRUE(SelectAndProcess(Control(id), n));
}

void PanelFixture::Screenshot(const std::string& name) {
    // Layout, pending paints and queued events must be finished before the pixels are copied.
    frame->Layout();
    frame->Update();
    wxYield();
    const wxSize size = frame->GetClientSize();
    wxBitmap bitmap(size);
    {
        // The inner block ends both device contexts, which releases the bitmap before it is
        // converted.
        wxClientDC screen(frame);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(name, wxBITMAP_TYPE_PNG));
}
