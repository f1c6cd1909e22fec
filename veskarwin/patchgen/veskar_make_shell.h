// The Japan generator's batch-file maker: the run's batch files, "doall.bat"
// and "Pol.cfg" in the work directory of one patch ID.
#pragma once

#include "generator_dirs.h"
#include "make_shell.h"

class CVeskarMakeShell : public CMakeShell {
  public:
    CVeskarMakeShell();

    // Writes targetName in the work directory from templateName in the
    // template directory; 0 success, 1 failure (after a message when no
    // environment variable names the directories).
    int MakeBatch(const wxString& templateName, const wxString& targetName, const wxString& jgdFile,
                  const wxString& weekFile, const wxString& patchFile, const wxString& comment,
                  int patchId);
    // "Pol.cfg" (copied unchanged from "Pol.temp.cfg") and an empty
    // "dummy.dat" in the directories of the last MakeBatch; 0 / 1.
    int MakePolCfg();
    // "doall.bat", which runs mkraster, prepare and mkmodel in turn; 0 / 1.
    int MakeDoAll();
    wxString GetWorkDir() const { return m_dirs.workDir; }

  private:
    GeneratorDirs m_dirs;
    bool m_haveDirs = false;
};
