// The main frame's layout (its three module panels), its menu bar and the
// tools and pictures of the tool bar that it could offer.
#pragma once

#include <wx/bitmap.h>

class wxMenuBar;
class wxSizer;
class wxToolBar;
class wxWindow;

// Window ids of the module panels and of the menu and tool commands.
enum {
    ID_MODULE_TRANSFORM = 10076,
    ID_MODULE_JAPAN = 10077,
    ID_MODULE_GERMANY = 10078,
    ID_MENU_CLOSE = 10083,
    ID_MENU_SINGLE_POINT = 10086,
    ID_MENU_FILE = 10087,
    ID_MENU_GENERATOR_JAPAN = 10088,
    ID_MENU_GERMAN = 10091,
    ID_MENU_ENGLISH = 10092,
    ID_MENU_JAPANESE = 10093,
    ID_MENU_INFO = 10095,
    ID_MENU_DLL_INFO = 10096,
    ID_TOOL_TRANSFORMATION = 10097,
    ID_TOOL_GENERATOR_JAPAN = 10098,
    ID_TOOL_PATCH_GENERATOR = 10099,
    ID_TOOL_PATCH_DUESSELDORF = 10100,
};

// The vertical sizer of the main layout, through which the frame adds and
// removes the module panels; null until CreateMainLayout has built it.
extern wxSizer* g_pMainSizer;
// How each module panel sits in that sizer (border 5).
extern const int kModuleFlags;

// The transformation panel (started at once), then the Japan and Germany
// generators. Null, and no generator panel, when the transformation panel's
// start-up fails.
wxSizer* CreateMainLayout(wxWindow* parent, bool fit, bool set);
// The bar with the menu "&Datei"; the application adds "&Hilfe".
wxMenuBar* CreateMenuBar();
// Four tools with the pictures of GetToolBitmap, then Realize.
void CreateToolBarTools(wxToolBar* toolBar);
// 0 and 1 small pictures, 2 and 3 of 30 by 30, 4 of 29 by 29 pixels (the
// mask colour 224, 223, 227 transparent); the null bitmap for other indexes.
wxBitmap GetToolBitmap(int index);
