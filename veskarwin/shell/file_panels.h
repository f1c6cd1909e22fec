// The file panels of the transformation panel's file mode (a path, a browse
// button, a content button the transformation panel handles) and the frame
// that shows a coordinate file's points in a grid.
#pragma once

#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "panel_layouts.h"

class CVeskarGrid;
class wxTextCtrl;
class wxButton;

class CKvFilePanel : public wxPanel {
  public:
    CKvFilePanel(wxWindow* parent, int id, const wxPoint& position, const wxSize& size, long style,
                 const wxString& name);

    int CreateControls();
    void ClearPath();
    void GetPath(wxString& path) const;
    void SetPath(const wxString& path);
    // The dialog's wildcard: this one, then "all files" (text 422).
    void SetWildcard(const wxString& wildcard);
    const wxString& GetWildcard() const { return m_wildcard; }

  protected:
    // Opens the file dialog with these style flags; OK sets the path and makes
    // the file's folder the working directory (a scripted dialog runs none of
    // the toolkit's own handling of wxFD_CHANGE_DIR).
    void Browse(long style);

  private:
    // The layout of this side.
    virtual wxSizer* BuildLayout(bool fit, bool set) = 0;
    virtual int PathId() const = 0;
    virtual int BrowseId() const = 0;

    wxTextCtrl* m_path = nullptr;
    wxButton* m_browse = nullptr;
    wxString m_wildcard;
};

class CKvFileInputModul : public CKvFilePanel {
  public:
    CKvFileInputModul(wxWindow* parent, int id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = kPanelStyle,
                      const wxString& name = kPanelName);

  private:
    wxSizer* BuildLayout(bool fit, bool set) override;
    int PathId() const override { return 10042; }
    int BrowseId() const override { return 10043; }
    void OnBrowse(wxCommandEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class CKvFileOutputModul : public CKvFilePanel {
  public:
    CKvFileOutputModul(wxWindow* parent, int id, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = kPanelStyle,
                       const wxString& name = kPanelName);

  private:
    wxSizer* BuildLayout(bool fit, bool set) override;
    int PathId() const override { return 10045; }
    int BrowseId() const override { return 10046; }
    void OnBrowse(wxCommandEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class CFileContentFrame : public wxFrame {
  public:
    CFileContentFrame(wxWindow* parent, const wxString& title);

    // Replaces the grid by one with the file's points; 0 when it was read.
    // kind: 0 cartesian, 1 geographic, 2 projected R/H, 3 projected E/N.
    int ShowFile(wxString path, wxArrayString titles, int kind, bool twoDimensional);
    CVeskarGrid* GetGrid() const { return m_grid; }
    bool HasGrid() const { return m_hasGrid; }

  private:
    // Closing only hides the frame; the panel shows it again.
    void OnClose(wxCloseEvent& event);

    CVeskarGrid* m_grid = nullptr;
    bool m_hasGrid = false;
    wxDECLARE_EVENT_TABLE();
};
