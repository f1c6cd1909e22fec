// Pieces the generators' layout functions share.
#pragma once

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>

// A vertical static box sizer with a label given in UTF-8.
inline wxStaticBoxSizer* LabelledBox(wxWindow* parent, const char* label) {
    return new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, wxString::FromUTF8(label)),
                                wxVERTICAL);
}

// The top sizer of a generator panel: a short line, then the labelled box
// that holds everything else (returned in box).
inline wxBoxSizer* GeneratorTop(wxWindow* parent, const char* label, wxStaticBoxSizer*& box) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticLine(parent, 20000, wxDefaultPosition, wxSize(20, -1)), 0, wxGROW | wxALL,
             5);
    box = LabelledBox(parent, label);
    top->Add(box, 1, wxGROW | wxALL, 5);
    return top;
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
