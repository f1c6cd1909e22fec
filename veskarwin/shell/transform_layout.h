// The layout of the transformation panel: the choices of both sides, their
// entry and file panels, the result lists and the buttons, with fixed ids.
#pragma once

class wxSizer;
class wxWindow;

wxSizer* CreateTransformLayout(wxWindow* parent, bool fit, bool set);
