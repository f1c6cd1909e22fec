/*
 * Runs the entry of a point. CreateControls must come before the dialog is shown, as the handlers
 * use the pointers it looks up. The apply button's enabled state marks an entry not yet handed
 * over: edits and a chosen kind switch it on, apply switches it off. OnButton queues the event to
 * the parent, which calls back into GetPoint for the values.
 */
#include "insert_point.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "viewer_ids.h"
#include "viewer_layouts.h"

// clang-format off
wxBEGIN_EVENT_TABLE(CInsertPoint, wxDialog)
    EVT_RADIOBUTTON(ID_INSERT_REFERENCE, CInsertPoint::OnKindChanged)
    EVT_RADIOBUTTON(ID_INSERT_TRANSFORMED, CInsertPoint::OnKindChanged)
    EVT_TEXT(ID_INSERT_EASTING, CInsertPoint::OnTextChanged)
    EVT_TEXT(ID_INSERT_NAME, CInsertPoint::OnTextChanged)
    EVT_TEXT(ID_INSERT_NORTHING, CInsertPoint::OnTextChanged)
    EVT_TEXT(ID_INSERT_HEIGHT, CInsertPoint::OnTextChanged)
    EVT_BUTTON(ID_INSERT_OK, CInsertPoint::OnButton)
    EVT_BUTTON(ID_INSERT_CANCEL, CInsertPoint::OnButton)
    EVT_BUTTON(ID_INSERT_APPLY, CInsertPoint::OnButton)
wxEND_EVENT_TABLE()
    // clang-format on

    CInsertPoint::CInsertPoint(wxWindow* parent, wxString title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {}

void CInsertPoint::CreateControls() {
    CreateInsertPointLayout(this, true, true);
    m_reference = wxDynamicCast(FindWindow(ID_INSERT_REFERENCE), wxRadioButton);
    m_transformed = wxDynamicCast(FindWindow(ID_INSERT_TRANSFORMED), wxRadioButton);
    m_name = wxDynamicCast(FindWindow(ID_INSERT_NAME), wxTextCtrl);
    m_coordinates[0] = wxDynamicCast(FindWindow(ID_INSERT_EASTING), wxTextCtrl);
    m_coordinates[1] = wxDynamicCast(FindWindow(ID_INSERT_NORTHING), wxTextCtrl);
    m_coordinates[2] = wxDynamicCast(FindWindow(ID_INSERT_HEIGHT), wxTextCtrl);
    m_ok = wxDynamicCast(FindWindow(ID_INSERT_OK), wxButton);
    m_cancel = wxDynamicCast(FindWindow(ID_INSERT_CANCEL), wxButton);
    m_apply = wxDynamicCast(FindWindow(ID_INSERT_APPLY), wxButton);
    // GTK may show a lone radio button chosen; the kind counts only once
    // the user picks one.
    m_reference->SetValue(false);
    m_transformed->SetValue(false);
}

wxString* CInsertPoint::GetPoint(int* kind, double xyz[3]) {
    // The name returned by the previous call is deleted here, even when this call then fails.
    m_lastName.reset();
    double values[3];
    // All three texts must parse before anything is handed out: "12,5" gives 12.5, while an empty
    // field returns nullptr with xyz and kind untouched.
    for (int i = 0; i < 3; ++i) {
        wxString text = m_coordinates[i]->GetValue();
        text.Replace(",", ".");
        if (!text.ToCDouble(&values[i])) return nullptr;
    }
    m_lastName = std::make_unique<wxString>(m_name->GetValue());
    for (int i = 0; i < 3; ++i) xyz[i] = values[i];
    *kind = m_kind;
    return m_lastName.get();
}

void CInsertPoint::OnKindChanged(wxCommandEvent& event) {
    const bool reference = event.GetId() == ID_INSERT_REFERENCE;
    m_kind = reference ? 0 : 1;
    m_reference->SetValue(reference);
    m_transformed->SetValue(!reference);
    if (!m_apply->IsEnabled()) m_apply->Enable();
}

void CInsertPoint::OnTextChanged(wxCommandEvent&) {
    // m_apply is null until CreateControls has looked it up, and a text event may come while the
    // layout is still being built.
    if (m_apply && !m_apply->IsEnabled()) m_apply->Enable();
}

void CInsertPoint::OnButton(wxCommandEvent& event) {
    if (event.GetId() == ID_INSERT_APPLY) {
        m_apply->Disable();
        m_ok->SetFocus();
        GetParent()->GetEventHandler()->AddPendingEvent(event);
    } else if (event.GetId() == ID_INSERT_OK && m_apply->IsEnabled()) {
        // Reached only while something is not yet applied; after apply without further edits, OK
        // just closes and adds no second point. The dialog stays open here, and the parent closes
        // it once the point is accepted.
        GetParent()->GetEventHandler()->AddPendingEvent(event);
    } else {
        Close(false);
    }
}
