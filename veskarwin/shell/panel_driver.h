// Drives a panel's controls the way a user does: select an item of a choice,
// combo box or radio box, or set a check box, then let the control's handler
// run. Used by the tests and the self-test, which also send numbers that
// address no item.
#pragma once

class wxWindow;

// Selects item n only when n addresses one (a check box is set for n 0 or 1),
// then processes the control's event with n as its number. false when the
// control is of no kind the driver knows.
bool SelectAndProcess(wxWindow* control, int n);
// Presses a button: its click event.
void PressButton(wxWindow* button);
