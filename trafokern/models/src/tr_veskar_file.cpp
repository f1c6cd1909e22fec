// The parameter file: its header, and the three parts read and written in
// one chain.
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "file_part.h"
#include "polynom_grid_format.h"
#include "stoch_part_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/polynom_grid.h"
#include "trafokern/stoch_part_comp.h"
#include "trafokern/tr_veskar.h"

namespace {

// The chained offsets are compared as the file format's signed 32-bit numbers.
bool After(long position, long start) {
    // A part reader reports failure with 0, which is not after a positive start, so this one test
    // catches failures as well as parts that did not advance.
    return static_cast<std::int32_t>(position) > static_cast<std::int32_t>(start);
}

[[noreturn]] void Fail(const char* message, int code) {
    throw new CXKvException(message, code);
}

[[noreturn]] void FailFor(const char* format, const wxString& path) {
    throw new CXKvException(wxString::Format(format, path), 2);
}

// A new, empty file beside the target, removed again unless it is kept.
class FileBeside {
  public:
    // Tries up to 100 names made of the target, the process id and a running number. On failure
    // the path stays empty, which IsOk reports, so the caller has to ask before using Path.
    explicit FileBeside(const wxString& target) {
        wxLogNull quiet;
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const wxString candidate =
                wxString::Format("%s.%lu.%u.tmp", target, wxGetProcessId(), counter++);
            wxFile file;
            // Never an existing file: Create without overwriting refuses one.
            if (file.Create(candidate, false, wxS_DEFAULT)) {
                m_path = candidate;
                return;
            }
            // A name already taken is worth another attempt with the next number. If the file does
            // not exist either, creation itself is impossible and more names would not help.
            if (!wxFileExists(candidate)) return;  // no file can be made there
        }
    }
    // A copy would remove the same file a second time, or while the other object still needs it.
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;
    ~FileBeside() {
        if (!m_path.empty() && !m_kept) {
            wxLogNull quiet;
            wxRemoveFile(m_path);
        }
    }

    bool IsOk() const { return !m_path.empty(); }
    const wxString& Path() const { return m_path; }
    // Moves the file over the target; false (the file then removed) when it
    // cannot.
    bool Replace(const wxString& target) {
        wxLogNull quiet;
        // The flag takes the result of the rename, so after a failure the destructor still removes
        // the temporary file.
        m_kept = wxRenameFile(m_path, target, true);
        return m_kept;
    }

  private:
    wxString m_path;
    bool m_kept = false;
};

}  // namespace

// Appends field by field, which keeps struct padding and byte order of the machine out of the
// file. The order has to match the version 2 branch of ReadHeader.
std::string CXTrVeskar::HeaderBytes() const {
    std::string bytes;
    // Always the version-2 layout, also for a header read from version 1.
    trafokern::AppendLittleEndian(bytes, std::int16_t{2});
    trafokern::AppendLittleEndian(bytes, m_header.id);
    bytes.append(m_header.country, sizeof m_header.country);
    for (std::uint32_t v : {m_header.reserved, m_header.gpsWeek, m_header.gpsTime,
                            m_header.gpsWeek2, m_header.gpsTime2, m_header.nGrids})
        trafokern::AppendLittleEndian(bytes, v);
    bytes.append(m_header.comment, sizeof m_header.comment);
    bytes.append(reinterpret_cast<const char*>(m_extension.data()), m_extension.size());
    return bytes;
}

// Returns the position behind the header, 0 when the data end too early, or the unchanged offset
// for an unknown version. At offset 0, as ReadParamFile calls it, the last two cases are the same
// and both count as an error. A file that cannot be opened throws.
long CXTrVeskar::ReadHeader(wxFileName& file, long offset) {
    const wxString path = file.GetFullPath();
    wxFile handle;
    if (!trafokern::OpenPart(handle, path)) FailFor("could not open file %s", path);
    trafokern::GridFileReader in(handle, offset);
    SVeskarTrV2 h;
    if (!in.Get(h.version)) return 0;
    if (h.version == 1) {
        // The version 1 record has just these four fields. The country is filled in as "JP" and
        // the second week and time repeat the first; m_extension is left as it is.
        if (!in.Get(h.id) || !in.Get(h.gpsWeek) || !in.Get(h.gpsTime) || !in.Get(h.nGrids))
            return 0;
        h.country[0] = 'J';
        h.country[1] = 'P';
        h.gpsWeek2 = h.gpsWeek;
        h.gpsTime2 = h.gpsTime;
        m_header = h;
        return static_cast<long>(in.Position());
    }
    if (h.version != 2) return offset;
    // Header and extension are read into locals and copied at the end, so a truncated record
    // leaves the object's own values untouched.
    std::array<unsigned char, kExtensionSize> extension{};
    if (!in.Get(h.id) || !in.Read(h.country, sizeof h.country) || !in.Get(h.reserved) ||
        !in.Get(h.gpsWeek) || !in.Get(h.gpsTime) || !in.Get(h.gpsWeek2) || !in.Get(h.gpsTime2) ||
        !in.Get(h.nGrids) || !in.Read(h.comment, sizeof h.comment) ||
        !in.Read(extension.data(), extension.size()))
        return 0;
    // A comment that fills its field still ends in the record.
    h.comment[sizeof h.comment - 1] = '\0';
    m_header = h;
    m_extension = extension;
    return static_cast<long>(in.Position());
}

long CXTrVeskar::WriteHeader(wxFileName& file, long offset) {
    const long end = trafokern::WriteFilePart(file, offset, HeaderBytes());
    if (end == 0) FailFor("could not open file %s", file.GetFullPath());
    return end;
}

// Each part starts where the previous one ended, so a wrong end position would make the next part
// read garbage; hence the check after each. m_read is set only after the complete chain. When a
// later part fails, the header and the parts already read stay in the object.
void CXTrVeskar::ReadParamFile(wxFileName& file) {
    const long a = ReadHeader(file, 0);
    if (static_cast<std::int32_t>(a) == 0) Fail("error while reading header", 1);
    if (!m_grid) Fail("error while reading polpart", 1);
    const long b = m_grid->ReadPolInitFileRtcmBin(file, a);
    // Printed before the position is checked, so a verbose run shows the grid even when it is then
    // refused.
    if (m_verbose) m_grid->GiveOverview();
    if (!After(b, a)) Fail("error while reading polpart", 1);
    if (!m_stochPart) Fail("error while reading stochpart", 1);
    const long c = m_stochPart->ReadStochPartRtcmBin(file, b);
    if (m_verbose) m_stochPart->GiveOverview();
    if (!After(c, b)) Fail("error while reading stochpart", 1);
    m_read = true;
}

// Mirrors the chain of ReadParamFile and stops at the first part that fails. It uses both
// components without a test, so the caller must have made sure that they exist, as WriteParamFile
// does.
bool CXTrVeskar::WriteParts(wxFileName& file) {
    const long a = trafokern::WriteFilePart(file, 0, HeaderBytes());
    if (a == 0) return false;
    const long b = m_grid->WritePolInitFileRtcmBin(file, a);
    if (b == 0 || !After(b, a)) return false;
    const long c = m_stochPart->WriteStochPartRtcmBin(file, b);
    return c != 0 && After(c, b);
}

void CXTrVeskar::WriteParamFile(wxFileName& file) {
    const wxString path = file.GetFullPath();
    if (!m_grid || !m_stochPart) FailFor("error while writing file %s", path);
    trafokern::MakeFileDirectory(file);
    // Truncating the target first would lose it whenever a later part fails.
    FileBeside temp(path);
    if (!temp.IsOk()) FailFor("could not open file %s", path);
    wxFileName name(temp.Path());
    // The target is replaced only when the three parts have been written. If either step fails,
    // the exception unwinds temp, whose destructor removes the unfinished file.
    if (!WriteParts(name) || !temp.Replace(path)) FailFor("error while writing file %s", path);
}
