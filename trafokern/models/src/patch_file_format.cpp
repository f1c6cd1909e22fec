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

namespace {

bool WriteFully(wxFile& file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t put = file.Write(bytes.data() + done, bytes.size() - done);
        if (put == 0) return false;
        done += put;
    }
    return true;
}

}  // namespace

long WritePatchFilePart(const wxFileName& name, long offset, const std::string& bytes) {
    wxLogNull quiet;
    const wxString dir = name.GetPath();
    if (!dir.empty() && !wxFileName::DirExists(dir)) wxFileName::Mkdir(dir);
    wxFile file;
    if (!file.Open(name.GetFullPath(), offset != 0 ? wxFile::write_append : wxFile::write))
        return 0;
    if (file.Seek(offset) == wxInvalidOffset || !WriteFully(file, bytes)) return 0;
    // Appended parts land at the end whatever the offset said.
    const wxFileOffset end = file.Tell();
    // The flush and the close report what the writes could not.
    if (!file.Flush() || !file.Close() || end == wxInvalidOffset) return 0;
    return static_cast<long>(end);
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
