/*
 * Runs the main window: it switches between three module panels, loads the language texts and
 * keeps sizes, positions and paths in the settings. After construction Init must succeed first, as
 * it creates the panels and settings the handlers work on. A menu or tool command for a panel goes
 * through HideCurrentModule, which stores the frame's size, to ShowModule, which puts the new
 * panel into g_pMainSizer and calls LoadLanguage for texts and size. OnClose writes the settings
 * back and destroys the frame.
 */
#include "veskar_frame.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "info_box.h"
#include "main_layout.h"
#include "patch_modul.h"
#include "patch_modul_d.h"
#include "service_port.h"
#include "text_table.h"
#include "trafokern/env_path.h"
#include "transform_modul.h"

const char* const kVeskarProgramName = "Tarvo® / OSTAV VESKAR_NI";

namespace {

// The maker's web address by language (text 650).
const char* const kMakerAddressGerman = "www.veskar.example";
const char* const kMakerAddressOther = "www.veskar.example/en";

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CVeskarFrame, wxFrame)
    EVT_MENU(ID_TOOL_TRANSFORMATION, CVeskarFrame::OnMenuTransformation)
    EVT_MENU(ID_TOOL_GENERATOR_JAPAN, CVeskarFrame::OnMenuGeneratorJapan)
    EVT_MENU(ID_MENU_SINGLE_POINT, CVeskarFrame::OnMenuSinglePoint)
    EVT_MENU(ID_MENU_FILE, CVeskarFrame::OnMenuFile)
    EVT_MENU(ID_MENU_GENERATOR_JAPAN, CVeskarFrame::OnMenuGeneratorJapan)
    EVT_MENU(ID_MENU_GERMAN, CVeskarFrame::OnMenuGerman)
    EVT_MENU(ID_MENU_ENGLISH, CVeskarFrame::OnMenuEnglish)
    EVT_MENU(ID_MENU_JAPANESE, CVeskarFrame::OnMenuJapanese)
    EVT_MENU(ID_MENU_INFO, CVeskarFrame::OnMenuInfo)
    EVT_MENU(ID_MENU_DLL_INFO, CVeskarFrame::OnMenuDllInfo)
    EVT_MENU(ID_MENU_CLOSE, CVeskarFrame::OnMenuClose)
    EVT_CLOSE(CVeskarFrame::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    CVeskarFrame::CVeskarFrame(wxWindow* parent, const wxString& title,
                               wxCmdLineParser* commandLine)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER, "kverrorframe"),
      m_languageFile(std::make_unique<wxFileName>()),
      m_commandLine(commandLine),
      m_currentModule(std::make_unique<int>(0)) {
    wxIcon icon;
    icon.CopyFromBitmap(GetToolBitmap(2));
    SetIcon(icon);
    SetSizer(new wxBoxSizer(wxVERTICAL));

    // The first variable that is set and not empty decides. For a value of C:\T the language
    // directory is C:\T\components\veskar\lang with the user variable and C:\T\veskar\lang with
    // the root variable. Only the directory is fixed here; LoadLanguage adds the file name.
    wxString root;
    if (GetEnvPath("TARVO_USER_DIR", &root) && !root.empty()) {
        m_languageFile->AssignDir(root);
        m_languageFile->AppendDir("components");
        m_languageFile->AppendDir("veskar");
        m_languageFile->AppendDir("lang");
    } else if (GetEnvPath("TARVO_ROOT_DIR", &root) && !root.empty()) {
        m_languageFile->AssignDir(root);
        m_languageFile->AppendDir("veskar");
        m_languageFile->AppendDir("lang");
    } else {
        wxMessageBox(VeskarText(523), VeskarText(612), wxOK, this);
    }
}

// The base class deletes the frame's sizer, so the shared pointer is cleared first. Another
// window's sizer is left alone.
CVeskarFrame::~CVeskarFrame() {
    if (g_pMainSizer == GetSizer()) g_pMainSizer = nullptr;
}

wxString CVeskarFrame::GetSettingsPath() const {
    return m_settingsInterface ? m_settingsInterface->GetFileName()->GetFullPath() : wxString();
}

bool CVeskarFrame::Init() {
    if (!CreateMainLayout(this, false, true)) return false;
    m_transform = static_cast<CKvTransformModul*>(FindWindow(ID_MODULE_TRANSFORM));
    m_japan = static_cast<CKvPatchModul*>(FindWindow(ID_MODULE_JAPAN));
    m_germany = static_cast<CKvPatchModulD*>(FindWindow(ID_MODULE_GERMANY));

    m_settingsInterface = std::make_unique<CVeskarSettingsInterface>();
    m_settings = std::make_unique<SSettings>();
    // Null without a menu bar, and RelabelMenus then does nothing; the bar must be attached before
    // Init.
    m_menuBar = GetMenuBar();
    m_settingsInterface->Load(m_settings.get());

    if (!m_transform->SetPirelMode(m_pirelMode)) return false;
    m_japan->SetPaths(m_settings->m_strJgdFile, m_settings->m_strOutputPath);
    m_germany->FillStateList(m_transform->GetServiceHandle());
    if (!Start()) return false;
    // Start has already loaded the texts through ShowModule. This second call sizes the frame
    // again: for a stored module outside 0 to 2 Start asks for a size of 0 by 0, and here the
    // frame gets the stored size of panel 0.
    LoadLanguage();
    return true;
}

bool CVeskarFrame::Start() {
    SSettings& s = *m_settings;
    if (s[SSettings::m_nLanguage] == 0) s[SSettings::m_nLanguage] = 1;
    if (m_transform->GetLastError() != 0) return false;
    s[SSettings::m_nInFrame] = 2;
    s[SSettings::m_nOutFrame] = 0;
    if (!m_transform->ApplySettings(m_settings.get())) return false;

    // A stored module 2 opens panel 0, as does any other value except 1.
    int module = 0;
    wxSize size(0, 0);
    switch (s[SSettings::m_nModule]) {
        case 0:
        case 2:
            size = wxSize(s[SSettings::m_nTransformWidth], s[SSettings::m_nTransformHeight]);
            break;
        case 1:
            module = 1;
            size = wxSize(s[SSettings::m_nPatchWidth], s[SSettings::m_nPatchHeight]);
            break;
        default:
            break;
    }
    m_moduleToShow = module;
    // CreateMainLayout has put all three panels into the sizer. They must be detached first,
    // because ShowModule adds its panel and a window may be in a sizer only once.
    HideAllModules();
    SelectModule(module);
    SetSize(s[SSettings::m_nFrameX], s[SSettings::m_nFrameY], size.GetWidth(), size.GetHeight(),
            wxSIZE_AUTO);
    return true;
}

wxWindow* CVeskarFrame::ModulePanel(int module) const {
    switch (module) {
        case 0:
            return m_transform;
        case 1:
            return m_japan;
        case 2:
            return m_germany;
        default:
            return nullptr;
    }
}

// Index of the panel's width in the settings. Callers take the next index as the height, so each
// height field must directly follow its width. -1 means the module has no size fields.
int CVeskarFrame::WidthField(int module) {
    switch (module) {
        case 0:
            return SSettings::m_nTransformWidth;
        case 1:
            return SSettings::m_nPatchWidth;
        case 2:
            return SSettings::m_nPatchDWidth;
        default:
            return -1;
    }
}

// The reference writes straight into the settings. Panel 1 turns 0 and 1 into 2 and keeps 2 and 3;
// the others force 1. So language 3 on panel 1 becomes 1 on panel 0 and comes back as 2.
void CVeskarFrame::SetModuleLanguage(int module) {
    int& language = (*m_settings)[SSettings::m_nLanguage];
    if (module == 1) {
        if (language == 0 || language == 1) language = 2;
    } else {
        language = 1;
    }
}

// Adds the module's panel, sets its language and shows it.
void CVeskarFrame::ShowModule(int module) {
    wxWindow* panel = ModulePanel(module);
    (*m_settings)[SSettings::m_nModule] = module;
    // The steps depend on their order: LoadLanguage reads the module and language set before it,
    // and a panel can take the focus only once it is shown. The final Layout places the panel,
    // which the sizer skipped while it was hidden.
    g_pMainSizer->Add(panel, 0, kModuleFlags, 5);
    SetModuleLanguage(module);
    LoadLanguage();
    panel->Show();
    panel->SetFocus();
    g_pMainSizer->Layout();
    *m_currentModule = module;
}

void CVeskarFrame::SelectModule(int module) {
    if (ModulePanel(module))
        ShowModule(module);
    else
        *m_currentModule = module;
}

// Stores the frame's size under the module being left; it must run before ShowModule, whose
// LoadLanguage resizes the frame.
void CVeskarFrame::HideCurrentModule() {
    const int module = *m_currentModule;
    wxWindow* panel = ModulePanel(module);
    if (!panel) return;
    const wxSize size = GetSize();
    (*m_settings)[WidthField(module)] = size.GetWidth();
    (*m_settings)[WidthField(module) + 1] = size.GetHeight();
    panel->Hide();
    g_pMainSizer->Detach(panel);
}

void CVeskarFrame::HideAllModules() {
    for (int module = 0; module < 3; ++module) {
        ModulePanel(module)->Hide();
        g_pMainSizer->Detach(ModulePanel(module));
    }
}

void CVeskarFrame::RelabelMenus() {
    if (!m_menuBar) return;
    m_menuBar->SetMenuLabel(0, VeskarText(300));
    if (m_menuBar->GetMenuCount() > 1) m_menuBar->SetMenuLabel(1, VeskarText(303));
    // A label without its accelerator would take the key away (Ctrl-Q, F1).
    const struct {
        int id;
        int text;
    } items[] = {{ID_MENU_CLOSE, 304}, {ID_MENU_INFO, 313}, {ID_MENU_DLL_INFO, 314}};
    for (const auto& item : items) {
        wxMenuItem* menuItem = m_menuBar->FindItem(item.id);
        if (!menuItem) continue;
        // If the old label ends in a tab and "Ctrl-Q" and the new text is "Close", the result is
        // "Close", a tab and "Ctrl-Q". A text with its own tab stays as it is.
        wxString label = VeskarText(item.text);
        const wxString accel = menuItem->GetItemLabel().AfterFirst('\t');
        if (!label.Contains("\t") && !accel.empty()) label += "\t" + accel;
        menuItem->SetItemLabel(label);
    }
}

// A language outside 1 to 3 keeps the texts already loaded, but the menus and the size are still
// brought up to date.
void CVeskarFrame::LoadLanguage() {
    SSettings& s = *m_settings;
    static const char* const kFiles[] = {"german.lng", "english.lng", "japanese.lng"};
    const int language = s[SSettings::m_nLanguage];
    if (language >= 1 && language <= 3) {
        m_languageFile->SetFullName(kFiles[language - 1]);
        g_pVeskarHashMap->SetLanguageFile(*m_languageFile);
        g_pVeskarHashMap->ReadLanguageFile();
        g_pVeskarHashMap->SetText(650, language == 1 ? kMakerAddressGerman : kMakerAddressOther);
    }
    RelabelMenus();

    GetSizer()->Layout();
    // Fit changes the frame's size, so the stored size has to be set after it.
    GetSizer()->Fit(this);
    const int module = s[SSettings::m_nModule];
    wxSize best;
    if (module == 0)
        best = m_transform->GetBestModuleSize();
    else if (wxWindow* panel = ModulePanel(module); panel && panel->GetSizer())
        best = panel->GetSizer()->GetMinSize();
    if (WidthField(module) < 0) return;
    // Adds room around the panel: a best size of 600 by 400 gives a minimum of 620 by 500.
    SetMinSize(wxSize(best.GetWidth() + 20, best.GetHeight() + 100));
    SetSize(s[WidthField(module)], s[WidthField(module) + 1]);
}

wxToolBar* CVeskarFrame::OnCreateToolBar(long, wxWindowID id, const wxString&) {
    m_toolBar = new wxToolBar(this, id, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_TEXT | wxNO_BORDER, "toolBar");
    m_toolBar->SetToolBitmapSize(wxSize(30, 30));
    CreateToolBarTools(m_toolBar);
    // Two of the four tools go again, leaving the two that the event table handles. The tool bar
    // must be realized anew after that.
    m_toolBar->DeleteTool(ID_TOOL_PATCH_GENERATOR);
    m_toolBar->DeleteTool(ID_TOOL_PATCH_DUESSELDORF);
    m_toolBar->Realize();
    return m_toolBar;
}

// m_moduleToShow follows the shown panel, because OnClose uses it to choose the size fields.
void CVeskarFrame::OnMenuTransformation(wxCommandEvent&) {
    HideCurrentModule();
    ShowModule(0);
    m_moduleToShow = 0;
}

void CVeskarFrame::OnMenuSinglePoint(wxCommandEvent& event) {
    OnMenuTransformation(event);
    m_transform->SetMode(0);
}

void CVeskarFrame::OnMenuFile(wxCommandEvent& event) {
    OnMenuTransformation(event);
    m_transform->SetMode(1);
}

void CVeskarFrame::OnMenuGeneratorJapan(wxCommandEvent&) {
    HideCurrentModule();
    ShowModule(1);
    m_moduleToShow = 1;
}

// A language picked in the menu lasts until the next panel switch, when SetModuleLanguage may
// change it.
void CVeskarFrame::OnMenuGerman(wxCommandEvent&) {
    (*m_settings)[SSettings::m_nLanguage] = 1;
    LoadLanguage();
}

void CVeskarFrame::OnMenuEnglish(wxCommandEvent&) {
    (*m_settings)[SSettings::m_nLanguage] = 2;
    LoadLanguage();
}

void CVeskarFrame::OnMenuJapanese(wxCommandEvent&) {
    (*m_settings)[SSettings::m_nLanguage] = 3;
    LoadLanguage();
}

void CVeskarFrame::OnMenuClose(wxCommandEvent&) {
    Close(true);
}

void CVeskarFrame::OnMenuDllInfo(wxCommandEvent&) {
    wxMessageBox(wxString::Format("No Dlls loaded\nLoaded third party DLLs:\n     OSTAVDGM.dll "
                                  "(Vers. %d)",
                                  GetServicePort().getDgmVersion()),
                 VeskarText(612), wxOK | wxCENTRE, this);
}

void CVeskarFrame::OnMenuInfo(wxCommandEvent&) {
    const wxString name = wxString::FromUTF8(kVeskarProgramName);
    wxString main = name + "\n";
    if (m_pirelMode) main += "Pirel mode activated\n";
    main += "Programm zur Koordinatentransformation\n\n";
    main +=
        VeskarText(604) + "\n" + VeskarText(605) + "\n" + VeskarText(606) + "\n" + VeskarText(607);
    const wxString version =
        wxString::Format("\nRevision: 1.5.0\ncompiled: %s %s", __DATE__, __TIME__) +
        "\nUnicode compiled";
    // The box destroys itself when closed, so nothing is deleted here. Fit follows the setters,
    // since the new texts differ in size from the placeholders.
    auto* box = new CKvInfoBox(this, name, true);
    box->SetTitle(name);
    box->SetMainText(main);
    box->SetVersionText(version);
    box->SetAgencyLink(VeskarText(651));
    box->SetMakerLink(VeskarText(650));
    box->Fit();
    box->Show();
}

void CVeskarFrame::CheckCommandLine() {
    if (m_commandLine && m_commandLine->Found("selbsttest")) m_transform->StartSelfTest();
}

void CVeskarFrame::OnClose(wxCloseEvent&) {
    SSettings& s = *m_settings;
    const wxSize size = GetSize();
    const wxPoint position = GetPosition();
    if (WidthField(m_moduleToShow) >= 0) {
        s[WidthField(m_moduleToShow)] = size.GetWidth();
        s[WidthField(m_moduleToShow) + 1] = size.GetHeight();
    }
    s[SSettings::m_nFrameX] = position.x;
    s[SSettings::m_nFrameY] = position.y;
    // A negative position resets the frame to 0, 0 and the sizes of panels 0 and 1 to 804 by 652,
    // replacing what was just stored: a frame closed at x = -10 opens in the corner next time.
    if (position.x < 0 || position.y < 0) {
        s[SSettings::m_nTransformWidth] = 804;
        s[SSettings::m_nTransformHeight] = 652;
        s[SSettings::m_nFrameX] = 0;
        s[SSettings::m_nFrameY] = 0;
        s[SSettings::m_nPatchWidth] = 804;
        s[SSettings::m_nPatchHeight] = 652;
    }
    // Handles the transformation panel's two content frames, 0 and 1. Each has four settings in a
    // row: width, height, x and y. A negative position stores 400 by 400 at 0, 0 instead.
    for (int which = 0; which < 2; ++which) {
        const int first = which == 0 ? SSettings::m_nInViewWidth : SSettings::m_nOutViewWidth;
        const wxSize frameSize = m_transform->GetContentFrameSize(which);
        const wxPoint framePosition = m_transform->GetContentFramePosition(which);
        const bool off = framePosition.x < 0 || framePosition.y < 0;
        s[first] = off ? 400 : frameSize.GetWidth();
        s[first + 1] = off ? 400 : frameSize.GetHeight();
        s[first + 2] = off ? 0 : framePosition.x;
        s[first + 3] = off ? 0 : framePosition.y;
    }
    s.m_strJgdFile = m_japan->GetJgdFile();
    s.m_strOutputPath = m_japan->GetOutputPath();
    m_settingsInterface->Save(m_settings.get(), &m_saveVersion);
    Destroy();
}
