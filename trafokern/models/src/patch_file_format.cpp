#include "patch_file_format.h"

#include <wx/log.h>

#include "kvcrypto.h"
#include "trafokern/kv_exception.h"

namespace trafokern {

long PatchDigestsLength() {
    return cryptoGetDigestLength(kPatchDigest1) + cryptoGetDigestLength(kPatchDigest2);
}

std::size_t ReadFully(wxFile& file, void* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = file.Read(static_cast<char*>(data) + done, size - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

wxFileOffset PatchFileLength(const wxFileName& name) {
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(name.GetFullPath(), wxFile::read)) return -1;
    return file.Length();
}

void ThrowBadPatchFile(const wxFileName& name) {
    throw new CXKvException("something is wrong in file " + name.GetFullPath(), 1215);
}

}  // namespace trafokern
