#include "generator_dirs.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <initializer_list>

#include "trafokern/env_path.h"

namespace {

// A variable counts only when it is set and not empty.
bool EnvDir(const char* name, wxString& value) {
    value.clear();
    return GetEnvPath(name, &value) && !value.empty();
}

wxString Join(const wxString& base, std::initializer_list<const char*> parts) {
    wxString path = base;
    for (const char* part : parts) path = InDir(path, part);
    return path;
}

// The user directory's rule, the root and home rule, or none.
bool Dirs(const char* generatorBelowUser, const char* templateName, const char* execName,
          const wxString& last, GeneratorDirs& dirs) {
    wxString base;
    if (EnvDir("TARVO_USER_DIR", base)) {
        dirs.templateDir = Join(base, {"components", "veskar", generatorBelowUser, templateName});
        dirs.workDir = InDir(Join(base, {"components", "veskar", "exec", execName}), last);
        return true;
    }
    if (EnvDir("TARVO_ROOT_DIR", base)) {
        dirs.templateDir = Join(base, {"veskar", "generator", templateName});
        dirs.workDir = InDir(Join(wxGetHomeDir(), {".tarvo", "veskar", "exec", execName}), last);
        return true;
    }
    return false;
}

}  // namespace

wxString InDir(const wxString& dir, const wxString& name) {
    if (dir.empty() || wxFileName::IsPathSeparator(dir.Last())) return dir + name;
    return dir + wxFileName::GetPathSeparator() + name;
}

bool JapanDirs(unsigned long patchId, GeneratorDirs& dirs) {
    // "genenrator" is the name of the installed folder below the user
    // directory; the root installation spells it "generator".
    return Dirs("genenrator", "japan", "generator_japan", wxString::Format("JGD2000_%lu", patchId),
                dirs);
}

bool GermanyDirs(const wxString& stamp, GeneratorDirs& dirs) {
    return Dirs("generator", "germany_patch", "generator_germany_patch", stamp, dirs);
}

wxString GermanyWorkParent() {
    wxString base;
    if (EnvDir("TARVO_USER_DIR", base))
        return Join(base, {"components", "veskar", "exec", "generator_germany_patch"});
    return Join(wxGetHomeDir(), {".tarvo", "veskar", "exec", "generator_germany_patch"});
}

void EnsureDir(const wxString& dir) {
    if (!wxDirExists(dir)) wxFileName::Mkdir(dir, 0777, wxPATH_MKDIR_FULL);
}
