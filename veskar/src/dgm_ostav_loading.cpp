#include "dgm_ostav_loading.h"

#include <wx/filename.h>
#include <wx/thread.h>

#include "platform/home_directory.h"
#include "trafokern/env_path.h"
#include "trafokern/kv_exception.h"

namespace veskar {
namespace {

// Held while a handle checks and performs the first open, so that handles
// created at once open the model once. Taken before the binding lock.
wxCriticalSection& LoadingLock() {
    static wxCriticalSection* lock = new wxCriticalSection;
    return *lock;
}

// The variable's cleaned value when it is set and not empty.
bool NonEmptyEnvPath(const char* name, wxString* value) {
    return GetEnvPath(name, value) && !value->empty();
}

}  // namespace

wxString OstavDgmIndexPath() {
    wxString base;
    wxFileName dir;
    if (NonEmptyEnvPath("TARVO_USER_DIR", &base)) {
        dir = wxFileName::DirName(base);
        dir.AppendDir("components");
    } else if (NonEmptyEnvPath("TARVO_ROOT_DIR", &base)) {
        dir = wxFileName::DirName(base);
    } else {
        dir = wxFileName::DirName(wxString(platform::home_directory().c_str(), *wxConvFileName));
        dir.AppendDir(".tarvo");
    }
    dir.AppendDir("veskar");
    dir.AppendDir("dgm");
    dir.SetFullName("ostavdgm.idx");
    return dir.GetFullPath();
}

void LoadOstavDgm(CDgmOstav*& held) {
    if (held) {
        ReleaseOstavDgm(held);
        held = nullptr;
    }
    held = GetOstavDgm();
    if (!held) throw new CXKvException("Not enough memory", 18);

    wxCriticalSectionLocker locker(LoadingLock());
    if (!held->NeedsCreate()) return;
    const wxString index = OstavDgmIndexPath();
    if (!wxFileName::FileExists(index)) {
        ReleaseOstavDgm(held);
        held = nullptr;
        throw new CXKvException(wxString::Format("File %s does not exist.", index), 16);
    }
    held->SetFileName(index);
    held->Create();
}

}  // namespace veskar
