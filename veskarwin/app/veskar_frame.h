// The desktop program's main window: it owns the settings and the language
// file, shows one of its three module panels at a time (transformation,
// Japan generator, Germany generator), answers the help menu and stores its
// geometry when it closes.
#pragma once

#include <wx/frame.h>

#include <memory>

#include "veskar_settings.h"

class CKvPatchModul;
class CKvPatchModulD;
class CKvTransformModul;
class wxCmdLineParser;
class wxFileName;
class wxMenuBar;
class wxToolBar;

// The title of the about box; the main frame's title adds " / Pirel-Mode ".
extern const char* const kVeskarProgramName;

class CVeskarFrame : public wxFrame {
  public:
    CVeskarFrame(wxWindow* parent, const wxString& title, wxCmdLineParser* commandLine);
    ~CVeskarFrame() override;

    // Builds the modules, loads the settings (a file that cannot be read
    // throws CXKvException) and starts the stored module; false when a
    // module cannot start.
    bool Init();
    bool Start();
    void LoadLanguage();
    void HideCurrentModule();
    void HideAllModules();
    void SelectModule(int module);
    void CheckCommandLine();
    void SetPirelMode(bool pirel) { m_pirelMode = pirel; }

    wxToolBar* OnCreateToolBar(long style, wxWindowID id, const wxString& name) override;

    // For the application's start-up and the tests.
    SSettings* GetSettings() const { return m_settings.get(); }
    // The settings file; empty before Init.
    wxString GetSettingsPath() const;
    const wxFileName& GetLanguageFile() const { return *m_languageFile; }
    int GetCurrentModule() const { return *m_currentModule; }
    CKvTransformModul* TransformModul() const { return m_transform; }
    CKvPatchModul* JapanModul() const { return m_japan; }
    CKvPatchModulD* GermanyModul() const { return m_germany; }

  private:
    // The panel and the size fields of a module (0 to 2); null and -1 for
    // another value.
    wxWindow* ModulePanel(int module) const;
    static int WidthField(int module);
    void ShowModule(int module);
    void SetModuleLanguage(int module);
    void RelabelMenus();

    void OnMenuSinglePoint(wxCommandEvent& event);
    void OnMenuFile(wxCommandEvent& event);
    void OnMenuTransformation(wxCommandEvent& event);
    void OnMenuGeneratorJapan(wxCommandEvent& event);
    void OnMenuGerman(wxCommandEvent& event);
    void OnMenuEnglish(wxCommandEvent& event);
    void OnMenuJapanese(wxCommandEvent& event);
    void OnMenuInfo(wxCommandEvent& event);
    void OnMenuDllInfo(wxCommandEvent& event);
    void OnMenuClose(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    bool m_pirelMode = false;
    std::unique_ptr<CVeskarSettingsInterface> m_settingsInterface;
    std::unique_ptr<SSettings> m_settings;
    std::unique_ptr<wxFileName> m_languageFile;
    wxMenuBar* m_menuBar = nullptr;
    wxToolBar* m_toolBar = nullptr;
    wxCmdLineParser* m_commandLine;
    double m_saveVersion = 1.0;
    std::unique_ptr<int> m_currentModule;
    int m_moduleToShow = 0;
    CKvTransformModul* m_transform = nullptr;
    CKvPatchModul* m_japan = nullptr;
    CKvPatchModulD* m_germany = nullptr;

    wxDECLARE_EVENT_TABLE();
};
