// Where the patch generators find their templates and write their work
// directories: below TARVO_USER_DIR when it is set and not empty, else below
// TARVO_ROOT_DIR (templates) and the home directory (work).
#pragma once

#include <wx/string.h>

struct GeneratorDirs {
    wxString templateDir;
    wxString workDir;
};

// The Japan generator's directories for a patch ID; false when neither
// environment variable is usable.
bool JapanDirs(unsigned long patchId, GeneratorDirs& dirs);

// The Germany generator's directories for a time stamp "YYYYMMDD_HHMM";
// false as above.
bool GermanyDirs(const wxString& stamp, GeneratorDirs& dirs);

// The folder that holds the Germany generator's work directories.
wxString GermanyWorkParent();

// Creates a missing directory with its missing parents (0777); the outcome
// is left for the file operations that follow to find.
void EnsureDir(const wxString& dir);

// dir + separator + name.
wxString InDir(const wxString& dir, const wxString& name);
