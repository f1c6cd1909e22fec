/*
 * Builds the module panels of the main frame, its menu bar, and the tools and pictures of its tool
 * bar. CreateMainLayout stacks the panels in one vertical sizer and publishes it in g_pMainSizer,
 * through which panels are later added and removed. GetToolBitmap supplies the tool pictures,
 * either from small tables or drawn at run time.
 */
#include "main_layout.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "patch_modul.h"
#include "patch_modul_d.h"
#include "transform_modul.h"

wxSizer* g_pMainSizer = nullptr;

const int kModuleFlags = wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL;

namespace {

// XPM data: 8 by 8 pixels, 2 colours, 1 character per pixel, so each pixel row needs 8 characters.
// The background #E0DFE3 equals the mask colour 224, 223, 227 of MaskedPicture.
const char* const kSmallTool[] = {
    "8 8 2 1",  ". c #E0DFE3", "# c #000080", "........", ".######.", ".#....#.",
    ".#.##.#.", ".#.##.#.",    ".#....#.",    ".######.", "........",
};
const char* const kSmallArrow[] = {
    "8 8 2 1",  ". c #E0DFE3", "# c #000080", "........", "...#....", "...##...",
    "#######.", "#######.",    "...##...",    "...#....", "........",
};

// A square picture on the mask colour: a framed field in the tool's colour.
wxBitmap MaskedPicture(int side, const wxColour& colour) {
    const wxColour mask(224, 223, 227);
    wxBitmap bitmap(side, side, 24);
    {
        // The block ends the DC before the mask is made, since the bitmap must not be selected
        // into a DC while SetMask works on it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(mask));
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(colour));
        // Leaves 3 pixels free on each side: a side of 30 gives a field of 24 by 24.
        dc.DrawRectangle(3, 3, side - 6, side - 6);
    }
    bitmap.SetMask(new wxMask(bitmap, mask));
    return bitmap;
}

}  // namespace

wxSizer* CreateMainLayout(wxWindow* parent, bool fit, bool set) {
    auto* transform = new CKvTransformModul(parent, ID_MODULE_TRANSFORM);
    // A start-up failure ends here, before any sizer or generator exists, so g_pMainSizer keeps
    // its old value and only this panel needs removing.
    if (transform->Create() != 0) {
        transform->Destroy();
        return nullptr;
    }
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(transform, 0, kModuleFlags, 5);
    auto* japan = new CKvPatchModul(parent, ID_MODULE_JAPAN);
    japan->CreateControls();
    top->Add(japan, 0, kModuleFlags, 5);
    auto* germany = new CKvPatchModulD(parent, ID_MODULE_GERMANY);
    germany->CreateControls();
    top->Add(germany, 0, kModuleFlags, 5);
    // A borrowed pointer: after SetSizer the parent owns the sizer, and the frame's destructor
    // clears this again.
    g_pMainSizer = top;
    if (set) parent->SetSizer(top);
    if (fit) top->SetSizeHints(parent);
    return top;
}

wxMenuBar* CreateMenuBar() {
    auto* bar = new wxMenuBar;
    auto* file = new wxMenu;
    file->Append(ID_MENU_CLOSE, wxString::FromUTF8("Schließen\tCtrl-Q"), wxString());
    bar->Append(file, "&Datei");
    return bar;
}

void CreateToolBarTools(wxToolBar* toolBar) {
    toolBar->SetMargins(4, 4);
    const struct {
        int id;
        int picture;
        const char* help;
    } tools[] = {
        {ID_TOOL_TRANSFORMATION, 2, "Transformation"},
        {ID_TOOL_GENERATOR_JAPAN, 3, "Generator Japan"},
        {ID_TOOL_PATCH_GENERATOR, 1, "Patch-Generator"},
        {ID_TOOL_PATCH_DUESSELDORF, 4, "Patch-Generator Düsseldorf"},
    };
    for (const auto& tool : tools) {
        const wxString help = wxString::FromUTF8(tool.help);
        toolBar->AddTool(tool.id, wxString(), GetToolBitmap(tool.picture), wxNullBitmap,
                         wxITEM_NORMAL, help, help);
    }
    // Realize must follow the last AddTool, or the new tools do not appear.
    toolBar->Realize();
}

wxBitmap GetToolBitmap(int index) {
    switch (index) {
        case 0:
            return wxBitmap(kSmallTool);
        case 1:
            return wxBitmap(kSmallArrow);
        case 2:
            return MaskedPicture(30, wxColour(0, 0, 128));
        case 3:
            return MaskedPicture(30, wxColour(192, 0, 0));
        case 4:
            return MaskedPicture(29, wxColour(0, 128, 0));
        default:
            return wxNullBitmap;
    }
}
