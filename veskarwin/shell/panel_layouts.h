// Layout functions of the desktop program's panels: each creates its child
// controls with fixed ids, labels and sizes in nested sizers on the parent
// and returns the top sizer. With set the sizer becomes the parent's; with
// fit as well, it sets the parent's size hints.
#pragma once

#include <wx/defs.h>

class wxSizer;
class wxStaticBoxSizer;
class wxWindow;

// Style and window name of the program's own panels: tab traversal and
// clipping of children and siblings.
constexpr long kPanelStyle = wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxCLIP_SIBLINGS;
constexpr const char* kPanelName = "panel";

// The static box sizer of the last input-file panel laid out.
extern wxStaticBoxSizer* g_pFileInputBoxSizer;

wxSizer* CreateFileInputLayout(wxWindow* parent, bool fit, bool set);
wxSizer* CreateFileOutputLayout(wxWindow* parent, bool fit, bool set);
wxSizer* CreateSingleInputCartLayout(wxWindow* parent, bool fit, bool set);
wxSizer* CreateSingleInputGeogrLayout(wxWindow* parent, bool fit, bool set);
wxSizer* CreateDisplayFileLayout(wxWindow* parent, bool fit, bool set);
wxSizer* CreateVerticalSizer(wxWindow* parent, bool fit, bool set);
