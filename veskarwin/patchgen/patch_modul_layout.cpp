// Layout of the Japan generator panel; its labels are English and fixed.
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "layout_parts.h"
#include "patch_modul.h"

namespace {

// A label, a text field and a Browse button in one row.
wxSizer* FileRow(wxWindow* parent, int labelId, const char* label, int fieldId, int buttonId,
                 const wxSize& buttonSize) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, labelId, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxTextCtrl(parent, fieldId, ""), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(parent, buttonId, "Browse", wxDefaultPosition, buttonSize), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}

// A date field of the layout's width, widened where the platform's text
// control needs more to show the digits of sample in full. GTK knows the
// padding of its theme some time after the control is on the screen, with no
// event to tell: the width is checked again in idle time while the field is
// shown (a few calls into the toolkit), and the panel laid out anew when it
// grew.
wxTextCtrl* DateField(wxWindow* parent, int id, int width, const char* sample) {
    auto* field = new wxTextCtrl(parent, id, "", wxDefaultPosition, wxSize(width, -1));
    const auto widen = [field, width, sample] {
        const int needed = std::max(width, field->GetSizeFromText(sample).GetWidth());
        if (field->GetMinSize().GetWidth() == needed) return false;
        field->SetInitialSize(wxSize(needed, -1));
        return true;
    };
    widen();
    field->Bind(wxEVT_IDLE, [field, widen](wxIdleEvent& event) {
        event.Skip();
        if (field->IsShownOnScreen() && widen()) field->GetParent()->Layout();
    });
    return field;
}

}  // namespace

wxSizer* CreatePatchModulLayout(wxWindow* parent, bool fit, bool set) {
    wxStaticBoxSizer* generator = nullptr;
    wxBoxSizer* top = GeneratorTop(parent, "Generator", generator);

    wxStaticBoxSizer* jgd = LabelledBox(parent, "JGD 2000");
    jgd->Add(FileRow(parent, 20001, "Input file", ID_JGD_FILE, ID_JGD_BROWSE, wxSize(60, 20)), 0,
             wxGROW);
    generator->Add(jgd, 0, wxGROW | wxALL, 5);

    wxStaticBoxSizer* week = LabelledBox(parent, "2 Week average");
    week->Add(FileRow(parent, 20004, "Input file", ID_WEEK_FILE, ID_WEEK_BROWSE, wxSize(60, -1)), 0,
              wxGROW);
    auto* date = new wxBoxSizer(wxHORIZONTAL);
    date->Add(new wxStaticText(parent, 20007, "Date"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    date->Add(DateField(parent, ID_WEEK_MONTH, 20, "00"), 0, wxALL, 5);
    date->Add(new wxStaticText(parent, 20009, "/"), 0, wxALIGN_CENTER_VERTICAL);
    date->Add(DateField(parent, ID_WEEK_DAY, 20, "00"), 0, wxALL, 5);
    date->Add(new wxStaticText(parent, 20009, "/"), 0, wxALIGN_CENTER_VERTICAL);
    date->Add(DateField(parent, ID_WEEK_YEAR, 80, "0000"), 0, wxALL, 5);
    date->Add(new wxStaticText(parent, 20012, "mm/dd/yyyy"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    week->Add(date, 0, wxGROW);
    generator->Add(week, 0, wxGROW | wxALL, 5);

    wxStaticBoxSizer* output = LabelledBox(parent, "Generated File");
    output->Add(
        FileRow(parent, 20013, "Output path", ID_OUTPUT_PATH, ID_OUTPUT_BROWSE, wxSize(60, -1)), 0,
        wxGROW);
    generator->Add(output, 0, wxGROW | wxALL, 5);

    wxStaticBoxSizer* options = LabelledBox(parent, "Options");
    auto* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(parent, 20016, "Date"), 0, wxALIGN_CENTER_VERTICAL);
    auto* today = new wxTextCtrl(parent, ID_TODAY, "");
    today->Disable();
    grid->Add(today, 1, wxGROW);
    grid->Add(new wxStaticText(parent, 20018, "Comment"), 0, wxALIGN_TOP);
    grid->Add(
        new wxTextCtrl(parent, ID_COMMENT, "", wxDefaultPosition, wxSize(200, -1), wxTE_MULTILINE),
        1, wxGROW);
    grid->Add(new wxStaticText(parent, 20020, "ID"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(parent, ID_PATCH_ID, ""), 0);
    options->Add(grid, 0, wxGROW | wxALL, 5);
    generator->Add(options, 0, wxGROW | wxALL, 5);
    generator->Add(new wxButton(parent, ID_JAPAN_START, "Start"), 0, wxALIGN_RIGHT | wxALL, 5);

    return FinishLayout(parent, top, fit, set);
}
