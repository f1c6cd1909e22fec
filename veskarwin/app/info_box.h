// The product-information window of the help menu and the clickable link it
// shows: an underlined text that opens its address with the program the
// system registers for it.
#pragma once

#include <wx/frame.h>
#include <wx/stattext.h>

class wxSizer;
class wxStaticText;

enum {
    ID_INFO_PICTURE = 10000,
    ID_INFO_MAIN_TEXT = 10001,
    ID_INFO_AGENCY_LINK = 10002,
    ID_INFO_MAKER_LINK = 10003,
    ID_INFO_VERSION_TEXT = 10004,
    ID_INFO_OK = 10005,
};

class CLinkToTarvo : public wxStaticText {
  public:
    CLinkToTarvo(wxWindow* parent, wxWindowID id, const wxString& label,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = 0, const wxString& name = "HyperLink");

    void SetAddress(const wxString& address) { m_address = address; }
    const wxString& GetAddress() const { return m_address; }
    bool IsVisited() const { return m_visited; }
    // Opens the address with the program registered for its kind (web and
    // ftp addresses "text/html", mail addresses "message/rfc822", else the
    // file's extension); every failure is one message box.
    virtual void OpenLink(wxString address);

  private:
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnClick(wxMouseEvent& event);

    wxString m_address;
    bool m_flag = false;
    bool m_visited = false;
    wxCursor m_cursor;
    wxColour m_inactiveColour;
    wxColour m_linkColour;
    wxColour m_visitedColour;
    wxColour m_background;

    wxDECLARE_EVENT_TABLE();
};

// Builds the box's picture, texts, links and OK button and sets its sizer.
wxSizer* CreateInfoBoxLayout(wxWindow* parent, bool fit, bool set);

class CKvInfoBox : public wxFrame {
  public:
    CKvInfoBox(wxWindow* parent, const wxString& title, bool showAgencyLink);

    // The text with "\nexcept wxWidgets parts\n".
    void SetMainText(const wxString& text);
    // The text with the toolkit's version and "\nUnicode compiled".
    void SetVersionText(const wxString& text);
    // "http://" and the address; the label the address itself. Nothing
    // without the agency link.
    void SetAgencyLink(const wxString& address);
    void SetMakerLink(const wxString& address);

    // Showing also brings the box to the front with the keyboard focus: a
    // focus asked for while the box is hidden goes nowhere, and Escape or
    // Return would reach the main frame instead.
    bool Show(bool show = true) override;

    CLinkToTarvo* AgencyLink() const { return m_agencyLink; }
    CLinkToTarvo* MakerLink() const { return m_makerLink; }

    void OnChar(wxKeyEvent& event);

  private:
    void OnOk(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    static void SetLink(CLinkToTarvo* link, const wxString& address);

    bool m_showAgencyLink;
    wxString m_title;
    wxStaticText* m_mainText = nullptr;
    CLinkToTarvo* m_agencyLink = nullptr;
    CLinkToTarvo* m_makerLink = nullptr;
    wxStaticText* m_versionText = nullptr;
    wxWindow* m_ok = nullptr;

    wxDECLARE_EVENT_TABLE();
};
