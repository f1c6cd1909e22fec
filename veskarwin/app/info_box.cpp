/*
 * Shows the product window and the links in it. CreateInfoBoxLayout fills a window with controls
 * under fixed ids, the box's constructor finds them again by those ids, and the setters then
 * replace the placeholder texts. A click on a link runs from OnClick to OpenLink, which hands the
 * address to another program or reports a failure. Escape, Return and the OK button all raise the
 * same close event, and there the frame destroys itself.
 */
#include "info_box.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/utils.h>

#include <memory>

#include "main_layout.h"

// clang-format off
wxBEGIN_EVENT_TABLE(CLinkToTarvo, wxStaticText)
    EVT_ENTER_WINDOW(CLinkToTarvo::OnEnter)
    EVT_LEAVE_WINDOW(CLinkToTarvo::OnLeave)
    EVT_LEFT_DOWN(CLinkToTarvo::OnClick)
    EVT_LEFT_DCLICK(CLinkToTarvo::OnClick)
wxEND_EVENT_TABLE()
    // clang-format on

    CLinkToTarvo::CLinkToTarvo(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& position, const wxSize& size, long style,
                               const wxString& name)
    : wxStaticText(parent, id, label, position, size, style, name),
      m_cursor(wxCURSOR_HAND),
      m_inactiveColour("DARK GREY"),
      m_linkColour("BLUE"),
      m_visitedColour("PURPLE") {
    SetForegroundColour(m_linkColour);
    SetBackgroundColour(wxNullColour);
    Refresh();
    wxFont font = GetFont();
    font.SetUnderlined(true);
    SetFont(font);
    m_background = GetBackgroundColour();
}

void CLinkToTarvo::OnEnter(wxMouseEvent&) {
    SetCursor(m_cursor);
    Refresh();
}

void CLinkToTarvo::OnLeave(wxMouseEvent&) {
    SetCursor(wxNullCursor);
    Refresh();
}

void CLinkToTarvo::OnClick(wxMouseEvent&) {
    m_visited = true;
    SetForegroundColour(m_visitedColour);
    Refresh();
    OpenLink(m_address.empty() ? GetLabel() : m_address);
}

void CLinkToTarvo::OpenLink(wxString address) {
    const long style = wxOK | wxCENTRE;
    wxString mimeType;
    if (address.StartsWith("http://") || address.StartsWith("ftp://"))
        mimeType = "text/html";
    else if (address.StartsWith("mailto:"))
        mimeType = "message/rfc822";

    // The MIME manager hands over ownership of the file type it returns, or gives null when it
    // knows none.
    std::unique_ptr<wxFileType> type;
    if (!mimeType.empty()) {
        type.reset(wxTheMimeTypesManager->GetFileTypeFromMimeType(mimeType));
    } else {
        // Without a known prefix the address counts as a file path: "info.pdf" must exist and is
        // then looked up under "pdf".
        if (!wxFileName::FileExists(address)) {
            wxMessageBox("File does not exist or does not contain \"http://\".",
                         wxMessageBoxCaptionStr, style);
            return;
        }
        type.reset(wxTheMimeTypesManager->GetFileTypeFromExtension(wxFileName(address).GetExt()));
    }
    if (!type) {
        wxMessageBox("Unknown file type.\n\nCould not open link", wxMessageBoxCaptionStr, style);
        return;
    }
    wxString command = type->GetOpenCommand(address);
    if (!command.empty()) {
        command.Replace("file://", wxString());
        wxExecute(command, wxEXEC_ASYNC);
        return;
    }
    // Last resort when no open command is registered: the "Open with" dialog of Windows, run
    // through RUNDLL32.EXE. With windir set to C:\Windows the program path becomes
    // C:\Windows\system32\RUNDLL32.EXE.
    wxString windir;
    if (!wxGetEnv("windir", &windir)) {
        wxMessageBox(
            "Unknown file type.\nAdditionally could not find environment \"windir\".\n\nCould "
            "not open link",
            wxMessageBoxCaptionStr, style);
        return;
    }
    const wxString rundll = wxFileName(windir + "/system32", "RUNDLL32.EXE").GetFullPath();
    if (!wxFileName::FileExists(rundll)) {
        wxMessageBox("Unknown file type.\n\"RUNDLL32.EXE\" does not exist.\n\nCould not open link",
                     wxMessageBoxCaptionStr, style);
        return;
    }
    wxExecute(wxString::Format("\"%s\" shell32.dll,OpenAs_RunDLL %s", rundll, address),
              wxEXEC_ASYNC);
}

namespace {

// A small product picture: the blue field of the tool pictures.
wxBitmap ProductPicture() {
    return GetToolBitmap(2);
}

}  // namespace

// Creates the controls as children of parent, which deletes them. With set true parent owns the
// sizer too; otherwise the caller must attach the returned one. fit sizes the window to its
// contents and makes that its minimum size.
wxSizer* CreateInfoBoxLayout(wxWindow* parent, bool fit, bool set) {
    const int centre = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    top->Add(outer, 0, wxALL | centre, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(row, 0, wxALL | centre, 5);
    row->Add(new wxStaticBitmap(parent, ID_INFO_PICTURE, ProductPicture()), 0,
             wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    row->Add(texts, 1, wxALL | wxEXPAND, 5);
    // The zeros give the text its first size until SetMainText replaces them; a caller that sets
    // texts fits the window again.
    texts->Add(new wxStaticText(parent, ID_INFO_MAIN_TEXT,
                                "00000000000000000000000000000\n0\n0\n0\n0\n0\n0"),
               0, wxALL | wxEXPAND, 5);
    texts->Add(new CLinkToTarvo(parent, ID_INFO_AGENCY_LINK, "www.geobasis.example"), 0,
               wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    texts->Add(new CLinkToTarvo(parent, ID_INFO_MAKER_LINK, "www.veskar.example"), 0,
               wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_VERTICAL, 5);
    texts->Add(
        new wxStaticText(parent, ID_INFO_VERSION_TEXT, "00000000000000000000000000000\n0\n0\n0\n0"),
        0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    top->Add(new wxButton(parent, ID_INFO_OK, "OK"), 0, wxALL | centre, 5);
    if (set) parent->SetSizer(top);
    if (fit) top->SetSizeHints(parent);
    return top;
}

// clang-format off
wxBEGIN_EVENT_TABLE(CKvInfoBox, wxFrame)
    EVT_BUTTON(ID_INFO_OK, CKvInfoBox::OnOk)
    EVT_CLOSE(CKvInfoBox::OnCloseWindow)
    EVT_CHAR_HOOK(CKvInfoBox::OnChar)
wxEND_EVENT_TABLE()
    // clang-format on

    CKvInfoBox::CKvInfoBox(wxWindow* parent, const wxString& title, bool showAgencyLink)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSUNKEN_BORDER | wxCLIP_CHILDREN |
                  wxTAB_TRAVERSAL | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR,
              "kverrorframe"),
      m_showAgencyLink(showAgencyLink),
      m_title(title) {
    wxIcon icon;
    icon.CopyFromBitmap(GetToolBitmap(2));
    SetIcon(icon);
    CreateInfoBoxLayout(this, true, true);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetTitle("Produktinformation");
    Centre(wxBOTH);
    // The casts hold because CreateInfoBoxLayout gives these ids to exactly these classes; change
    // both together. The lookup must come after the layout is built.
    m_mainText = static_cast<wxStaticText*>(FindWindow(ID_INFO_MAIN_TEXT));
    m_agencyLink = static_cast<CLinkToTarvo*>(FindWindow(ID_INFO_AGENCY_LINK));
    m_makerLink = static_cast<CLinkToTarvo*>(FindWindow(ID_INFO_MAKER_LINK));
    m_versionText = static_cast<wxStaticText*>(FindWindow(ID_INFO_VERSION_TEXT));
    m_ok = FindWindow(ID_INFO_OK);
    // The link is built first and then removed, which also takes it out of its sizer. The null
    // pointer makes SetAgencyLink do nothing later.
    if (!m_showAgencyLink) {
        m_agencyLink->Destroy();
        m_agencyLink = nullptr;
    }
    SetFocus();
}

bool CKvInfoBox::Show(bool show) {
    const bool changed = wxFrame::Show(show);
    if (show) {
        Raise();
        SetFocus();
    }
    return changed;
}

void CKvInfoBox::SetMainText(const wxString& text) {
    m_mainText->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_mainText->SetLabel(text + "\nexcept wxWidgets parts\n");
}

void CKvInfoBox::SetVersionText(const wxString& text) {
    m_versionText->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The toolkit this program was built with, not a fixed number.
    m_versionText->SetLabel(text +
                            wxString::Format("\nThis program uses wxWidgets\nwxWidgets version: "
                                             "%d.%d.%d",
                                             wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER) +
                            "\nUnicode compiled");
}

// The prefix is what makes OpenLink take the address as "text/html", so address must come without
// a scheme. link is null when the constructor removed the agency link.
void CKvInfoBox::SetLink(CLinkToTarvo* link, const wxString& address) {
    if (!link) return;
    link->SetAddress("http://" + address);
    link->SetLabel(address);
}

void CKvInfoBox::SetAgencyLink(const wxString& address) {
    SetLink(m_agencyLink, address);
}

void CKvInfoBox::SetMakerLink(const wxString& address) {
    SetLink(m_makerLink, address);
}

// The char hook sees a key before the focused control does, so these keys work wherever the focus
// is in the box.
void CKvInfoBox::OnChar(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
        case WXK_RETURN:
            Close(false);
            break;
        case WXK_TAB:
            m_ok->SetFocus();
            break;
        default:
            break;
    }
}

void CKvInfoBox::OnOk(wxCommandEvent&) {
    Close(false);
}

// Handling the close event replaces the default, so the frame must destroy itself or it would stay
// open. Destroy deletes it later, once pending events are done, so create the box with new and do
// not delete it.
void CKvInfoBox::OnCloseWindow(wxCloseEvent&) {
    Destroy();
}
