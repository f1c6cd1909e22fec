// Where the patch files are and which of its files are patch files.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <vector>

namespace trafokern {

// The patch directory the environment names; an empty name when there is
// none (no variable and no home directory).
wxFileName ChoosePatchDirectory();

// Absolute paths of the regular, non-hidden files of the directory itself
// whose extension is "bin" in any letter case, sorted by name without regard
// to case (then with it), so that a scan can be repeated exactly.
std::vector<wxString> ListPatchFiles(const wxFileName& directory);

}  // namespace trafokern
