// The transformation panel: single points or whole files between ETRS89 and
// the state system of a Land, through one of two service handles (the normal
// one, or the one that completes two-dimensional input with terrain heights).
#pragma once

#include <wx/panel.h>

#include <functional>
#include <memory>

#include "datumcalc.h"
#include "panel_layouts.h"
#include "self_test_input.h"
#include "veskar/veskar_capi.h"

class CFileContentFrame;
class CGraficalOverview;
class CKvFileInputModul;
class CKvFileOutputModul;
class CKvFilePanel;
class CKvSingleInput;
class CKvSingleInputCart;
class CKvSingleInputGeogr;
class CTextCtrl;
class CVeskarDaten;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxRadioBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxFileName;
struct SSettings;

// Window id of the panel in the main frame.
constexpr int kTransformModulId = 10076;

class CKvTransformModul : public wxPanel {
  public:
    enum PanelKind {
        kCartesianPanel = 0,
        kGeographicPanel = 1,
        kProjectedPanel = 2,
        kFilePanel = 3
    };

    CKvTransformModul(wxWindow* parent, int id = kTransformModulId,
                      const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = kPanelStyle,
                      const wxString& name = kPanelName);
    ~CKvTransformModul() override;

    // Builds the controls and opens the normal handle; 0 or the service code.
    int Create();
    // Opens the 2D-to-3D handle; false when it cannot be opened.
    bool SetPirelMode(bool pirel);
    bool ApplySettings(SSettings* settings);
    bool FillStateList();
    void SetMode(int mode);
    // The normal handle (wxWindow::GetHandle is the native window).
    void* GetServiceHandle() const { return m_handle; }
    void* GetCurrentHandle() const { return m_currentHandle; }
    void* Get2DTo3DHandle() const { return m_handle2D; }
    wxPoint GetContentFramePosition(int which) const;
    wxSize GetContentFrameSize(int which) const;
    wxSize GetBestModuleSize();
    void ShowErrorMessage(int code);

    // The self-test (self_test.cpp): drives the panel through every sensible
    // combination of choices with the points of "InputKoordinaten.txt" and
    // writes "Ergebnis.txt" beside it. Always 0.
    int StartSelfTest();
    // 0 read, 1 no input file found (after the message), 2 not opened.
    int ReadSelfTestInput(wxFileName* file);
    // 0 written, 1 not.
    int WriteSelfTestResult(wxFileName* inputFile);

    // Part of the run (transform_modul_run.cpp).
    void ReadHeightAndStrip(int& ok);
    void ShowResult(const DB_koord* out, const wxString& echo);
    void ClearResults();
    bool ConfirmLargeFile(wxString path);
    void GetColumnHeaders(wxArrayString& headers, int& kind, bool input);

    // For the main frame and the tests.
    CVeskarDaten* GetRequest() const { return m_request.get(); }
    CGraficalOverview* GetOverview() const { return m_overview.get(); }
    CFileContentFrame* GetContentFrame(int which) const;
    int GetResultCounter() const { return m_resultCounter; }
    int GetLastError() const { return m_lastError; }
    int GetInputPanelKind() const { return m_inKind; }
    int GetOutputPanelKind() const { return m_outKind; }
    const wxString& GetInputWildcard() const { return m_inWildcard; }
    const wxString& GetOutputWildcard() const { return m_outWildcard; }

  private:
    // Set-up (transform_modul.cpp).
    void FindControls();
    // Opens one handle with a single retry; the handle or null (after the
    // message).
    void* OpenHandle(void* (*open)(int*));
    int Setting(int field) const;
    void Store(int field, int value);
    void UpdateInputSide();
    void UpdateOutputSide();
    void ApplyInputState(const SStateInfo* record);
    void ApplyOutputState(const SStateInfo* record);
    void SetDgmMode(bool checked);
    void UpdateHeightControls(bool enabled, bool checked);
    void EnableStripControls(bool enable);
    void SetInputHeightFields(bool disable);
    void SetOutputHeightFields(bool disable);
    void ShowInputPanel(int kind);
    void ShowOutputPanel(int kind);
    void HideInputPanel(int kind);
    void HideOutputPanel(int kind);
    wxWindow* InputPanel(int kind) const;
    wxWindow* OutputPanel(int kind) const;
    // The entry panel of a format (0 to 2); null for any other value.
    CKvSingleInput* InputEntry(int kind) const;
    CKvSingleInput* OutputEntry(int kind) const;
    void ClearInputEntry();
    const SStateInfo* RecordAt(wxComboBox* list, int index) const;
    const SStateInfo* SelectedRecord(wxComboBox* list) const;
    void SelectSingle(wxChoice* choice, const wxString& item);
    void Message(const wxString& text, long style = wxOK | wxICON_INFORMATION);

    void OnMode(wxCommandEvent& event);
    void OnInputSystem(wxCommandEvent& event);
    void OnInputFormat(wxCommandEvent& event);
    void OnInputLand(wxCommandEvent& event);
    void OnApproxHeight(wxCommandEvent& event);
    void OnDgm(wxCommandEvent& event);
    void OnOutputSystem(wxCommandEvent& event);
    void OnOutputFormat(wxCommandEvent& event);
    void OnOutputLand(wxCommandEvent& event);
    void OnStrip(wxCommandEvent& event);

    // Runs (transform_modul_run.cpp).
    void OnTransform(wxCommandEvent& event);
    void TransformSinglePoint(DB_koord* in, DB_koord* out);
    void TransformFile();
    void OnShowInputFile(wxCommandEvent& event);
    void OnShowOutputFile(wxCommandEvent& event);
    void ShowFileContent(bool input);
    void OnShowProtocol(wxCommandEvent& event);
    void OnSaveList(wxCommandEvent& event);
    // The self-test's steps (self_test.cpp).
    // Selects every system, format, projection and Land of one side that is
    // no AutoState, and calls visit with the side's item texts after prefix.
    void WalkSide(wxChoice* system, wxChoice* format, wxChoice* projection, wxComboBox* land,
                  const wxString& prefix, const std::function<void(const wxString&)>& visit);
    void TestAllCombinations();
    void TestOutputCombinations(const wxString& inputText);
    void TestCombination(const wxString& text);
    void SetTestInput();
    void FindTestOutput();
    void CompareWithTarget(const wxString& text);
    void TestApproximateHeight();
    void TestMeridian();
    // The last row that fits a side's codes; unchanged when none fits.
    void FindTestRow(int frame, int kind, int projection, wxChoice* projectionChoice,
                     wxComboBox* land, const wxString& otherLand, bool useOtherLand,
                     int& current) const;
    // The item texts of a side joined by blanks.
    wxString SelectionText(wxChoice* system, wxChoice* format, wxChoice* projection,
                           wxComboBox* land) const;
    void AppendSelectionLine();
    void AppendResultLine(const wxString& head);
    wxString SelectedCode(wxComboBox* land) const;

    wxArrayString SideTexts(int systemId, int formatId, int projectionId, int landId) const;

    bool m_2DTo3D = false;
    CFileContentFrame* m_inContent = nullptr;
    CFileContentFrame* m_outContent = nullptr;
    CKvFileInputModul* m_inFile = nullptr;
    CKvFileOutputModul* m_outFile = nullptr;
    CKvSingleInputCart* m_inCart = nullptr;
    CKvSingleInputCart* m_outCart = nullptr;
    CKvSingleInputGeogr* m_inGeogr = nullptr;
    CKvSingleInputGeogr* m_outGeogr = nullptr;
    CKvSingleInputCart* m_inProjected = nullptr;
    CKvSingleInputCart* m_outProjected = nullptr;
    int m_inKind = kProjectedPanel;
    int m_outKind = kProjectedPanel;
    wxRadioBox* m_mode = nullptr;
    wxChoice* m_inSystem = nullptr;
    wxChoice* m_outSystem = nullptr;
    wxChoice* m_inFormat = nullptr;
    wxChoice* m_outFormat = nullptr;
    wxChoice* m_inProjection = nullptr;
    wxChoice* m_outProjection = nullptr;
    wxComboBox* m_inLand = nullptr;
    wxComboBox* m_outLand = nullptr;
    wxCheckBox* m_approx = nullptr;
    wxTextCtrl* m_approxText = nullptr;
    wxCheckBox* m_dgm = nullptr;
    wxCheckBox* m_strip = nullptr;
    wxTextCtrl* m_stripText = nullptr;
    CTextCtrl* m_inList = nullptr;
    CTextCtrl* m_outList = nullptr;
    wxWindow* m_protocolButton = nullptr;
    // The sizers of each side's entry and file panels.
    wxSizer* m_inSide = nullptr;
    wxSizer* m_outSide = nullptr;
    wxString m_inWildcard;
    wxString m_outWildcard;
    std::unique_ptr<CVeskarDaten> m_request;
    void* m_handle = nullptr;
    void* m_handle2D = nullptr;
    void* m_currentHandle = nullptr;
    SSettings* m_settings = nullptr;
    int m_resultCounter = 0;
    int m_lastError = 0;
    std::unique_ptr<CGraficalOverview> m_overview;
    bool m_pirelMode = false;
    bool m_pirelDone = false;
    // Self-test state, only while StartSelfTest runs.
    SelfTestInput m_testInput;
    int m_testNumbersPerRow = 10;
    int m_testInputRow = -1;
    int m_testOutputRow = -1;
    std::unique_ptr<wxString> m_testResult;

    wxDECLARE_EVENT_TABLE();
};
