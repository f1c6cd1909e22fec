// Pieces the generators' layout functions share.
#pragma once

#include <wx/sizer.h>
#include <wx/statbox.h>

// A vertical static box sizer with a label given in UTF-8.
inline wxStaticBoxSizer* LabelledBox(wxWindow* parent, const char* label) {
    return new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, wxString::FromUTF8(label)),
                                wxVERTICAL);
}

// With set the sizer becomes the parent's; with fit as well, it sets the
// parent's size hints.
inline wxSizer* FinishLayout(wxWindow* parent, wxSizer* top, bool fit, bool set) {
    if (set) {
        parent->SetSizer(top);
        if (fit) top->SetSizeHints(parent);
    }
    return top;
}
