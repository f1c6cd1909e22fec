/*
 * Puts a control into a given state and then sends it the event a user's action would have
 * produced. The control's dynamic type decides both the setter and the event type. Setting a
 * selection by code raises no event in wx, so the event is built by hand afterwards. It is
 * processed before the functions return, so a caller can read the handler's results at once.
 */
#include "panel_driver.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>

namespace {

bool Addresses(unsigned count, int n) {
    // With three items 0 to 2 pass, while 3 and -1 do not; the sign is tested before the cast to
    // unsigned.
    return n >= 0 && static_cast<unsigned>(n) < count;
}

}  // namespace

bool SelectAndProcess(wxWindow* control, int n) {
    wxEventType type = wxEVT_NULL;
    // Tested before wxChoice because wxComboBox can itself derive from wxChoice; in the other
    // order a combo box would send wxEVT_CHOICE.
    if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
        if (Addresses(combo->GetCount(), n)) combo->SetSelection(n);
        type = wxEVT_COMBOBOX;
    } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        if (Addresses(choice->GetCount(), n)) choice->SetSelection(n);
        type = wxEVT_CHOICE;
    } else if (auto* radio = dynamic_cast<wxRadioBox*>(control)) {
        if (Addresses(radio->GetCount(), n)) radio->SetSelection(n);
        type = wxEVT_RADIOBOX;
    } else if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        if (n == 0 || n == 1) check->SetValue(n == 1);
        type = wxEVT_CHECKBOX;
    } else {
        return false;
    }
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(n);
    control->ProcessWindowEvent(event);
    return true;
}

void PressButton(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}
