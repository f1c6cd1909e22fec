// Layout of the Germany generator panel; its labels are German and fixed.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "layout_parts.h"
#include "patch_modul_d.h"

namespace {

// Decodes the label as UTF-8 because the literals hold umlauts ("Länge "); a plain char pointer
// would be converted with the current locale instead.
void Label(wxWindow* parent, wxSizer* sizer, int id, const char* label) {
    sizer->Add(new wxStaticText(parent, id, wxString::FromUTF8(label)), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 3);
}

// A label, a text field of width 80 and a unit label in one row.
wxSizer* ValueRow(wxWindow* parent, int labelId, const char* label, const char* unit) {
    // The caller passes the first of three consecutive ids: 20038 gives the label 20038, the field
    // 20039 (ID_MESH_WIDTH) and the unit 20040. A change to the enum in the header must keep such
    // runs together, or the field no longer carries the id that the header names.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    Label(parent, row, labelId, label);
    row->Add(new wxTextCtrl(parent, labelId + 1, "", wxDefaultPosition, wxSize(80, -1)), 0, wxALL,
             3);
    Label(parent, row, labelId + 2, unit);
    return row;
}

// A label, a file text field and a "..." button.
void FileRow(wxWindow* parent, wxFlexGridSizer* grid, int labelId, const char* label) {
    // Fills exactly one row of the three-column grid, again with consecutive ids: 20032 is the
    // label, 20033 (ID_LS_FILE) the field and 20034 (ID_LS_BROWSE) the button.
    Label(parent, grid, labelId, label);
    grid->Add(new wxTextCtrl(parent, labelId + 1, ""), 1, wxGROW | wxALL, 3);
    grid->Add(
        new wxButton(parent, labelId + 2, "...", wxDefaultPosition, wxSize(-1, -1), wxBU_EXACTFIT),
        0, wxALL, 3);
}

}  // namespace

wxSizer* CreatePatchModulDLayout(wxWindow* parent, bool fit, bool set) {
    // GeneratorTop sets this pointer through its last argument, so it has to run before the group
    // boxes below are added.
    wxStaticBoxSizer* generator = nullptr;
    wxBoxSizer* top = GeneratorTop(parent, "Patch-Generator", generator);

    wxStaticBoxSizer* task = LabelledBox(parent, "Aufgabe wählen");
    // wxRB_GROUP opens a new radio group; the next button has no such style and joins it, so
    // choosing one clears the other.
    task->Add(new wxRadioButton(parent, ID_NEW_PATCH, "neuen Patch erstellen", wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP),
              0, wxALL, 3);
    task->Add(new wxRadioButton(parent, ID_VIEW_EXISTING, "vorhandene Generierung anschauen"), 0,
              wxALL, 3);
    auto* generation = new wxBoxSizer(wxHORIZONTAL);
    Label(parent, generation, ID_GENERATION_LABEL, "Generierung");
    generation->Add(new wxTextCtrl(parent, ID_GENERATION, "", wxDefaultPosition, wxSize(80, -1)), 1,
                    wxALL, 3);
    generation->Add(new wxButton(parent, ID_GENERATION_BROWSE, "...", wxDefaultPosition,
                                 wxSize(-1, -1), wxBU_EXACTFIT),
                    0, wxALL, 3);
    task->Add(generation, 0, wxGROW);
    generator->Add(task, 0, wxGROW | wxALL, 5);

    wxStaticBoxSizer* coordinates = LabelledBox(parent, "Koordinaten");
    auto* grid = new wxFlexGridSizer(3, 3, 3);
    // Column 1 holds the choice and the file fields, so they take the spare width while labels and
    // buttons keep theirs.
    grid->AddGrowableCol(1);
    Label(parent, grid, 20030, "Bundesland");
    // The choice is created without entries; the Länder have to be filled in after the layout
    // exists.
    grid->Add(new wxChoice(parent, ID_LAND), 1, wxGROW | wxALL, 3);
    // The Land row has no button. The empty cell completes its three columns; without it the next
    // label would move up into this row.
    grid->AddSpacer(0);
    FileRow(parent, grid, 20032, "Landessystem");
    FileRow(parent, grid, 20035, "ETRF");
    coordinates->Add(grid, 0, wxGROW);
    generator->Add(coordinates, 0, wxGROW | wxALL, 5);

    wxStaticBoxSizer* polynom = LabelledBox(parent, "Polynom-Entwicklung");
    polynom->Add(ValueRow(parent, 20038, "Maschenweite ", "m"), 0);
    generator->Add(polynom, 0, wxGROW | wxALL, 5);

    wxStaticBoxSizer* print = LabelledBox(parent, "Druck-Format");
    print->Add(ValueRow(parent, 20041, "Breite ", "cm"), 0);
    print->Add(ValueRow(parent, 20044, "Länge ", "cm"), 0);
    generator->Add(print, 0, wxGROW | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(parent, ID_SHOW_CONTROL, "Kontrolle der Ergebnisse"), 0, wxALL, 3);
    buttons->Add(new wxButton(parent, ID_GERMANY_START, "Start"), 0, wxALL, 3);
    generator->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);

    return FinishLayout(parent, top, fit, set);
}
