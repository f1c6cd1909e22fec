// The transformation panel's set-up: handles, Land lists, the choices of both
// sides and which controls are enabled or shown.
#include "transform_modul.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "file_panels.h"
#include "grafical_overview.h"
#include "record_text.h"
#include "result_controls.h"
#include "service_port.h"
#include "single_input.h"
#include "text_table.h"
#include "transform_layout.h"
#include "veskar_daten.h"
#include "veskar_settings.h"

namespace {

// The position is the format code: 0, 1, 2. The spelling must match FormatChoice, because the
// items are found by comparing texts.
const char* const kFormatTexts[] = {"kartesisch", "geografisch", "Projektion"};

// The format code of a format choice's text; -1 for none.
int FormatCode(const wxString& text) {
    // Compares texts instead of using the selected position, since SelectSingle may have cut the
    // list to one item: "Projektion" is then at position 0 but still yields code 2.
    for (int code = 0; code < 3; ++code)
        if (text == kFormatTexts[code]) return code;
    return -1;
}

// Labels, wildcard and projection of a side by the Land's projection id.
struct ProjectionLook {
    const char* input[3];
    const char* output[3];
    // Caption of the strip check box on the output side.
    const char* strip;
    // Id in the text table, resolved through VeskarText to the file dialog's wildcard.
    int wildcard;
    const char* projection;
    // The value stored as the side's projection setting.
    int code;
};

// Maps projection ids 1 to 3 to table rows 0 to 2: id 2 gives the UTM row with wildcard 425 and
// code 1. Any other id, such as 0 or 4, gives null, and the callers then leave the side as it is.
// The table is static, so the returned pointer stays valid after the call.
const ProjectionLook* LookOf(int projectionId) {
    static const ProjectionLook kLooks[] = {
        {{"Rechtswert:", "Hochwert:", "Höhe über NHN:"},
         {"Rechtswert:", "Hochwert:", "Höhe über NHN:"},
         "Streifen:",
         426,
         "GK",
         0},
        {{"Easting:", "Northing:", "Ellipsoidische Höhe:"},
         {"East:", "North:", "Ellipsoidische Höhe:"},
         "Zone:",
         425,
         "UTM",
         1},
        {{"Rechtswert:", "Hochwert:", "Höhe:"},
         {"Rechtswert:", "Hochwert:", "Höhe:"},
         "Streifen:",
         427,
         "Soldner",
         2},
    };
    return projectionId >= 1 && projectionId <= 3 ? &kLooks[projectionId - 1] : nullptr;
}

// Taking the array by reference to exactly three elements lets the compiler reject a list of
// another length.
void SetLabels(CKvSingleInputCart* panel, const char* const (&labels)[3]) {
    panel->SetLabels(wxString::FromUTF8(labels[0]), wxString::FromUTF8(labels[1]),
                     wxString::FromUTF8(labels[2]));
}

// Used for ETRS89 on both sides. It equals the output labels of the UTM row above, while a Land
// with UTM gets "Easting:" and "Northing:" on the input side.
const char* const kEtrsLabels[3] = {"East:", "North:", "Ellipsoidische Höhe:"};

}  // namespace

// Ties control ids to handlers. The ids of the choices, check boxes and lists are those given in
// CreateTransformLayout and must be changed in both places together.
wxBEGIN_EVENT_TABLE(CKvTransformModul, wxPanel) EVT_RADIOBOX(10005, CKvTransformModul::OnMode)
    EVT_CHOICE(10007, CKvTransformModul::OnInputSystem) EVT_CHOICE(10009,
                                                                   CKvTransformModul::OnInputFormat)
        EVT_COMBOBOX(10013, CKvTransformModul::OnInputLand)
            EVT_CHECKBOX(10014, CKvTransformModul::OnApproxHeight)
                EVT_CHECKBOX(10016, CKvTransformModul::OnDgm)
                    EVT_CHOICE(10023, CKvTransformModul::OnOutputSystem)
                        EVT_CHOICE(10025, CKvTransformModul::OnOutputFormat)
                            EVT_COMBOBOX(10029, CKvTransformModul::OnOutputLand)
                                EVT_CHECKBOX(10030, CKvTransformModul::OnStrip)
                                    EVT_BUTTON(10041, CKvTransformModul::OnTransform)
                                        EVT_BUTTON(10044, CKvTransformModul::OnShowInputFile)
                                            EVT_BUTTON(10047, CKvTransformModul::OnShowOutputFile)
                                                EVT_BUTTON(10040, CKvTransformModul::OnShowProtocol)
                                                    EVT_MENU(wxID_SAVE,
                                                             CKvTransformModul::OnSaveList)
                                                        wxEND_EVENT_TABLE()

                                                            CKvTransformModul::CKvTransformModul(
                                                                wxWindow* parent, int id,
                                                                const wxPoint& position,
                                                                const wxSize& size, long style,
                                                                const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {}

// The request and the overview are released by hand because members are otherwise destroyed after
// this body, which would be later than the service handles.
CKvTransformModul::~CKvTransformModul() {
    m_request.reset();
    m_overview.reset();
    if (m_handle) GetServicePort().destroy(m_handle);
    if (m_handle2D) GetServicePort().destroy(m_handle2D);
}

// Opens a service handle with the given function, where status 0 means success. A failed attempt
// is destroyed and repeated once; a second failure keeps its status in m_lastError, shows the
// message and returns null. Used for both the normal and the 2D handle.
void* CKvTransformModul::OpenHandle(void* (*open)(int*)) {
    int status = 0;
    void* handle = open(&status);
    if (status != 0) {
        GetServicePort().destroy(handle);
        handle = open(&status);
    }
    if (status != 0) {
        GetServicePort().destroy(handle);
        m_lastError = status;
        ShowErrorMessage(status);
        return nullptr;
    }
    return handle;
}

// Builds the panel once, before ApplySettings. Returns 0, or the service status if no handle could
// be opened; in that case the control pointers have not been looked up yet.
int CKvTransformModul::Create() {
    // The sizer is attached to this panel, but its minimum is not imposed as a size hint.
    CreateTransformLayout(this, false, true);
    m_handle = OpenHandle(GetServicePort().init);
    if (!m_handle) return m_lastError;
    // Must follow the layout, which creates the controls, and precede the code below, which uses
    // the pointers.
    FindControls();
    FindWindow(10039)->Hide();
    FindWindow(10038)->Disable();
    FindWindow(10038)->Hide();
    m_approxText->Disable();
    m_stripText->Disable();
    // The output list was created without the read-only style, so this call is what stops typing
    // in it.
    m_inList->SetEditable(false);
    m_outList->SetEditable(false);
    FindWindow(10012)->SetLabel("Modell:");
    FindWindow(10028)->SetLabel("Modell:");
    m_inCart->SetLabels("X:", "Y:", "Z:");
    m_outCart->SetLabels("X:", "Y:", "Z:");
    m_inContent = new CFileContentFrame(this, wxString());
    m_outContent = new CFileContentFrame(this, wxString());
    // Gives the input side at least the size of the file panel, so that it does not shrink below
    // that when a smaller entry panel is shown.
    m_inSide->SetMinSize(m_inFile->GetSize());
    // Reduces four items to two. Items 0 and 2 are renamed, then 3 and 1 are deleted, the higher
    // one first so that the other position does not shift. What remains is 0 = ETRS89 and 1 =
    // DHDN, the positions the handlers rely on.
    for (wxChoice* system : {m_inSystem, m_outSystem}) {
        system->SetString(0, "ETRS89");
        system->SetString(2, "DHDN");
        system->Delete(3);
        system->Delete(1);
    }
    m_outProjection->Disable();
    m_protocolButton->Enable(m_mode->GetSelection() == 1);
    return 0;
}

// The casts are unchecked: each id must belong to a control of the class that
// CreateTransformLayout creates for it.
void CKvTransformModul::FindControls() {
    auto find = [this](int id) { return FindWindow(id); };
    m_mode = static_cast<wxRadioBox*>(find(10005));
    m_inSystem = static_cast<wxChoice*>(find(10007));
    m_outSystem = static_cast<wxChoice*>(find(10023));
    m_inFormat = static_cast<wxChoice*>(find(10009));
    m_outFormat = static_cast<wxChoice*>(find(10025));
    m_inProjection = static_cast<wxChoice*>(find(10011));
    m_outProjection = static_cast<wxChoice*>(find(10027));
    m_inLand = static_cast<wxComboBox*>(find(10013));
    m_outLand = static_cast<wxComboBox*>(find(10029));
    m_approx = static_cast<wxCheckBox*>(find(10014));
    m_approxText = static_cast<wxTextCtrl*>(find(10015));
    m_dgm = static_cast<wxCheckBox*>(find(10016));
    m_strip = static_cast<wxCheckBox*>(find(10030));
    m_stripText = static_cast<wxTextCtrl*>(find(10031));
    m_inCart = static_cast<CKvSingleInputCart*>(find(10017));
    m_inGeogr = static_cast<CKvSingleInputGeogr*>(find(10018));
    m_inProjected = static_cast<CKvSingleInputCart*>(find(10019));
    m_inFile = static_cast<CKvFileInputModul*>(find(10020));
    m_inList = static_cast<CTextCtrl*>(find(10021));
    m_outCart = static_cast<CKvSingleInputCart*>(find(10033));
    m_outGeogr = static_cast<CKvSingleInputGeogr*>(find(10034));
    m_outProjected = static_cast<CKvSingleInputCart*>(find(10035));
    m_outFile = static_cast<CKvFileOutputModul*>(find(10036));
    m_outList = static_cast<CTextCtrl*>(find(10037));
    m_protocolButton = find(10040);
    // Has to run while the cartesian panels are still in their sizers. Once a panel has been
    // hidden through RemoveFromSide it is detached and has no containing sizer to ask for.
    m_inSide = m_inCart->GetContainingSizer();
    m_outSide = m_outCart->GetContainingSizer();
}

// Sets the mode flag and opens a fresh 2D handle on each call, destroying the previous one. The
// first call also clears the DGM box. Returns false if the new handle cannot be opened; OpenHandle
// has then shown the error.
bool CKvTransformModul::SetPirelMode(bool pirel) {
    if (!m_pirelDone) {
        m_dgm->Enable();
        m_dgm->SetValue(false);
        Layout();
        m_pirelDone = true;
    }
    m_pirelMode = pirel;
    if (m_handle2D) GetServicePort().destroy(m_handle2D);
    m_handle2D = OpenHandle(GetServicePort().init2DTo3D);
    if (!m_handle2D) return false;
    // The DGM box decides which handle is current, by the same rule as in OnDgm.
    m_currentHandle = m_dgm->IsChecked() ? m_handle2D : m_handle;
    return true;
}

// Reads 0 for every field until ApplySettings has supplied the settings.
int CKvTransformModul::Setting(int field) const {
    return m_settings ? (*m_settings)[field] : 0;
}

// Writes through the request, which was handed the same settings object that Setting reads;
// callers read the value back right away. Needs the request, so ApplySettings must have run first.
void CKvTransformModul::Store(int field, int value) {
    m_request->SetSetting(field, value);
}

// Takes over the settings and brings lists, choices and panels into line with them. The pointer is
// kept, not copied, so the object must outlive its use by this panel. Returns false if the Land
// lists cannot be filled, and the sides are then not updated.
bool CKvTransformModul::ApplySettings(SSettings* settings) {
    m_settings = settings;
    m_request = std::make_unique<CVeskarDaten>();
    m_request->SetSettings(settings);
    m_inContent->SetSize(Setting(SSettings::m_nInViewWidth), Setting(SSettings::m_nInViewHeight));
    m_inContent->Move(Setting(SSettings::m_nInViewX), Setting(SSettings::m_nInViewY));
    m_outContent->SetSize(Setting(SSettings::m_nOutViewWidth),
                          Setting(SSettings::m_nOutViewHeight));
    m_outContent->Move(Setting(SSettings::m_nOutViewX), Setting(SSettings::m_nOutViewY));
    // Both sides take the height of the file input box as their minimum and keep their own minimum
    // width, so switching panels does not change the height they ask for.
    if (g_pFileInputBoxSizer) {
        const int height = g_pFileInputBoxSizer->GetSize().GetHeight();
        for (wxSizer* side : {m_inSide, m_outSide})
            side->SetMinSize(side->GetMinSize().GetWidth(), height);
    }

    // Older files may hold DB_REF or LD; both become the Land system item.
    for (const auto& [field, choice] : {std::pair{SSettings::m_nInFrame, m_inSystem},
                                        std::pair{SSettings::m_nOutFrame, m_outSystem}}) {
        // The system choice has two items, so values are forced into 0 to 1: a stored 3 becomes 1,
        // a stored -1 becomes 0.
        const int item = std::clamp(Setting(field), 0, 1);
        Store(field, item);
        choice->SetSelection(item);
    }
    for (const auto& [field, choice] : {std::pair{SSettings::m_nInCoordType, m_inFormat},
                                        std::pair{SSettings::m_nOutCoordType, m_outFormat}}) {
        // A code outside 0 to 2 leaves the choice as it was, and also keeps the array access
        // within bounds.
        const int code = Setting(field);
        if (code >= 0 && code < 3) choice->SetStringSelection(kFormatTexts[code]);
    }

    // The layout puts every panel of a side into its sizer at once. Taking them all out first lets
    // the later calls show exactly one per side.
    for (int kind = kCartesianPanel; kind <= kFilePanel; ++kind) {
        HideInputPanel(kind);
        HideOutputPanel(kind);
    }
    // Remembers the kind that the next SetMode or side update will hide before showing its own
    // panel.
    m_inKind = Setting(SSettings::m_nInCoordType);
    m_outKind = Setting(SSettings::m_nOutCoordType);
    // Single-point mode needs no call here, because the two side updates below show the entry
    // panels themselves.
    if (Setting(SSettings::m_nMode) == 1) SetMode(1);

    // The side updates look up records by list position, so the lists have to be filled first.
    if (!FillStateList()) return false;
    UpdateInputSide();
    UpdateOutputSide();
    // Up to here a frame setting of 1 is the list position. After the side updates it is replaced
    // by the code of the Land system, the form in which the handlers store it.
    for (int field : {SSettings::m_nInFrame, SSettings::m_nOutFrame})
        if (Setting(field) == 1) Store(field, CVeskarDaten::kLandSystem);
    return true;
}

// Creates the overview and fills both Land lists from the records loaded through the normal
// handle. Returns false if the overview cannot be built or the service delivers no records. Also
// repairs stored Land positions that no longer fit the lists.
bool CKvTransformModul::FillStateList() {
    try {
        m_overview = std::make_unique<CGraficalOverview>();
    } catch (const std::bad_alloc&) {
        Message(
            wxString::FromUTF8("CKvTransformModul::m_GraficWindow konnte nicht erzeugt "
                               "werden.\nNicht genuegend Speicher vorhanden."));
        return false;
    }
    if (!m_overview->CreateGraficWindow()) return false;

    m_inLand->Clear();
    m_outLand->Clear();
    unsigned count = 0;
    // An error status and a count of zero are treated alike: without a Land the panel cannot be
    // used.
    if (m_request->GetNPossibleStates(m_handle, &count) != 0 || count == 0) {
        Message(
            "Es konnten keine Bundeslaender/Patches aus der veskar.dll gelesen "
            "werden\nVESKAR_NI wird beendet");
        return false;
    }
    m_request->LoadStateInfos(m_handle);
    SStateInfo* records = m_request->GetStateInfos();
    const size_t n = m_request->GetStateInfoCount();
    // Both lists carry a plain pointer to the same record. The lists do not own it; the records
    // belong to the request and must stay in place as long as entries refer to them, so a new
    // request requires refilling the lists. Since the lists are sorted, the pointer and not the
    // loop index ties an entry to its record.
    for (size_t i = 0; i < n; ++i) {
        const wxString name = RecordText(records[i].name);
        m_inLand->Append(name, &records[i]);
        m_outLand->Append(name, &records[i]);
        m_overview->AddGraficInfo(RecordText(records[i].code), records[i].projectionId);
    }
    m_overview->ScanConfigFiles();

    const int states = static_cast<int>(n);
    // Positions are checked as a pair: one bad value resets both. With 16 records and a stored
    // input of 20, the input becomes 15 and the output 0, even if the output was valid.
    const auto outside = [states](int index) { return index < 0 || index >= states; };
    if (outside(Setting(SSettings::m_nInState)) || outside(Setting(SSettings::m_nOutState))) {
        Store(SSettings::m_nInState, states > 0 ? states - 1 : 0);
        Store(SSettings::m_nOutState, 0);
    }
    return true;
}

// The index is a position in the sorted list, as stored in the state settings. Out-of-range
// values, including wxNOT_FOUND, give null instead of reaching GetClientData.
const SStateInfo* CKvTransformModul::RecordAt(wxComboBox* list, int index) const {
    if (index < 0 || index >= static_cast<int>(list->GetCount())) return nullptr;
    return static_cast<const SStateInfo*>(list->GetClientData(index));
}

// Null when nothing is selected, as is the case for a side set to ETRS89.
const SStateInfo* CKvTransformModul::SelectedRecord(wxComboBox* list) const {
    return RecordAt(list, list->GetSelection());
}

// Leaves one item, selected at position 0. The position therefore no longer tells which format or
// projection is meant, which is why the codes are stored separately.
void CKvTransformModul::SelectSingle(wxChoice* choice, const wxString& item) {
    choice->Clear();
    choice->Append(item);
    choice->SetSelection(0);
}

void CKvTransformModul::Message(const wxString& text, long style) {
    wxMessageBox(text, VeskarText(612), style, this);
}

// Derives the input side from the stored system: the offered format and projection, the Land list,
// the labels, the wildcard and, in single-point mode, the visible panel. It also writes the
// resulting format and projection back into the settings, so it must run after a new system has
// been stored.
void CKvTransformModul::UpdateInputSide() {
    const bool single = Setting(SSettings::m_nMode) == 0;
    const int system = Setting(SSettings::m_nInFrame);
    // The old panel goes first, while m_inKind still names it. In file mode the file panel stays
    // where it is.
    if (single) HideInputPanel(m_inKind);
    if (system == CVeskarDaten::kEtrs89) {
        SelectSingle(m_inFormat, "Projektion");
        SelectSingle(m_inProjection, "UTM");
        m_inProjection->Enable();
        // Only the selection in the list is cleared; the stored Land position is kept, so
        // switching back to a Land system selects the same Land again.
        m_inLand->SetSelection(wxNOT_FOUND);
        m_inLand->Disable();
        // With "Projektion" as the one item this stores code 2, whatever format was set before.
        Store(SSettings::m_nInCoordType, FormatCode(m_inFormat->GetStringSelection()));
        Store(SSettings::m_nInProjection, 1);
        if (single) ShowInputPanel(Setting(SSettings::m_nInCoordType));
        UpdateHeightControls(true, m_approx->IsChecked());
        SetLabels(m_inProjected, kEtrsLabels);
        m_inWildcard = VeskarText(425);
    } else if (system >= CVeskarDaten::kDbRef && system <= CVeskarDaten::kLandSystemLd) {
        SelectSingle(m_inFormat, "Projektion");
        m_inLand->Enable();
        const int index = Setting(SSettings::m_nInState);
        const SStateInfo* record = RecordAt(m_inLand, index);
        if (!record) {
            wxMessageBox("States-Index konnte nicht in der veskar.dll gefunden werden!",
                         VeskarText(612), wxOK | wxICON_ERROR, this);
        } else {
            m_inLand->SetSelection(index);
            m_request->SetInputLand(RecordText(record->code));
            UpdateHeightControls(true, m_approx->IsChecked());
            Store(SSettings::m_nInCoordType, CVeskarDaten::kProjected);
            if (single) ShowInputPanel(kProjectedPanel);
            ApplyInputState(record);
        }
    }
    // The wildcard is kept in a member by the branches above and handed to the file panel here,
    // since that panel is in use only in file mode.
    if (!single) {
        m_inFile->SetWildcard(m_inWildcard);
        if (Setting(SSettings::m_nOutCoordType) == 0)
            UpdateHeightControls(false, m_approx->IsChecked());
    }
    // Has to come last: it sets the height fields again from the DGM and approximate-height boxes
    // and so overrides the results of the UpdateHeightControls calls above.
    SetDgmMode(m_dgm->IsChecked());
}

// Counterpart of UpdateInputSide for the output, with the strip controls in addition. The height
// controls are set first here and SetDgmMode is not called, so the two-dimensional state of the
// panels is left alone.
void CKvTransformModul::UpdateOutputSide() {
    const bool single = Setting(SSettings::m_nMode) == 0;
    const int system = Setting(SSettings::m_nOutFrame);
    UpdateHeightControls(true, m_approx->IsChecked());
    if (single) HideOutputPanel(m_outKind);
    if (system == CVeskarDaten::kEtrs89) {
        SelectSingle(m_outFormat, "Projektion");
        SelectSingle(m_outProjection, "UTM");
        m_outProjection->Enable();
        m_outLand->SetSelection(wxNOT_FOUND);
        m_outLand->Disable();
        Store(SSettings::m_nOutCoordType, FormatCode(m_outFormat->GetStringSelection()));
        Store(SSettings::m_nOutProjection, 1);
        if (single) ShowOutputPanel(Setting(SSettings::m_nOutCoordType));
        // ETRS89 has a zone in place of a strip; the text field opens only if its box is already
        // ticked.
        EnableStripControls(true);
        m_strip->SetLabel("Zone:");
        SetLabels(m_outProjected, kEtrsLabels);
        m_outWildcard = VeskarText(425);
    } else if (system >= CVeskarDaten::kDbRef && system <= CVeskarDaten::kLandSystemLd) {
        SelectSingle(m_outFormat, "Projektion");
        m_outLand->Enable();
        const int index = Setting(SSettings::m_nOutState);
        const SStateInfo* record = RecordAt(m_outLand, index);
        if (!record) {
            wxMessageBox("States-Index konnte nicht in der veskar.dll gefunden werden!",
                         VeskarText(612), wxOK | wxICON_ERROR, this);
        } else {
            m_outLand->SetSelection(index);
            m_strip->Enable();
            // The field follows the tick of its box, so enabling the box alone does not open it.
            m_stripText->Enable(m_strip->IsChecked());
            m_request->SetOutputLand(RecordText(record->code));
            Store(SSettings::m_nOutCoordType, CVeskarDaten::kProjected);
            if (single) ShowOutputPanel(kProjectedPanel);
            ApplyOutputState(record);
        }
    }
    // With cartesian input in file mode the height controls are set once more, now with enabled as
    // false, so the output fields get false even if the box is ticked.
    if (!single) {
        m_outFile->SetWildcard(m_outWildcard);
        if (Setting(SSettings::m_nInCoordType) == 0)
            UpdateHeightControls(false, m_approx->IsChecked());
    }
}

// Applies the look of the Land's projection to the input side. Id 3, for example, gives the
// Soldner item, wildcard 427 and code 2. The wildcard is just remembered; the callers and SetMode
// pass it to the file panel.
void CKvTransformModul::ApplyInputState(const SStateInfo* record) {
    const ProjectionLook* look = LookOf(record->projectionId);
    if (!look) return;
    SetLabels(m_inProjected, look->input);
    m_inWildcard = VeskarText(look->wildcard);
    SelectSingle(m_inProjection, look->projection);
    m_inProjection->Enable();
    Store(SSettings::m_nInProjection, look->code);
}

// Does the same for the output and also captions the strip box: "Zone:" for projection id 2,
// "Streifen:" for 1 and 3.
void CKvTransformModul::ApplyOutputState(const SStateInfo* record) {
    const ProjectionLook* look = LookOf(record->projectionId);
    if (!look) return;
    SetLabels(m_outProjected, look->output);
    m_strip->SetLabel(look->strip);
    m_outWildcard = VeskarText(look->wildcard);
    SelectSingle(m_outProjection, look->projection);
    m_outProjection->Enable();
    Store(SSettings::m_nOutProjection, look->code);
}

// Passes the flag unchanged to EnableHeight of the geographic and projected panels. The cartesian
// panel is left out, as its third value is Z and not a height.
void CKvTransformModul::SetInputHeightFields(bool disable) {
    m_inGeogr->EnableHeight(disable);
    m_inProjected->EnableHeight(disable);
}

void CKvTransformModul::SetOutputHeightFields(bool disable) {
    m_outGeogr->EnableHeight(disable);
    m_outProjected->EnableHeight(disable);
}

// Sets the height controls for the DGM box. When ticked, the approximate height is locked, the
// input panels get true and the output panels false; otherwise both sides follow the
// approximate-height box.
void CKvTransformModul::SetDgmMode(bool checked) {
    if (checked) {
        m_approx->Disable();
        m_approxText->Disable();
        SetInputHeightFields(true);
        SetOutputHeightFields(false);
    } else {
        m_approx->Enable();
        const bool approx = m_approx->IsChecked();
        m_approxText->Enable(approx);
        SetInputHeightFields(approx);
        SetOutputHeightFields(approx);
    }
    // The input panels follow the box in both directions, while the output panels are reset to
    // three dimensions when it is ticked and are not touched when it is cleared.
    m_inGeogr->SetTwoDimensional(checked);
    m_inProjected->SetTwoDimensional(checked);
    if (checked) {
        m_outGeogr->SetTwoDimensional(false);
        m_outProjected->SetTwoDimensional(false);
    }
    m_dgm->Enable();
}

// Chooses the state of the approximate-height field and both sides' height fields. A ticked DGM
// box wins over both arguments. Otherwise (true, true) gives true to both sides; with enabled
// false and the box ticked, the input gets true and the output false; with the box clear and
// checked false, both get false.
void CKvTransformModul::UpdateHeightControls(bool enabled, bool checked) {
    if (m_dgm->IsChecked()) {
        m_approx->Disable();
        m_approxText->Disable();
        SetInputHeightFields(true);
        SetOutputHeightFields(false);
        return;
    }
    m_approx->Enable();
    if (enabled && checked) {
        m_approxText->Enable();
        SetInputHeightFields(true);
        SetOutputHeightFields(true);
    } else if (m_approx->IsChecked()) {
        m_approxText->Enable();
        SetInputHeightFields(true);
        SetOutputHeightFields(false);
    } else {
        m_approxText->Disable();
        SetInputHeightFields(false);
        SetOutputHeightFields(false);
    }
}

void CKvTransformModul::EnableStripControls(bool enable) {
    m_strip->Enable(enable);
    m_stripText->Enable(enable && m_strip->IsChecked());
}

// The array order defines the panel kinds: positions 0 to 2 equal the format codes and 3 is the
// file panel. Other numbers give null, which makes the show and hide methods do nothing.
wxWindow* CKvTransformModul::InputPanel(int kind) const {
    wxWindow* const panels[] = {m_inCart, m_inGeogr, m_inProjected, m_inFile};
    return kind >= 0 && kind < 4 ? panels[kind] : nullptr;
}

wxWindow* CKvTransformModul::OutputPanel(int kind) const {
    wxWindow* const panels[] = {m_outCart, m_outGeogr, m_outProjected, m_outFile};
    return kind >= 0 && kind < 4 ? panels[kind] : nullptr;
}

// Stops short of the file panel because the cast holds for entry panels alone; callers get null
// for the file panel and skip their entry-specific step.
CKvSingleInput* CKvTransformModul::InputEntry(int kind) const {
    return kind >= 0 && kind < kFilePanel ? static_cast<CKvSingleInput*>(InputPanel(kind))
                                          : nullptr;
}

CKvSingleInput* CKvTransformModul::OutputEntry(int kind) const {
    return kind >= 0 && kind < kFilePanel ? static_cast<CKvSingleInput*>(OutputPanel(kind))
                                          : nullptr;
}

namespace {

// The sizer holding a side's entry and file panels; a hidden panel is not in it.
void AddToSide(wxSizer* side, wxWindow* panel) {
    // Guards against adding a panel twice, which happens when the panel to show is already in
    // place.
    if (!side->GetItem(panel)) side->Add(panel, 1, wxEXPAND, 0);
    panel->Show();
}

// Hiding alone would leave the item in the sizer. Detach removes it without destroying the window,
// so the panel can be added again later.
void RemoveFromSide(wxSizer* side, wxWindow* panel) {
    panel->Hide();
    side->Detach(panel);
}

}  // namespace

// Records the kind shown, which the next hide relies on. An unknown kind changes neither the panel
// nor the record.
void CKvTransformModul::ShowInputPanel(int kind) {
    if (wxWindow* panel = InputPanel(kind)) {
        AddToSide(m_inSide, panel);
        m_inKind = kind;
        Layout();
    }
}

void CKvTransformModul::ShowOutputPanel(int kind) {
    if (wxWindow* panel = OutputPanel(kind)) {
        // Results must not be typed over, so an entry panel is made read-only before it appears;
        // the file panel has no entry and is passed over.
        if (CKvSingleInput* entry = OutputEntry(kind)) entry->SetReadOnly();
        AddToSide(m_outSide, panel);
        m_outKind = kind;
        Layout();
    }
}

void CKvTransformModul::HideInputPanel(int kind) {
    if (wxWindow* panel = InputPanel(kind)) RemoveFromSide(m_inSide, panel);
}

void CKvTransformModul::HideOutputPanel(int kind) {
    if (wxWindow* panel = OutputPanel(kind)) RemoveFromSide(m_outSide, panel);
}

// Goes by the stored format and not by the visible panel, so in file mode it empties the hidden
// entry panel that would be shown on switching back.
void CKvTransformModul::ClearInputEntry() {
    if (CKvSingleInput* entry = InputEntry(Setting(SSettings::m_nInCoordType))) entry->Clear();
}

// Switches between single points (0) and file (1): stores the mode, swaps the panels on both sides
// and shows the result lists or frees the protocol button. Needs the request, because the mode is
// stored through it.
void CKvTransformModul::SetMode(int mode) {
    Store(SSettings::m_nMode, mode);
    // Setting the selection from code sends no event, so OnMode is not entered again.
    m_mode->SetSelection(mode);
    HideInputPanel(m_inKind);
    HideOutputPanel(m_outKind);
    if (mode == 0) {
        ShowInputPanel(Setting(SSettings::m_nInCoordType));
        ShowOutputPanel(Setting(SSettings::m_nOutCoordType));
        m_inList->Show();
        m_outList->Show();
        m_protocolButton->Disable();
    } else {
        ShowInputPanel(kFilePanel);
        ShowOutputPanel(kFilePanel);
        // The side updates pass wildcards on in file mode only, so what was remembered during
        // single-point mode has to be handed over here.
        m_inFile->SetWildcard(m_inWildcard);
        m_outFile->SetWildcard(m_outWildcard);
        m_inList->Hide();
        m_outList->Hide();
        m_protocolButton->Enable();
    }
    // The overview may not exist yet: ApplySettings can call this before FillStateList creates it.
    if (m_overview) m_overview->ClearPoints();
    Layout();
    if (GetParent()) GetParent()->Layout();
}

wxPoint CKvTransformModul::GetContentFramePosition(int which) const {
    const CFileContentFrame* frame = GetContentFrame(which);
    return frame ? frame->GetPosition() : wxPoint(0, 0);
}

wxSize CKvTransformModul::GetContentFrameSize(int which) const {
    const CFileContentFrame* frame = GetContentFrame(which);
    return frame ? frame->GetSize() : wxSize(400, 400);
}

// 0 is the input view, 1 the output view. Other numbers give null, for which the two getters above
// fall back to position (0, 0) and size 400 by 400.
CFileContentFrame* CKvTransformModul::GetContentFrame(int which) const {
    return which == 0 ? m_inContent : which == 1 ? m_outContent : nullptr;
}

// In file mode, estimates the height needed for single points: the file panel is taken off, the
// list and the geographic panel are added. A height of 600 with parts of 150, 60 and 120 gives
// 630. In single-point mode the current size is returned.
wxSize CKvTransformModul::GetBestModuleSize() {
    const wxSize size = GetSize();
    if (Setting(SSettings::m_nMode) != 1) return size;
    // The panel is hidden in this mode, so it is fitted to its contents before its height is read.
    m_inGeogr->Fit();
    return wxSize(size.GetWidth(), size.GetHeight() - m_inFile->GetSize().GetHeight() +
                                       m_inList->GetSize().GetHeight() +
                                       m_inGeogr->GetSize().GetHeight());
}

// The buffer starts zeroed and its last byte is cleared again after the call, so the text ends
// within 1024 bytes even if the service fills it completely. It is decoded with the charset of the
// C locale.
void CKvTransformModul::ShowErrorMessage(int code) {
    char buffer[1024] = {};
    GetServicePort().getErrorMsg(code, buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = 0;
    Message(wxString(buffer, wxConvLibc));
}

// Handlers take the item number from the event; a number that addresses no
// item changes nothing.

void CKvTransformModul::OnMode(wxCommandEvent& event) {
    const int mode = event.GetSelection();
    if (mode == 0 || mode == 1) SetMode(mode);
}

// Puts the output on the opposite system: choosing DHDN sets the output to ETRS89 and the reverse.
// The output side is updated first, so that the height state set at the end of UpdateInputSide is
// the one that stays. Entries, results and both file paths belonged to the old choice and are
// cleared.
void CKvTransformModul::OnInputSystem(wxCommandEvent& event) {
    const int item = event.GetSelection();
    if (item != 0 && item != 1) return;
    const bool land = item == 1;
    m_outSystem->SetSelection(land ? 0 : 1);
    Store(SSettings::m_nOutFrame, land ? CVeskarDaten::kEtrs89 : CVeskarDaten::kLandSystem);
    UpdateOutputSide();
    ClearResults();
    m_outFile->ClearPath();
    Store(SSettings::m_nInFrame, land ? CVeskarDaten::kLandSystem : CVeskarDaten::kEtrs89);
    UpdateInputSide();
    ClearInputEntry();
    ClearResults();
    m_inFile->ClearPath();
}

// The item stored for ETRS89 is provisional: the list holds one entry, so it is 0, and
// UpdateInputSide then replaces it by the code of "Projektion".
void CKvTransformModul::OnInputFormat(wxCommandEvent& event) {
    const int item = event.GetSelection();
    if (item < 0 || item >= static_cast<int>(m_inFormat->GetCount())) return;
    const bool land = Setting(SSettings::m_nInFrame) != CVeskarDaten::kEtrs89;
    Store(SSettings::m_nInCoordType, land ? CVeskarDaten::kProjected : item);
    UpdateInputSide();
    ClearInputEntry();
    ClearResults();
    m_inFile->ClearPath();
}

// Stores the list position, not a Land code, as the setting, while the request gets the code from
// the record.
void CKvTransformModul::OnInputLand(wxCommandEvent& event) {
    const SStateInfo* record = RecordAt(m_inLand, event.GetSelection());
    if (!record) return;
    m_request->SetInputLand(RecordText(record->code));
    Store(SSettings::m_nInState, event.GetSelection());
    ApplyInputState(record);
    if (Setting(SSettings::m_nMode) == 1) m_inFile->SetWildcard(m_inWildcard);
    ClearInputEntry();
    ClearResults();
    m_inFile->ClearPath();
    if (m_overview) m_overview->CloseWindow();
}

// Uses the new state carried by the event; the last line makes the text field follow the tick.
void CKvTransformModul::OnApproxHeight(wxCommandEvent& event) {
    UpdateHeightControls(m_approx->IsEnabled(), event.IsChecked());
    m_approxText->Enable(event.IsChecked());
}

// Keeps the current handle in step with the box; the 2D handle is the one opened in SetPirelMode.
void CKvTransformModul::OnDgm(wxCommandEvent& event) {
    SetDgmMode(event.IsChecked());
    m_2DTo3D = event.IsChecked();
    m_currentHandle = m_2DTo3D ? m_handle2D : m_handle;
}

// Unlike OnInputSystem it leaves the other side alone, so both sides can be set to the same system
// from here.
void CKvTransformModul::OnOutputSystem(wxCommandEvent& event) {
    const int item = event.GetSelection();
    if (item != 0 && item != 1) return;
    Store(SSettings::m_nOutFrame, item == 1 ? CVeskarDaten::kLandSystem : CVeskarDaten::kEtrs89);
    UpdateOutputSide();
    ClearResults();
    m_outFile->ClearPath();
}

void CKvTransformModul::OnOutputFormat(wxCommandEvent& event) {
    const int item = event.GetSelection();
    if (item < 0 || item >= static_cast<int>(m_outFormat->GetCount())) return;
    const bool land = Setting(SSettings::m_nOutFrame) != CVeskarDaten::kEtrs89;
    Store(SSettings::m_nOutCoordType, land ? CVeskarDaten::kProjected : item);
    UpdateOutputSide();
    ClearResults();
    m_outFile->ClearPath();
}

// Mirrors OnInputLand, but has no entry to clear, as the output panels hold results.
void CKvTransformModul::OnOutputLand(wxCommandEvent& event) {
    const SStateInfo* record = RecordAt(m_outLand, event.GetSelection());
    if (!record) return;
    m_request->SetOutputLand(RecordText(record->code));
    Store(SSettings::m_nOutState, event.GetSelection());
    ApplyOutputState(record);
    if (Setting(SSettings::m_nMode) == 1) m_outFile->SetWildcard(m_outWildcard);
    ClearResults();
    m_outFile->ClearPath();
    if (m_overview) m_overview->CloseWindow();
}

void CKvTransformModul::OnStrip(wxCommandEvent& event) {
    m_stripText->Enable(event.IsChecked());
}
