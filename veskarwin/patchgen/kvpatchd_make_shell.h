// The Germany generator's batch-file maker: "mkraster.bat", "pol.cfg",
// "mkmodel.bat" and "mkheader.bat" of one generation in a work directory
// named by the local time of its mkraster step.
#pragma once

#include <wx/datetime.h>

#include <functional>

#include "generator_dirs.h"
#include "make_shell.h"

// Number of values of a generation, in key order.
constexpr int kGermanyValueCount = 20;

class CKvPatchDMakeShell : public CMakeShell {
  public:
    CKvPatchDMakeShell();

    // Empties keys and values, then sets the twenty keys.
    void SetKeys();
    // Settles the directories of a new generation, then writes
    // "mkraster.bat", "pol.cfg" and an empty "dummy.dat"; 0 / 1.
    int MakeRaster(const wxString values[kGermanyValueCount]);
    int MakeModel(const wxString values[kGermanyValueCount]);
    int MakeHeader(const wxString values[kGermanyValueCount]);
    wxString GetTemplateDir() const { return m_dirs.templateDir; }
    wxString GetWorkDir() const { return m_dirs.workDir; }

    // The clock that names the work directory (the local time by default).
    void SetClock(std::function<wxDateTime()> clock) { m_clock = std::move(clock); }

  private:
    int MakeFromTemplate(const wxString values[kGermanyValueCount], const char* templateName,
                         const char* targetName);

    GeneratorDirs m_dirs;
    std::function<wxDateTime()> m_clock;
};
