// The compact stochastic part: the binary form chosen by its version, and
// the adding of reference points only where none lies near.
#include "trafokern/stoch_part_comp.h"

#include <wx/log.h>

#include <new>

#include "c_format.h"
#include "stoch_part_format.h"
#include "trafokern/kv_exception.h"

using trafokern::CFormat;

namespace {

// The search radius of the existing reference points (metres, y factor 1).
constexpr double kNearRadius = 20;

}  // namespace

// Reads the version word to choose the reader, then lets that reader start again from the same
// offset, version included.
long CXTrStochPartComp::ReadStochPartRtcmBin(wxFileName& file, long offset) {
    std::uint32_t version = 0;
    {
        // The inner block closes this handle before the chosen reader opens the file again.
        wxFile handle;
        if (!trafokern::OpenPart(handle, file.GetFullPath())) return 0;
        // The groups point into the rounded entries, so they are released here, before a reader
        // replaces the points.
        CXTrStochPartGroups::ClearAll();
        trafokern::GridFileReader in(handle, offset);
        if (!in.Get(version)) {
            // Not even a version word: the part is left empty, not half cleared.
            CXTrStochPart::ClearAll();
            return 0;
        }
    }
    // Both older versions share the grouped layout and go to the same reader.
    if (version == 1 || version == 2)
        return CXTrStochPartGroups::ReadStochPartRtcmBin(file, offset);
    if (version == trafokern::kPlainVersion)
        return CXTrStochPart::ReadStochPartRtcmBin(file, offset);
    throw new CXKvException(
        CFormat("wrong STOCHASTIC_PART_VERSION version %ld expected %d", static_cast<long>(version),
                static_cast<int>(trafokern::kGroupedVersion)),
        101);
}

// Writes the plain form whatever version was read, so a part read in grouped form comes out as
// version 3. The update before it sets value1 and value2 to their fixed values, and these go into
// the header.
long CXTrStochPartComp::WriteStochPartRtcmBin(wxFileName& file, long offset) {
    CXTrStochPart::UpdateSStochPart();
    return WritePlainPart(file, offset);
}

SStochasticPartV2* CXTrStochPartComp::GetSStochPart() {
    // The base version is named on purpose: it refreshes count and values without working out the
    // group header.
    CXTrStochPart::UpdateSStochPart();
    return &m_StochPart;
}

void CXTrStochPartComp::SetSStochPart(SStochasticPartV2* part) {
    // Has to name the base class, as the version in CXTrStochPartGroups has an empty body and
    // would ignore the record.
    CXTrStochPart::SetSStochPart(part);
}

void CXTrStochPartComp::ReadRefPoints(wxFileName& computed, wxFileName& target) {
    // Goes past the version in CXTrStochPartGroups, so no groups are built and the process-wide
    // bit widths do not change.
    CXTrStochPart::ReadRefPoints(computed, target);
}

void CXTrStochPartComp::GiveOverview() {
    CXTrStochPart::GiveOverview();
}

int CXTrStochPartComp::AddRefPoints(const SStochasticPartV2& part) {
    int added = 0;
    // One search point serves all entries; only its X and Y are set anew in each round.
    CXKvPoint helper("HELPPOIN1", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::size_t used = std::min<std::size_t>(part.count, part.Points.size());
    for (std::size_t i = 0; i < used; ++i) {
        const SStPartPoint& p = part.Points[i];
        helper.SetX(p.x);
        helper.SetY(p.y);
        SPoint3DList neighbours;
        // Makes the list delete its records when it goes out of scope at the end of the round.
        neighbours.DeleteContents(true);
        GetNeighbours(helper, neighbours, kNearRadius, 1.0);
        if (!neighbours.IsEmpty()) {
            if (m_verbose) {
                // Only the first neighbour is reported; one is enough to skip the entry.
                const SPoint3D* n = neighbours.GetFirst()->GetData();
                wxLogMessage("%s", CFormat("point %ld %lf %lf %lf exists do not add point %ld %lf "
                                           "%lf %lf",
                                           static_cast<long>(n->id), n->x, n->y, n->z,
                                           static_cast<long>(p.id), p.x, p.y, p.z));
            }
            continue;
        }
        if (m_verbose)
            wxLogMessage("%s", CFormat("adding point %ld %lf %lf %lf", static_cast<long>(p.id), p.x,
                                       p.y, p.z));
        // The incoming id is not used: the point gets a new one, starting at the number of points
        // held and moving up past ids in use. With ids 0, 1 and 3 held it starts at 3, finds that
        // taken and ends at 4. The test for 0 ends the search should the counter wrap.
        auto id = static_cast<std::uint32_t>(m_residualsById.size());
        while (id != 0 && Find(m_residualsById, id)) ++id;
        try {
            EnterPoint(id, wxString::Format("%d", static_cast<int>(id)),
                       wxString::Format("%ld", static_cast<long>(id)), p.x, p.y, p.z, p.dx, p.dy,
                       p.dz);
            AddToPointShort(m_residualsById[static_cast<std::int32_t>(id)].get());
        } catch (const std::bad_alloc&) {
            // Code 504 marks a failure while entering a point, 502 below one while rebuilding the
            // flat record.
            throw new CXKvException("error while allocating mem", 504);
        }
        m_changed = true;
        ++added;
    }
    // The flat record is rebuilt once after the loop, and not at all if every entry was skipped.
    if (added > 0) {
        try {
            RebuildPoints();
        } catch (const std::bad_alloc&) {
            throw new CXKvException("error while allocating mem", 502);
        }
    }
    return added;
}

CXTrStochPartComp& CXTrStochPartComp::operator+=(const CXTrStochPartComp& other) {
    // Tested here before the base operator does its own check, so that the message and code 503
    // name this class.
    if (&other == this)
        throw new CXKvException("CXTrStochPartComp are the same while +operation", 503);
    CXTrStochPart::operator+=(other);
    return *this;
}
