/*
 * Builds the panels' controls and arranges them in nested sizers. The public functions create the
 * controls as children of the parent, add them to a box or grid, and end in Finish, which decides
 * whether the parent takes the sizer over. The two file panels share one builder that is steered
 * by a record of ids and a flag, and the geographic panel is put together from row helpers. The
 * order of the Add calls is the layout: grid cells fill from left to right, so a cell added or
 * dropped shifts everything behind it.
 */
#include "panel_layouts.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Not an owner: once set on a panel, the sizer belongs to that window. Every call of
// CreateFileInputLayout overwrites the pointer.
wxStaticBoxSizer* g_pFileInputBoxSizer = nullptr;

namespace {

constexpr int kCentred = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;

// The layouts combine alignment flags that wx 3.2's sizer checks report as
// redundant (they were accepted silently before); they are kept as they are.
void AllowLegacyFlags() {
    // The static's initialiser runs on the first call only, and the comma expression gives it a
    // value to hold. The switch applies to the whole process, and it has to be thrown before the
    // first Add with such flags, so the layout functions that add items call this first.
    static const bool once = (wxSizerFlags::DisableConsistencyChecks(), true);
    (void)once;
}

// Without set, fit has no effect and the caller has to take over the returned sizer. The controls
// are children of the parent in either case.
wxSizer* Finish(wxWindow* parent, wxSizer* top, bool fit, bool set) {
    if (set) {
        parent->SetSizer(top);
        // Comes after SetSizer and makes the sizer's minimum size the window's smallest size,
        // resizing the window to match.
        if (fit) top->SetSizeHints(parent);
    }
    return top;
}

// Labels pass through FromUTF8 because some hold characters outside ASCII, such as the degree sign
// or an umlaut; a plain conversion would depend on the locale.
wxStaticText* Text(wxWindow* parent, int id, const char* label) {
    return new wxStaticText(parent, id, wxString::FromUTF8(label));
}

// The height of -1 leaves the platform's default height; only the width is fixed.
wxTextCtrl* Field(wxWindow* parent, int id, int width) {
    return new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(width, -1));
}

// What tells the input panel from the output panel: the three control ids, the caption of the box,
// and output, which switches a few alignment flags and the stretch of the lower button.
struct FileIds {
    int field, browse, show;
    const char* caption;
    bool output;
};

wxSizer* CreateFileLayout(wxWindow* parent, bool fit, bool set, const FileIds& ids) {
    AllowLegacyFlags();
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, -1, wxString::FromUTF8(ids.caption)),
                                     wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 0, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    // The field has proportion 1 and the button column 0, so a wider panel widens only the field.
    row->Add(Field(parent, ids.field, 160), 1, wxALL | (ids.output ? wxALIGN_CENTER_HORIZONTAL : 0),
             5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    buttons->Add(new wxButton(parent, ids.browse, "Durchsuchen..."), 1, wxALL | wxEXPAND, 5);
    // In the output panel both buttons share spare height equally (1 and 1); in the input panel
    // the upper one takes all of it (1 and 0).
    buttons->Add(new wxButton(parent, ids.show, "Inhalt anzeigen"), ids.output ? 1 : 0,
                 wxALL | wxEXPAND | (ids.output ? 0 : wxALIGN_CENTER_VERTICAL), 5);
    return Finish(parent, box, fit, set);
}

// One row of the geographic entry: label, then degree, minute and second
// fields with their unit texts (or one field and its unit for the height).
struct AngleRow {
    int label;
    const char* text;
    int degrees, degreeUnit, minutes, minuteUnit, seconds, secondUnit;
};

// The label sits in a sizer of its own, so the cell can expand while the text keeps its left
// border and vertical centring. It fills exactly one grid cell.
void AddLabel(wxFlexGridSizer* grid, wxWindow* parent, int id, const char* text) {
    auto* holder = new wxBoxSizer(wxHORIZONTAL);
    holder->Add(Text(parent, id, text), 1, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
    grid->Add(holder, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
}

// Adds seven cells, the label and three pairs of field and unit, which is the column count of the
// grid in CreateSingleInputGeogrLayout. Another number would push the next row out of line.
void AddAngleRow(wxFlexGridSizer* grid, wxWindow* parent, const AngleRow& r) {
    AddLabel(grid, parent, r.label, r.text);
    grid->Add(Field(parent, r.degrees, 55), 1, kCentred, 0);
    grid->Add(Text(parent, r.degreeUnit, "[°]"), 0, wxALIGN_RIGHT | kCentred, 5);
    grid->Add(Field(parent, r.minutes, 50), 1, wxLEFT | kCentred, 5);
    grid->Add(Text(parent, r.minuteUnit, "[']"), 0, wxALIGN_RIGHT | kCentred, 5);
    grid->Add(Field(parent, r.seconds, 100), 3, wxLEFT | kCentred, 5);
    grid->Add(Text(parent, r.secondUnit, "['']"), 0, kCentred, 5);
}

}  // namespace

wxSizer* CreateFileInputLayout(wxWindow* parent, bool fit, bool set) {
    wxSizer* top =
        CreateFileLayout(parent, fit, set, {10042, 10043, 10044, "Eingabe-Datei", false});
    // The cast holds because CreateFileLayout builds a wxStaticBoxSizer and Finish returns that
    // same object.
    g_pFileInputBoxSizer = static_cast<wxStaticBoxSizer*>(top);
    return top;
}

wxSizer* CreateFileOutputLayout(wxWindow* parent, bool fit, bool set) {
    return CreateFileLayout(parent, fit, set, {10045, 10046, 10047, "Ausgabe-Datei", true});
}

wxSizer* CreateSingleInputCartLayout(wxWindow* parent, bool fit, bool set) {
    AllowLegacyFlags();
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, -1, wxString()), wxVERTICAL);
    // Three columns with gaps of 1 pixel; the loop below adds label, field and unit, so one pass
    // fills one row.
    auto* grid = new wxFlexGridSizer(3, 1, 1);
    box->Add(grid, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    const struct {
        int label;
        const char* text;
        int field, width;
    } rows[] = {{10065, "Rechtswert:", 10066, 120},
                {10068, "Hochwert:", 10069, 120},
                {10070, "Höhe:", 10071, 100}};
    for (const auto& row : rows) {
        grid->Add(Text(parent, row.label, row.text), 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
        grid->Add(Field(parent, row.field, row.width), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
        // All three unit texts share one id; a lookup finds the first.
        grid->Add(Text(parent, 10067, "[m]"), 0, wxALIGN_CENTER_VERTICAL, 5);
    }
    return Finish(parent, box, fit, set);
}

wxSizer* CreateSingleInputGeogrLayout(wxWindow* parent, bool fit, bool set) {
    AllowLegacyFlags();
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, -1, wxString()), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(7, 1, 1);
    box->Add(grid, 0, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    AddAngleRow(grid, parent, {10048, "Breite:", 10049, 10050, 10051, 10052, 10053, 10054});
    AddAngleRow(grid, parent, {10055, "Länge:", 10056, 10057, 10058, 10059, 10060, 10061});
    // The height row fills only three of the seven cells. That works because it is the last row; a
    // row added after it would start in its fourth column.
    AddLabel(grid, parent, 10062, "Höhe:");
    grid->Add(Field(parent, 10063, 55), 1, kCentred, 0);
    grid->Add(Text(parent, 10064, "[m]"), 0, wxALIGN_RIGHT | kCentred, 5);
    return Finish(parent, box, fit, set);
}

wxSizer* CreateDisplayFileLayout(wxWindow* parent, bool fit, bool set) {
    AllowLegacyFlags();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    // wxHSCROLL keeps long lines unwrapped, and the read-only style stops typing while the program
    // can still change the text.
    body->Add(new wxTextCtrl(parent, 10079, wxString(), wxDefaultPosition, wxSize(600, 400),
                             wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL),
              1, wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    auto* footer = new wxBoxSizer(wxVERTICAL);
    body->Add(footer, 0, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    footer->Add(buttons, 0, wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
    buttons->Add(new wxButton(parent, 10080, "Log-Datei leeren"), 0,
                 wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
    buttons->Add(new wxButton(parent, 10081, wxString::FromUTF8("Schließen")), 0, wxALL | kCentred,
                 5);
    return Finish(parent, top, fit, set);
}

// An empty sizer, to be filled by the caller; with no Add here, the flag switch is not needed.
wxSizer* CreateVerticalSizer(wxWindow* parent, bool fit, bool set) {
    return Finish(parent, new wxBoxSizer(wxVERTICAL), fit, set);
}
