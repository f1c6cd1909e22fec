#include "veskar_start.h"

#include <wx/cmdline.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

#include "main_layout.h"
#include "platform/install_root.h"
#include "text_table.h"
#include "trafokern/kv_exception.h"
#include "veskar_frame.h"

const char* const kVeskarFrameTitle = "Tarvo® / OSTAV VESKAR_NI / Pirel-Mode ";

namespace {

const wxCmdLineEntryDesc kCommandLine[] = {
    {wxCMD_LINE_SWITCH, "selbsttest", "selbsttest", "", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
};

}  // namespace

wxMenuBar* CreateProgramMenuBar() {
    wxMenuBar* bar = CreateMenuBar();
    auto* help = new wxMenu;
    help->Append(ID_MENU_INFO, "Info\tF1", wxString());
    help->Append(ID_MENU_DLL_INFO, "DLL-Info", wxString());
    bar->Append(help, "&Hilfe");
    return bar;
}

CVeskarStart::CVeskarStart() = default;
CVeskarStart::~CVeskarStart() = default;

bool CVeskarStart::Run(int argc, wxChar** argv) {
    platform::PublishInstallRoot();

    m_parser = std::make_unique<wxCmdLineParser>(kCommandLine, argc, argv);
    if (m_parser->Parse(true) != 0) return false;

    g_pVeskarHashMap->SetDefaultTexts();

    wxMenuBar* bar = CreateProgramMenuBar();
    auto* frame = new CVeskarFrame(nullptr, wxString::FromUTF8(kVeskarFrameTitle), m_parser.get());
    frame->SetPirelMode(true);
    frame->SetMenuBar(bar);
    frame->CreateStatusBar(1, wxST_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, wxStatusLineNameStr);

    bool started = false;
    try {
        started = frame->Init();
    } catch (CXKvException* e) {
        // Without its reason and the file's name the user could not start
        // the program again.
        wxMessageBox(e->GetMessage() + "\n\n" + frame->GetSettingsPath(), VeskarText(612),
                     wxOK | wxICON_ERROR);
        delete e;
    }
    if (!started) {
        frame->Destroy();
        return false;
    }
    frame->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    frame->Layout();
    frame->Show(true);
    m_frame = frame;
    frame->CheckCommandLine();
    return true;
}
