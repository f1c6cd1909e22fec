/*
 * Builds the controls of the transformation panel and the sizers that place them, and returns the
 * top sizer. CreateTransformLayout stacks the mode box, the input and output sides and a button
 * row, with one builder per side and small helpers for the choices, lists and panels. The controls
 * become children of the given window, whose class finds them again by id, so the ids here must
 * agree with its lookups and event table. No handler is attached here, and
 * CKvTransformModul::Create later replaces several of the texts.
 */
#include "transform_layout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "file_panels.h"
#include "result_controls.h"
#include "single_input.h"

namespace {

constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;

// The literals hold umlauts as UTF-8 bytes; decoding them explicitly keeps the texts right
// whatever the current locale is.
wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

wxChoice* Choice(wxWindow* parent, int id, std::initializer_list<const char*> items) {
    wxArrayString texts;
    for (const char* item : items) texts.Add(Utf8(item));
    return new wxChoice(parent, id, wxDefaultPosition, wxSize(100, -1), texts);
}

// Item positions matter: Create renames items 0 and 2 and deletes 3 and 1, so an entry added or
// moved here must be matched there.
wxChoice* SystemChoice(wxWindow* parent, int id) {
    return Choice(parent, id, {"ETRF89", "DB_REF", "Landessystem", "LD"});
}
// The position is the format code, in the same order as kFormatTexts in the panel's code.
wxChoice* FormatChoice(wxWindow* parent, int id) {
    return Choice(parent, id, {"kartesisch", "geografisch", "Projektion"});
}
wxChoice* ProjectionChoice(wxWindow* parent, int id) {
    return Choice(parent, id, {"GK", "UTM"});
}

// The Land list; the placeholders only size it.
wxComboBox* LandList(wxWindow* parent, int id, int placeholders) {
    wxArrayString texts;
    for (int i = 0; i < placeholders; ++i) texts.Add("0000000000000000000000000");
    // wxCB_SORT orders the entries by text, so an entry's position need not match the order in
    // which it was appended.
    return new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, texts,
                          wxCB_DROPDOWN | wxCB_READONLY | wxCB_SORT);
}

wxStaticText* Label(wxWindow* parent, int id, const char* text) {
    return new wxStaticText(parent, id, Utf8(text));
}

// Works in two steps: the constructor gives the panel its parent and id, then CreateControls fills
// it, so that it has its contents before a sizer measures it.
template <class Panel>
Panel* EntryPanel(wxWindow* parent, int id) {
    auto* panel = new Panel(parent, id);
    panel->CreateControls();
    return panel;
}

// The extra style decides whether the user can type: the input list gets wxTE_READONLY, the output
// list gets 0 and is made uneditable later in Create.
CTextCtrl* ResultList(wxWindow* parent, int id, long extraStyle) {
    return new CTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(80, 60),
                         wxTE_MULTILINE | extraStyle);
}

wxSizer* InputSide(wxWindow* parent) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Eingabe"), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    box->Add(grid, 0, wxALL | wxEXPAND | kCentreV, 5);
    grid->Add(Label(parent, 10006, "Koordinatensystem:"), 1, wxALL | wxEXPAND | kCentreV, 5);
    grid->Add(SystemChoice(parent, 10007), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(Label(parent, 10008, "Format:"), 1, wxALL | wxEXPAND | kCentreV, 5);
    grid->Add(FormatChoice(parent, 10009), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(Label(parent, 10010, "Projektion:"), 1, wxALL | wxEXPAND | kCentreV, 5);
    grid->Add(ProjectionChoice(parent, 10011), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(Label(parent, 10012, "Bundesland:"), 1, wxALL | wxEXPAND | kCentreV, 5);
    grid->Add(LandList(parent, 10013, 3), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(new wxCheckBox(parent, 10014, Utf8("Näherungshöhe [m]:")), 1,
              wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(new wxTextCtrl(parent, 10015, wxString(), wxDefaultPosition, wxSize(80, -1)), 1,
              wxEXPAND | kCentreV, 5);
    grid->Add(new wxCheckBox(parent, 10016, "DGM"), 0, wxRIGHT | wxTOP | wxBOTTOM | kCentreV, 5);
    // The four panels share this sizer. The panel's code reaches it as the containing sizer of
    // 10017 and swaps panels in and out of it, so 10017 must stay a direct item here.
    auto* panels = new wxBoxSizer(wxVERTICAL);
    box->Add(panels, 1, wxALL | wxEXPAND | kCentreV, 5);
    panels->Add(EntryPanel<CKvSingleInputCart>(parent, 10017), 1, wxALL | wxEXPAND, 0);
    panels->Add(EntryPanel<CKvSingleInputGeogr>(parent, 10018), 1, wxALL | wxEXPAND | kCentreV, 0);
    panels->Add(EntryPanel<CKvSingleInputCart>(parent, 10019), 1, wxEXPAND | kCentreV, 5);
    panels->Add(EntryPanel<CKvFileInputModul>(parent, 10020), 1, wxEXPAND | kCentreV, 5);
    box->Add(ResultList(parent, 10021, wxTE_READONLY), 0, wxALL | wxEXPAND | kCentreV, 5);
    return box;
}

wxSizer* OutputSide(wxWindow* parent) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Ausgabe"), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    box->Add(grid, 0, wxALL | wxEXPAND | kCentreV, 5);
    grid->Add(Label(parent, 10022, "Koordinatensystem:"), 1, wxALL | wxEXPAND, 5);
    grid->Add(SystemChoice(parent, 10023), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(Label(parent, 10024, "Format:"), 1, wxALL | kCentreV, 5);
    grid->Add(FormatChoice(parent, 10025), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(Label(parent, 10026, "Projektion:"), 1, wxALL | kCentreV, 5);
    grid->Add(ProjectionChoice(parent, 10027), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(Label(parent, 10028, "Bundesland:"), 0, wxALL | kCentreV, 5);
    grid->Add(LandList(parent, 10029, 2), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(new wxCheckBox(parent, 10030, "Hauptmeridian:"), 1, wxALL | wxEXPAND | kCentreV, 0);
    grid->Add(new wxTextCtrl(parent, 10031, wxString(), wxDefaultPosition, wxSize(80, -1)), 1,
              wxEXPAND | kCentreV, 5);
    // The eleventh cell starts a sixth row, level with the DGM row of the input grid, which also
    // has eleven cells.
    grid->Add(Label(parent, 10032, ""), 0, wxALL | wxEXPAND | kCentreV, 5);
    auto* panels = new wxBoxSizer(wxVERTICAL);
    box->Add(panels, 1, wxALL | wxEXPAND | kCentreV, 5);
    panels->Add(EntryPanel<CKvSingleInputCart>(parent, 10033), 1, wxALL | wxEXPAND | kCentreV, 0);
    panels->Add(EntryPanel<CKvSingleInputGeogr>(parent, 10034), 1, wxALL | wxEXPAND | kCentreV, 0);
    panels->Add(EntryPanel<CKvSingleInputCart>(parent, 10035), 1, wxEXPAND | kCentreV, 5);
    panels->Add(EntryPanel<CKvFileOutputModul>(parent, 10036), 1, wxEXPAND | kCentreV, 5);
    box->Add(ResultList(parent, 10037, 0), 0, wxALL | wxEXPAND | kCentreV, 5);
    return box;
}

}  // namespace

wxSizer* CreateTransformLayout(wxWindow* parent, bool fit, bool set) {
    // Many items combine wxEXPAND with an alignment flag, which wxWidgets reports by an assertion
    // in debug builds. The switch acts on the whole program and has to come before the first such
    // Add.
    wxSizerFlags::DisableConsistencyChecks();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* frame =
        new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Transformation"), wxVERTICAL);
    top->Add(frame, 1, wxALL | wxEXPAND, 5);

    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    frame->Add(modeRow, 0, wxALL | wxEXPAND | kCentreV, 0);
    // The position is the mode number kept in the settings: 0 for single points, 1 for a file.
    const wxString modes[] = {"Einzelpunkte transformieren",
                              "Punkte aus einer Datei transformieren"};
    modeRow->Add(new wxRadioBox(parent, 10005, "Modus", wxDefaultPosition, wxDefaultSize, 2, modes,
                                1, wxRA_SPECIFY_ROWS),
                 1, wxALL | kCentreV, 5);

    auto* body = new wxBoxSizer(wxVERTICAL);
    frame->Add(body, 1, wxEXPAND | kCentreV, 5);
    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    body->Add(sides, 1, wxLEFT | wxEXPAND | kCentreV, 5);
    sides->Add(InputSide(parent), 1, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
    sides->Add(OutputSide(parent), 1, wxALL | wxEXPAND, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    frame->Add(buttonRow, 0, wxALL | wxEXPAND | kCentreV, 0);
    auto* left = new wxBoxSizer(wxVERTICAL);
    buttonRow->Add(left, 1, wxLEFT | wxALIGN_CENTER_HORIZONTAL | kCentreV, 5);
    left->Add(new wxButton(parent, 10038, "Grafik (Ausgabe)"), 0, kCentreV, 5);
    auto* right = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(right, 0, wxLEFT | wxALIGN_RIGHT | kCentreV, 5);
    right->Add(new wxCheckBox(parent, 10039, "Grafik anzeigen?"), 0,
               wxRIGHT | wxEXPAND | wxALIGN_CENTER_HORIZONTAL, 25);
    right->Add(new wxButton(parent, 10040, "Log-Datei anzeigen"), 0,
               wxALL | wxALIGN_CENTER_HORIZONTAL | kCentreV, 5);
    right->Add(new wxButton(parent, 10041, "Transformieren"), 0,
               wxALL | wxEXPAND | wxALIGN_CENTER_HORIZONTAL, 5);

    // With set, the window takes over the sizer, and fit also derives its size hints from the
    // sizer's minimum. Without set, fit has no effect and the caller must attach or delete the
    // returned sizer, although the controls already exist under the window.
    if (set) {
        parent->SetSizer(top);
        if (fit) top->SetSizeHints(parent);
    }
    return top;
}
