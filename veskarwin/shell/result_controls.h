// The result list of the transformation panel, a multi-line text with a
// context menu whose "Save As" the panel handles, and the grid in which a
// file content frame shows a coordinate file.
#pragma once

#include <wx/grid.h>
#include <wx/textctrl.h>

#include <memory>

class wxMenu;

class CTextCtrl : public wxTextCtrl {
  public:
    CTextCtrl(wxWindow* parent, int id, const wxString& value = wxString(),
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = wxTextCtrlNameStr);
    ~CTextCtrl() override;

    // Null until the first right click.
    wxMenu* GetContextMenu() const { return m_menu.get(); }
    // Builds the menu on first use; OnRightUp pops it up.
    wxMenu* ContextMenu();

  private:
    // Takes the right button's press, so that the native text view never
    // opens its own menu on it: the program's menu is the only one.
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    // The keyboard's menu key (or Shift+F10), where the native view would
    // open its own menu too.
    void OnContextMenu(wxContextMenuEvent& event);
    // Hands the command to the parent with this list as the event's object.
    void OnSaveAs(wxCommandEvent& event);
    void OnUpdateSaveAs(wxUpdateUIEvent& event);

    std::unique_ptr<wxMenu> m_menu;
    wxDECLARE_EVENT_TABLE();
};

class CVeskarGrid : public wxGrid {
  public:
    explicit CVeskarGrid(wxWindow* parent);

  protected:
    // The current cell gets no highlight frame.
    void DrawCellHighlight(wxDC&, const wxGridCellAttr*) override {}
};
