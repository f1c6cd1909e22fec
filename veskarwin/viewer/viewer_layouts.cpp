/*
 * Builds the viewer's menu bar and tool bar and fills the insert-point dialog with its controls.
 * Nothing here reacts to a command: each entry carries an id from viewer_ids.h, by which the
 * handlers must recognise it. The tool bar comes from a table whose rows name a picture number,
 * and the dialog takes its two pictures from the same GetViewerBitmap(). Menus, controls and
 * nested sizers pass to the object they are added to, so only the outermost object can be left to
 * the caller.
 */
#include "viewer_layouts.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "viewer_ids.h"

// Each menu belongs to the bar once it is appended, so the caller has just the bar to look after.
// Texts with umlauts go through FromUTF8, so they do not depend on the locale of the system.
wxMenuBar* CreateViewerMenuBar() {
    auto* bar = new wxMenuBar;
    auto* file = new wxMenu;
    file->Append(ID_OPEN_BITMAP, wxString::FromUTF8("Bitmap öffnen..."), "", wxITEM_NORMAL);
    file->Append(ID_LOAD_REFERENCE, "Referenzkoordinaten...", "", wxITEM_NORMAL);
    file->Append(ID_LOAD_TRANSFORMED, "Transf. Koodinaten...", "", wxITEM_NORMAL);
    file->AppendSeparator();
    file->Append(ID_EXIT, "Beenden", "", wxITEM_NORMAL);
    bar->Append(file, "&Datei");
    auto* edit = new wxMenu;
    edit->Append(ID_OVERVIEW, wxString::FromUTF8("Übersicht"), "", wxITEM_NORMAL);
    edit->Append(ID_INSERT_POINT, "Punkt eintragen...", "", wxITEM_NORMAL);
    edit->Append(ID_DELETE_REFERENCE, wxString::FromUTF8("Referenzpunkte löschen"), "",
                 wxITEM_NORMAL);
    edit->Append(ID_DELETE_TRANSFORMED, wxString::FromUTF8("Transformierte Punkte löschen"), "",
                 wxITEM_NORMAL);
    bar->Append(edit, "&Bearbeiten");
    auto* options = new wxMenu;
    // A check item starts unchecked; if the scales are shown from the start, the owner of the bar
    // has to check it.
    options->Append(ID_SHOW_SCALES, wxString::FromUTF8("Maßstäbe anzeigen"), "", wxITEM_CHECK);
    options->Append(ID_RESIDUAL_SCALE, wxString::FromUTF8("Maßstab für Residuen setzen..."), "",
                    wxITEM_NORMAL);
    bar->Append(options, "&Optionen");
    return bar;
}

namespace {

// One place on the tool bar. With picture -1 the other members are not read.
struct ToolEntry {
    int id;
    int picture;  // -1: a separator
    wxItemKind kind;
    const char* shortHelp;  // UTF-8
    const char* longHelp;
};

// The order of the rows is the order on the bar. Red pictures (4, 6) stand for the residuals
// without patch and green ones (5, 7) for the undistributed ones; arrows mean position and bars
// mean height. Some texts are split after \xA4 because the following "c" would otherwise be read
// as part of the hex number.
const ToolEntry kTools[] = {
    {ID_TOGGLE_BITMAP, 12, wxITEM_CHECK, "Bitmap ein-/ausblenden", "Bitmap ein-/ausblenden"},
    {ID_TOGGLE_REFERENCE, 0, wxITEM_CHECK, "Referenzpunkte ein-/ausblenden",
     "Referenzpunkte ein-/ausblenden"},
    {ID_TOGGLE_TRANSFORMED, 1, wxITEM_CHECK, "transformierte Punkte ein-/ausblenden",
     "transformierte Punkte ein-/ausblenden"},
    {0, -1, wxITEM_SEPARATOR, "", ""},
    {ID_TOGGLE_RESIDUAL_POSITIONS, 4, wxITEM_CHECK, "Restklaffen ohne Patch (Lage)",
     "Restklaffen ohne Patch (Lage) ein-/ausblenden"},
    {ID_TOGGLE_RESIDUAL_HEIGHTS, 6, wxITEM_CHECK, "Restklaffen ohne Patch (H\xC3\xB6he)",
     "Restklaffen ohne Patch (H\xC3\xB6he) ein-/ausblenden"},
    {ID_TOGGLE_UNDISTRIBUTED_POSITIONS, 5, wxITEM_CHECK, "nicht verteilte Restklaffen (Lage)",
     "nicht verteilte Restklaffen (Lage) ein-/ausblenden"},
    {ID_TOGGLE_UNDISTRIBUTED_HEIGHTS, 7, wxITEM_CHECK, "nicht verteilte Restklaffen (H\xC3\xB6he)",
     "nicht verteilte Restklaffen (H\xC3\xB6he) ein-/ausblenden"},
    {0, -1, wxITEM_SEPARATOR, "", ""},
    {ID_TOGGLE_REFERENCE_LABELS, 8, wxITEM_CHECK, "Referenzpunktbezeichnungen",
     "Referenzpunktbezeichnungen ein-/ausblenden"},
    {ID_TOGGLE_TRANSFORMED_LABELS, 9, wxITEM_CHECK, "transf. Punktbezeichnungen",
     "transf. Punktbezeichnungen ein-/ausblenden"},
    {0, -1, wxITEM_SEPARATOR, "", ""},
    {ID_CROSSHAIR_NEXT, 10, wxITEM_NORMAL,
     "Fadenkreuz zum n\xC3\xA4"
     "chsten tr. Punkt",
     "Fadenkreuz zum n\xC3\xA4"
     "chsten transformierten Punkt bewegen"},
    {ID_CROSSHAIR_PREVIOUS, 11, wxITEM_NORMAL, "Fadenkreuz zum vorherigen tr. Punkt",
     "Fadenkreuz zum vorherigen transformierten Punkt bewegen"},
};

}  // namespace

void CreateViewerToolBar(wxToolBar* toolBar) {
    toolBar->SetMargins(2, 2);
    for (const ToolEntry& tool : kTools) {
        // The picture number decides about a separator, not the kind, so a real tool needs a
        // picture of 0 or more.
        if (tool.picture < 0) {
            toolBar->AddSeparator();
            continue;
        }
        // The tools have no label, only a picture and help texts. The null bitmap leaves it to
        // wxWidgets to derive the disabled look.
        toolBar->AddTool(tool.id, "", GetViewerBitmap(tool.picture), wxNullBitmap, tool.kind,
                         wxString::FromUTF8(tool.shortHelp), wxString::FromUTF8(tool.longHelp));
    }
    // The tool is found by its id, so this must follow the loop. The bitmap tool starts pressed
    // and the other check tools start released.
    toolBar->ToggleTool(ID_TOGGLE_BITMAP, true);
    toolBar->Realize();
}

namespace {

// Returns a row that belongs to no sizer yet; the caller has to add it. pictureId is the window id
// of the picture control, while picture is the number for GetViewerBitmap().
wxBoxSizer* KindRow(wxWindow* parent, int radioId, const wxString& label, int pictureId,
                    int picture) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Each button on its own, so that neither is chosen at first; the dialog
    // keeps the two exclusive.
    row->Add(
        new wxRadioButton(parent, radioId, label, wxDefaultPosition, wxDefaultSize, wxRB_SINGLE), 0,
        wxALIGN_CENTER_VERTICAL, 5);
    row->Add(new wxStaticBitmap(parent, pictureId, GetViewerBitmap(picture), wxDefaultPosition,
                                wxDefaultSize, 0),
             0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    return row;
}

}  // namespace

// The controls become children of parent at once, whatever the flags say. Without setSizer the
// caller must attach the returned sizer or delete it, and fit has no effect.
wxBoxSizer* CreateInsertPointLayout(wxWindow* parent, bool fit, bool setSizer) {
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* kind = new wxBoxSizer(wxVERTICAL);
    main->Add(kind, 0, wxEXPAND | wxALL, 5);
    kind->Add(KindRow(parent, ID_INSERT_REFERENCE, "Referenzpunkt", ID_INSERT_REFERENCE_PICTURE, 2),
              0, wxEXPAND, 5);
    kind->Add(KindRow(parent, ID_INSERT_TRANSFORMED, "transformierter Punkt",
                      ID_INSERT_TRANSFORMED_PICTURE, 3),
              0, wxEXPAND | wxTOP, 5);

    auto* input = new wxBoxSizer(wxVERTICAL);
    main->Add(input, 0, wxEXPAND | wxALL, 5);
    // Two columns with as many rows as needed: the eight controls added below make four rows. The
    // second column takes the spare width, so the text fields grow with the dialog and the labels
    // do not.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    input->Add(grid, 0, wxEXPAND | wxALL, 5);
    const struct {
        int labelId;
        const char* label;  // UTF-8
        int textId;
    } rows[] = {{ID_INSERT_NAME_LABEL, "Name", ID_INSERT_NAME},
                {ID_INSERT_EASTING_LABEL, "Rechts", ID_INSERT_EASTING},
                {ID_INSERT_NORTHING_LABEL, "Hoch", ID_INSERT_NORTHING},
                {ID_INSERT_HEIGHT_LABEL, "H\xC3\xB6he", ID_INSERT_HEIGHT}};
    // Label and field must be added in turn, since the grid fills from left to right. Creating
    // them in this order also sets the order in which the Tab key visits the fields.
    for (const auto& row : rows) {
        grid->Add(new wxStaticText(parent, row.labelId, wxString::FromUTF8(row.label),
                                   wxDefaultPosition, wxDefaultSize, 0),
                  0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        // 80 pixels is the starting width; -1 leaves the height to the control.
        grid->Add(new wxTextCtrl(parent, row.textId, "", wxDefaultPosition, wxSize(80, -1), 0), 1,
                  wxEXPAND, 5);
    }

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    main->Add(buttons, 0, wxEXPAND, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The inner row is aligned to the right as a whole, which keeps the three buttons together
    // when the dialog gets wider.
    buttons->Add(row, 0, wxALIGN_RIGHT | wxALL, 5);
    row->Add(new wxButton(parent, ID_INSERT_OK, "OK"), 0, wxEXPAND | wxLEFT, 5);
    row->Add(new wxButton(parent, ID_INSERT_CANCEL, "Abbruch"), 0, wxEXPAND | wxLEFT, 5);
    row->Add(new wxButton(parent, ID_INSERT_APPLY, wxString::FromUTF8("Übernehmen")), 0,
             wxEXPAND | wxLEFT, 5);

    if (setSizer) {
        // From here on the parent owns the sizer and deletes it; the returned pointer is then only
        // for looking at or adding to the layout.
        parent->SetSizer(main);
        // Computes the smallest size from the controls, so it has to come after the last one is
        // added. It also resizes the parent to fit.
        if (fit) main->SetSizeHints(parent);
    }
    return main;
}
