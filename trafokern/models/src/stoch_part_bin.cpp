// The plain binary form of the stochastic part (version 3).
#include <wx/log.h>

#include <cmath>
#include <unordered_set>

#include "file_part.h"
#include "stoch_part_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/stoch_part.h"

using trafokern::Fits;
using trafokern::GridFileReader;

namespace trafokern {

// The code is the index into the table. CodeOfPrecision searches through this function, so the
// pairs stand in one place, but the limit 4 is used in both and has to grow with the table.
double PrecisionOfCode(std::uint32_t code) {
    static const double kPrecisions[] = {0.005, 0.010, 0.015, 0.025};
    return code < 4 ? kPrecisions[code] : 0;
}

bool CodeOfPrecision(double precision, std::uint32_t& code) {
    // The tolerance lets a value that differs in its last binary digits still match: 0.015 gives
    // code 2. When nothing matches, code is left untouched.
    for (std::uint32_t c = 0; c < 4; ++c)
        if (std::fabs(precision - PrecisionOfCode(c)) < 1e-10) {
            code = c;
            return true;
        }
    return false;
}

bool OpenPart(wxFile& file, const wxString& path) {
    // Silences wxWidgets messages until the function returns, so a missing file shows only in the
    // result.
    wxLogNull quiet;
    return file.Open(path, wxFile::read);
}

void ThrowDuplicateId(std::uint32_t id, std::size_t entry, const wxString& path) {
    throw new CXKvException(
        wxString::Format("duplicate point id %lu in entry %lu of file %s",
                         static_cast<unsigned long>(id), static_cast<unsigned long>(entry), path),
        507);
}

}  // namespace trafokern

namespace {

// The reads run in file order and stop at the first failure. One id of 4 bytes and six doubles of
// 8 make the 52 bytes of kPlainEntrySize.
bool ReadEntry(GridFileReader& in, SStPartPoint& p) {
    return in.Get(p.id) && in.Get(p.x) && in.Get(p.y) && in.Get(p.z) && in.Get(p.dx) &&
           in.Get(p.dy) && in.Get(p.dz);
}

}  // namespace

// A file that cannot be opened returns 0 and leaves the part as it was. Once it is open the held
// points are cleared, so a later failure returns 0 with no points.
long CXTrStochPart::ReadStochPartRtcmBin(wxFileName& file, long offset) {
    wxFile handle;
    if (!trafokern::OpenPart(handle, file.GetFullPath())) return 0;
    ClearAll();
    GridFileReader in(handle, offset);
    // Everything is read into a local record first; m_StochPart is replaced only after the last
    // entry has been read and no id came twice.
    SStochasticPartV2 part;
    if (!in.Get(part.version) || !in.Get(part.count) || !in.Get(part.value1) ||
        !in.Get(part.value2))
        return 0;
    // A count the file cannot hold is refused before anything is allocated.
    if (!Fits(part.count, trafokern::kPlainEntrySize, in)) return 0;
    part.Points.resize(part.count);
    std::unordered_set<std::uint32_t> ids;
    for (std::size_t i = 0; i < part.Points.size(); ++i) {
        SStPartPoint& p = part.Points[i];
        if (!ReadEntry(in, p)) return 0;
        if (!ids.insert(p.id).second) trafokern::ThrowDuplicateId(p.id, i + 1, file.GetFullPath());
    }
    m_StochPart = std::move(part);
    // The maps and rounded entries are derived from the flat record, and the deviations are
    // computed once they are complete.
    for (const SStPartPoint& p : m_StochPart.Points) EnterEntry(p);
    ComputeStdDevs();
    return static_cast<long>(in.Position());
}

long CXTrStochPart::WritePlainPart(wxFileName& file, long offset) {
    // The entries are gathered before the header because the count is known only at the end:
    // residuals without coordinates are skipped. With three residuals, one of them lacking
    // coordinates, n is 2 and the part takes 24 + 2 * 52 = 128 bytes.
    std::string entries;
    std::uint32_t n = 0;
    for (const auto& [key, residual] : m_residualsById) {
        const SPoint3D* coord = Find(m_coordsById, residual->id);
        if (!coord) {
            wxLogMessage(trafokern::kNoCoordinates);
            continue;
        }
        ++n;
        trafokern::AppendLittleEndian(entries, residual->id);
        // This order has to match ReadEntry: position first, then residual.
        for (double v : {coord->x, coord->y, coord->z, residual->x, residual->y, residual->z})
            trafokern::AppendLittleEndian(entries, v);
    }
    std::string bytes;
    // Always the plain form's own version, whatever record the part was set from.
    trafokern::AppendLittleEndian(bytes, trafokern::kPlainVersion);
    trafokern::AppendLittleEndian(bytes, n);
    trafokern::AppendLittleEndian(bytes, m_StochPart.value1);
    trafokern::AppendLittleEndian(bytes, m_StochPart.value2);
    return trafokern::WriteFilePart(file, offset, bytes + entries);
}
