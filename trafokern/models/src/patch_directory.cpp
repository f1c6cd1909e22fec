#include "patch_directory.h"

#include <wx/dir.h>
#include <wx/log.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/home_directory.h"
#include "trafokern/env_path.h"

namespace trafokern {

namespace {

// The value of an environment variable that is set and not empty.
bool EnvDirectory(const char* variable, wxString& value) {
    value.clear();
    return GetEnvPath(variable, &value) && !value.empty();
}

wxFileName Below(const wxString& base, std::initializer_list<const char*> dirs) {
    wxFileName directory = wxFileName::DirName(base);
    for (const char* dir : dirs) directory.AppendDir(dir);
    return directory;
}

}  // namespace

wxFileName ChoosePatchDirectory() {
    wxString value;
    if (EnvDirectory("TARVO_USER_DIR", value) || EnvDirectory("TARVO_GLOBAL_DIR", value))
        return Below(value, {"components", "veskar", "patch"});
    if (EnvDirectory("TARVO_ROOT_DIR", value)) return Below(value, {"veskar", "patch"});
    const std::string home = platform::home_directory();
    // Without a home the directory would be relative to the working one.
    if (home.empty()) return wxFileName();
    return Below(wxString::FromUTF8(home), {".tarvo", "veskar", "patch"});
}

std::vector<wxString> ListPatchFiles(const wxFileName& directory) {
    std::vector<wxString> paths;
    wxLogNull quiet;
    wxDir dir;
    if (!dir.Open(directory.GetFullPath())) return paths;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
         more = dir.GetNext(&name)) {
        wxFileName file(directory.GetPath(), name);
        if (!file.GetExt().IsSameAs("bin", false)) continue;
        file.MakeAbsolute();
        // Only regular files: a device or a pipe with that name is no patch.
        if (file.FileExists()) paths.push_back(file.GetFullPath());
    }
    std::sort(paths.begin(), paths.end(), [](const wxString& a, const wxString& b) {
        const int order = a.CmpNoCase(b);
        return order != 0 ? order < 0 : a.Cmp(b) < 0;
    });
    return paths;
}

}  // namespace trafokern
