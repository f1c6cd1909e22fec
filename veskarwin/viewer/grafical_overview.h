// The graphical overview of the transformation panel: a Land's map picture
// with its reference points and, over it, the points just transformed, in an
// embedded viewer frame. One entry per registered Land keeps its picture and
// projection; a Land's look is described by "<CODE>.cfg" in the overview's
// configuration directory.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/filename.h>

#include <memory>
#include <vector>

#include "pelmor_frame.h"

struct SGraficInfo {
    wxString name;     // the Land's code in upper case
    wxBitmap picture;  // loaded by the first configuration that finds it, kept
    int id;            // projection type 1 GK, 2 UTM, 3 SOL; -1 for good after a
                       // configuration file older than version 1.5
};

// The overview's window: an embedded viewer frame.
class CVeskarView : public CPelmorFrame {
  public:
    CVeskarView(wxWindow* parent, wxString title, int unused);
    ~CVeskarView() override;

    // Hands the values and the projection type to the canvas.
    void SetGeoreference(int count, const double* values, int projection);
};

class CGraficalOverview {
  public:
    CGraficalOverview();
    virtual ~CGraficalOverview();
    CGraficalOverview(const CGraficalOverview&) = delete;
    CGraficalOverview& operator=(const CGraficalOverview&) = delete;

    // The hidden embedded window and the empty entry list; false (with a
    // message) when they cannot be made.
    bool CreateGraficWindow();
    void AddGraficInfo(wxString name, int id);
    // TARVO_USER_DIR/conf/veskar/pelmor, else TARVO_ROOT_DIR/veskar/pelmor;
    // with neither a message, and the directory stays.
    void ScanConfigFiles();
    // Applies the Land's configuration file to the window; each problem is
    // reported by a message.
    void ReadConfigFile(wxString name);
    // "name x y z": a transformed point; other token counts are skipped.
    void AddPoint(wxString line);
    void AddPoints(wxArrayString lines);
    void ReadPointFile(wxString path);
    void ClearPoints();
    void ShowWindow();
    bool CloseWindow();
    bool IsWindowShown();

    CVeskarView* GetWindow() const { return m_window; }
    const std::vector<std::unique_ptr<SGraficInfo>>& GetEntries() const { return m_entries; }
    const wxFileName& GetConfigDirectory() const { return m_configDirectory; }

  private:
    SGraficInfo* FindEntry(const wxString& name);

    CVeskarView* m_window = nullptr;
    std::vector<std::unique_ptr<SGraficInfo>> m_entries;
    wxFileName m_configDirectory;
};
