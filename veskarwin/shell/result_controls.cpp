/*
 * Gives the text control its own context menu and passes the save command on to the parent window.
 * Mouse and keyboard open the same menu object, which pops up on the control, so its commands
 * reach this event table first. Copy and Select All have no entry here and go on to wxTextCtrl's
 * handling.
 */
#include "result_controls.h"

#include <wx/menu.h>

// clang-format off
wxBEGIN_EVENT_TABLE(CTextCtrl, wxTextCtrl)
    EVT_RIGHT_DOWN(CTextCtrl::OnRightDown)
    EVT_RIGHT_UP(CTextCtrl::OnRightUp)
    EVT_CONTEXT_MENU(CTextCtrl::OnContextMenu)
    EVT_MENU(wxID_SAVE, CTextCtrl::OnSaveAs)
    EVT_UPDATE_UI(wxID_SAVE, CTextCtrl::OnUpdateSaveAs)
wxEND_EVENT_TABLE()
    // clang-format on

    CTextCtrl::CTextCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& position,
                         const wxSize& size, long style, const wxValidator& validator,
                         const wxString& name)
    : wxTextCtrl(parent, id, value, position, size, style, validator, name) {}

// Defined here, where wxMenu is a complete type, because the unique_ptr has to delete it.
CTextCtrl::~CTextCtrl() = default;

wxMenu* CTextCtrl::ContextMenu() {
    // Built once and kept, since PopupMenu does not take ownership of a menu.
    if (!m_menu) {
        m_menu = std::make_unique<wxMenu>();
        m_menu->Append(wxID_COPY, wxGetTranslation("&Copy"));
        m_menu->AppendSeparator();
        m_menu->Append(wxID_SAVE, "&Save As...");
        m_menu->AppendSeparator();
        m_menu->Append(wxID_SELECTALL, wxGetTranslation("Select &All"));
    }
    return m_menu.get();
}

// Without Skip() the event ends here and never reaches the native control.
void CTextCtrl::OnRightDown(wxMouseEvent&) {}

void CTextCtrl::OnRightUp(wxMouseEvent& event) {
    PopupMenu(ContextMenu(), event.GetPosition());
}

void CTextCtrl::OnContextMenu(wxContextMenuEvent&) {
    PopupMenu(ContextMenu());
}

void CTextCtrl::OnSaveAs(wxCommandEvent& event) {
    event.SetEventObject(this);
    // wxPostEvent queues a copy, so the parent handles it after this handler has returned.
    if (GetParent()) wxPostEvent(GetParent(), event);
}

void CTextCtrl::OnUpdateSaveAs(wxUpdateUIEvent& event) {
    // The last position is 0 in an empty text, so there is nothing to save and the item is greyed.
    event.Enable(GetLastPosition() > 0);
}

CVeskarGrid::CVeskarGrid(wxWindow* parent)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, wxGridNameStr) {
    SetColLabelSize(25);
    SetRowLabelSize(50);
}
