// The viewer's modal dialog for entering one point by hand: its kind, name
// and coordinates. OK and apply are handed to the parent, which reads the
// point with GetPoint and adds it.
#pragma once

#include <wx/dialog.h>

#include <memory>

class wxButton;
class wxRadioButton;
class wxTextCtrl;

class CInsertPoint : public wxDialog {
  public:
    CInsertPoint(wxWindow* parent, wxString title);

    // The layout, then the controls looked up by id.
    void CreateControls();
    // The entered name (kept by the dialog until the next call) and kind
    // (0 reference point, else 1) and coordinates (easting, northing, height;
    // "," read as "."); nullptr when a coordinate is not a number.
    wxString* GetPoint(int* kind, double xyz[3]);

  private:
    void OnKindChanged(wxCommandEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    wxRadioButton* m_reference = nullptr;
    wxRadioButton* m_transformed = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_coordinates[3] = {};
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_apply = nullptr;
    std::unique_ptr<wxString> m_lastName;
    int m_kind = 1;  // until a kind is chosen: a transformed point

    wxDECLARE_EVENT_TABLE();
};
