#include "file_part.h"

#include <wx/file.h>
#include <wx/log.h>

namespace trafokern {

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

long WriteFilePart(const wxFileName& name, long offset, const std::string& bytes) {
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

}  // namespace trafokern
