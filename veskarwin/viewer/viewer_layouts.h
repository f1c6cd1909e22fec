// The viewer's menu bar, tool bar, built-in pictures and the layout of the
// insert-point dialog. All texts are German and built in.
#pragma once

#include <wx/bitmap.h>

class wxBoxSizer;
class wxMenuBar;
class wxToolBar;
class wxWindow;

// A new menu bar with the menus "&Datei", "&Bearbeiten" and "&Optionen"; the
// caller owns it.
wxMenuBar* CreateViewerMenuBar();
// Margins 2 x 2, the viewer's tools, Realize.
void CreateViewerToolBar(wxToolBar* toolBar);
// Picture 0 to 12 (25 x 25 pixels, 2 and 3: 15 x 15); any other index gives
// wxNullBitmap.
wxBitmap GetViewerBitmap(int index);
// The insert-point dialog's controls in their sizers; with setSizer the sizer
// is set on the parent, and with fit as well its size hints are applied.
wxBoxSizer* CreateInsertPointLayout(wxWindow* parent, bool fit, bool setSizer);
