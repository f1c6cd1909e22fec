// The agency terrain model as a terrain model of the core library. The
// reader keeps one model in unguarded process-wide state, so there is one
// instance per process, shared by reference count between the handles, and
// every call into the reader runs under one lock (the binding lock): the
// heights, which the reader answers from several threads at once, share it,
// the loading and releasing hold it alone.
#pragma once

#include <wx/string.h>

#include "ostavdgm.h"
#include "trafokern/dgm.h"

class CDgmOstav : public CDgm {
  public:
    // Whether the instance still waits for its one Create.
    bool NeedsCreate();
    // The index file to open; CXKvException 2103 once Create has started.
    void SetFileName(wxString path);
    // Opens the model; CXKvException 17, 16, 19, 23 or 14 when the reader
    // refuses it, 2103 when Create has started before. A failed open is not
    // tried again by this instance.
    void Create() override;
    // Terrain height [m] at the Landessystem point (x easting, y northing
    // [m]); CXKvException 15 outside the model, 98 for every other failing
    // status of the reader, 2103 before Create.
    double GetValue(double& x, double& y) override;

  private:
    friend CDgmOstav* GetOstavDgm();
    friend void ReleaseOstavDgm(CDgmOstav*);

    CDgmOstav() = default;
    // Closes the model when it had been opened.
    ~CDgmOstav() override;

    wxString m_fileName;
    // Not opened until Create has called the reader.
    TGitterParams m_params{-1, 0};
};

// The process-wide instance, built on first use (create pending), with one
// more reference; null when it cannot be built.
CDgmOstav* GetOstavDgm();
// Gives one reference on the process-wide instance back (the argument is not
// looked at) and deletes the instance with the last one.
void ReleaseOstavDgm(CDgmOstav* dgm);
