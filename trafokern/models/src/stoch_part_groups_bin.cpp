// The grouped binary form of the stochastic part (versions 1 and 2).
#include <wx/log.h>

#include "file_part.h"
#include "stoch_part_format.h"
#include "trafokern/stoch_part_groups.h"

using trafokern::AppendLittleEndian;
using trafokern::Fits;
using trafokern::GridFileReader;

namespace {

// The group count stands between the version and the means in the file, so it comes back apart
// from the header struct. Reading stops at the first failed field and leaves the rest as they
// were, which is why the caller copies the header into the object only after the complete part has
// been read.
bool ReadHeader(GridFileReader& in, SStochPartGroupsHeader& h, std::uint32_t& groups) {
    return in.Get(h.version) && in.Get(groups) && in.Get(h.meanX) && in.Get(h.meanY) &&
           in.Get(h.minX) && in.Get(h.minY) && in.Get(h.maxX) && in.Get(h.maxY) &&
           in.Get(h.resolution);
}

struct GroupedPoint {
    SPoint3DULong entry;
    double x = 0, y = 0, z = 0;
};

// The record holds the id, three coordinates, three residual magnitudes and three sign bytes, in
// that order. A sign byte other than 0 means negative. On false the point may be partly filled and
// must not be used.
bool ReadPoint(GridFileReader& in, GroupedPoint& p) {
    std::uint8_t signs[3] = {0, 0, 0};
    if (!(in.Get(p.entry.id) && in.Get(p.x) && in.Get(p.y) && in.Get(p.z) && in.Get(p.entry.x) &&
          in.Get(p.entry.y) && in.Get(p.entry.z) && in.Get(signs[0]) && in.Get(signs[1]) &&
          in.Get(signs[2])))
        return false;
    p.entry.negX = signs[0] != 0;
    p.entry.negY = signs[1] != 0;
    p.entry.negZ = signs[2] != 0;
    return true;
}

// The sign is kept apart because the magnitude is unsigned. Magnitude 12, negative, with precision
// 0.005 gives -0.06.
double Residual(std::uint32_t magnitude, bool negative, double precision) {
    const double v = magnitude * precision;
    return negative ? -v : v;
}

}  // namespace

// Empties the object first, then returns the position behind the part, or 0 when the file cannot
// be opened or the part is incomplete. A duplicate id leaves through ThrowDuplicateId instead.
long CXTrStochPartGroups::ReadStochPartRtcmBin(wxFileName& file, long offset) {
    ClearAll();
    CXTrStochPart::ClearAll();
    wxFile handle;
    if (!trafokern::OpenPart(handle, file.GetFullPath())) return 0;
    GridFileReader in(handle, offset);
    std::uint32_t groups = 0;
    SStochPartGroupsHeader header;
    // The announced count is checked against the size of a group header before the loop relies on
    // it; the same is done below for the points of each group.
    bool ok = ReadHeader(in, header, groups) && Fits(groups, trafokern::kGroupHeaderSize, in);
    std::size_t entries = 0;
    for (std::uint32_t g = 0; ok && g < groups; ++g) {
        std::uint32_t n = 0, code = 0, bits[3] = {0, 0, 0};
        ok = in.Get(n) && in.Get(code) && in.Get(bits[0]) && in.Get(bits[1]) && in.Get(bits[2]) &&
             Fits(n, trafokern::kGroupedPointSize, in);
        if (!ok) break;
        // The group is appended before its points are read, so a group that announces 0 points
        // still exists and is written back.
        CGroup* group = AppendGroup(bits[0], bits[1], bits[2]);
        // The precision belongs to the group and scales the residuals of its own points. After the
        // loop the member holds the value of the last group read.
        m_precision = trafokern::PrecisionOfCode(code);
        if (m_precision == 0) {
            wxLogMessage(trafokern::kPrecisionError);
            wxLogMessage("Setting up 0.005 as precission\n");
            m_precision = 0.005;
        }
        for (std::uint32_t i = 0; ok && i < n; ++i) {
            GroupedPoint p;
            ok = ReadPoint(in, p);
            if (!ok) break;
            ++entries;
            // Ids must be unique over the whole part, not just within a group. Both levels are
            // cleared before the throw, so that a caller who catches it finds an empty part rather
            // than half of one.
            if (Find(m_residualsById, p.entry.id)) {
                ClearAll();
                CXTrStochPart::ClearAll();
                trafokern::ThrowDuplicateId(p.entry.id, entries, file.GetFullPath());
            }
            p.entry.bitsX = bits[0];
            p.entry.bitsY = bits[1];
            p.entry.bitsZ = bits[2];
            p.entry.name = wxString::Format("%ld", static_cast<long>(p.entry.id));
            // m_memberOnly owns the entry and the group holds a plain pointer to it. The pointer
            // survives growth of the vector because each entry has its own allocation; clearing
            // m_memberOnly alone would leave the groups dangling.
            m_memberOnly.push_back(std::make_unique<SPoint3DULong>(p.entry));
            group->Members().push_back(m_memberOnly.back().get());
            const SPoint3DULong& e = p.entry;
            // The grouped form carries no names, so the decimal id serves for both name arguments:
            // id 17 becomes "17".
            EnterPoint(e.id, e.name, e.name, p.x, p.y, p.z, Residual(e.x, e.negX, m_precision),
                       Residual(e.y, e.negY, m_precision), Residual(e.z, e.negZ, m_precision));
        }
    }
    if (!ok) {
        // A part shorter than it announces is not taken in part.
        ClearAll();
        CXTrStochPart::ClearAll();
        return 0;
    }
    // Taken over only on success. WriteStochPartRtcmBin later writes this version and these bounds
    // back.
    m_header = header;
    // The interpolation works on Points, so a part read here stays usable.
    RebuildPoints();
    return static_cast<long>(in.Position());
}

// Builds the complete part in memory and hands it to WriteFilePart in one call. Returns that
// call's result, or 0 when the precision has no code.
long CXTrStochPartGroups::WriteStochPartRtcmBin(wxFileName& file, long offset) {
    UpdateSStochPart();
    std::uint32_t code = 0;
    // Checked before the file is opened, so a refused part leaves it intact.
    if (!trafokern::CodeOfPrecision(m_precision, code)) {
        wxLogMessage(trafokern::kPrecisionError);
        return 0;
    }
    std::string bytes;
    // A part never read from the grouped form has version 0, which no
    // reader takes.
    AppendLittleEndian(bytes,
                       m_header.version != 0 ? m_header.version : trafokern::kGroupedVersion);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(m_groups.size()));
    for (double v : {m_header.meanX, m_header.meanY, m_header.minX, m_header.minY, m_header.maxX,
                     m_header.maxY, m_header.resolution})
        AppendLittleEndian(bytes, v);
    for (const auto& group : m_groups) {
        // Five numbers precede the points, in the order the reader takes them: member count,
        // precision code and the three bit widths. The code is the same for each group, since the
        // object keeps one precision.
        for (std::uint32_t v : {static_cast<std::uint32_t>(group->Members().size()), code,
                                group->bitsX, group->bitsY, group->bitsZ})
            AppendLittleEndian(bytes, v);
        for (const SPoint3DULong* e : group->Members()) {
            // Groups hold residuals only, so the coordinates are looked up by id. A missing one is
            // logged and written as zeros, which keeps the record at its fixed length and the
            // following records readable.
            const SPoint3D* coord = Find(m_coordsById, e->id);
            if (!coord) wxLogMessage(trafokern::kNoCoordinates);
            AppendLittleEndian(bytes, e->id);
            for (double v :
                 {coord ? coord->x : 0.0, coord ? coord->y : 0.0, coord ? coord->z : 0.0})
                AppendLittleEndian(bytes, v);
            for (std::uint32_t v : {e->x, e->y, e->z}) AppendLittleEndian(bytes, v);
            for (bool negative : {e->negX, e->negY, e->negZ})
                AppendLittleEndian(bytes, static_cast<std::uint8_t>(negative ? 1 : 0));
        }
    }
    return trafokern::WriteFilePart(file, offset, bytes);
}
