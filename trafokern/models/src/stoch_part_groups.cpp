// Grouping of the rounded residuals by bit widths, copies and the listing of
// the groups.
#include "trafokern/stoch_part_groups.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "c_format.h"
#include "plane_console.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::Utf8;

namespace {

// The largest bit widths of every grouping of reference points in the
// process; they only grow.
std::uint32_t g_maxBitsX = 0;
std::uint32_t g_maxBitsY = 0;
std::uint32_t g_maxBitsZ = 0;

// Moves pointers only; the entries keep their owner, and from is left with an empty list.
void MoveMembers(CGroup& from, CGroup& to) {
    SPoint3DULongList& source = from.Members();
    to.Members().insert(to.Members().end(), source.begin(), source.end());
    source.clear();
}

long Distance(std::uint32_t a, std::uint32_t b) {
    // Both values are made signed before subtracting, as unsigned 3 - 5 would wrap instead of
    // giving a distance of 2.
    return std::labs(static_cast<long>(a) - static_cast<long>(b));
}

}  // namespace

CGroup::~CGroup() = default;

CXTrStochPartGroups::CXTrStochPartGroups() = default;

// The base part is copied first because CopyGroupsFrom needs the new m_rounded.
CXTrStochPartGroups::CXTrStochPartGroups(const CXTrStochPartGroups& other) : CXTrStochPart(other) {
    CopyGroupsFrom(other);
}

CXTrStochPartGroups& CXTrStochPartGroups::operator=(const CXTrStochPartGroups& other) {
    if (this != &other) {
        // The groups point into m_rounded, which the base assignment replaces, so they have to go
        // before it runs.
        ClearAll();
        CXTrStochPart::operator=(other);
        CopyGroupsFrom(other);
    }
    return *this;
}

CXTrStochPartGroups::~CXTrStochPartGroups() {
    // Drops the groups while the base part, which holds the entries they point to, still exists.
    ClearAll();
}

void CXTrStochPartGroups::CopyGroupsFrom(const CXTrStochPartGroups& other) {
    m_header = other.m_header;
    // The base copy made the rounded list in the same order.
    std::unordered_map<const SPoint3DULong*, SPoint3DULong*> copies;
    for (std::size_t i = 0; i < other.m_rounded.size(); ++i)
        copies[other.m_rounded[i].get()] = m_rounded[i].get();
    // Group members can live in m_rounded or in m_memberOnly. Both have to be in copies before the
    // groups are rebuilt, or at() throws.
    for (const auto& entry : other.m_memberOnly) {
        m_memberOnly.push_back(std::make_unique<SPoint3DULong>(*entry));
        copies[entry.get()] = m_memberOnly.back().get();
    }
    for (const auto& group : other.m_groups) {
        CGroup* copy = AppendGroup(group->bitsX, group->bitsY, group->bitsZ);
        for (const SPoint3DULong* member : group->Members())
            copy->Members().push_back(copies.at(member));
    }
}

// The member list is owned by m_memberLists and the group gets only a pointer to it. Lists and
// groups are allocated singly, so their addresses hold when the vectors grow.
CGroup* CXTrStochPartGroups::AppendGroup(std::uint32_t bitsX, std::uint32_t bitsY,
                                         std::uint32_t bitsZ) {
    m_memberLists.push_back(std::make_unique<SPoint3DULongList>());
    m_groups.push_back(std::make_unique<CGroup>(bitsX, bitsY, bitsZ));
    m_groups.back()->SetMemberList(m_memberLists.back().get());
    return m_groups.back().get();
}

// The groups go first, as they refer to the lists, and the lists refer to the entries cleared
// last. Entries in m_rounded are not touched.
void CXTrStochPartGroups::ReleaseGroups() {
    m_groups.clear();
    m_memberLists.clear();
    m_memberOnly.clear();
}

// Clears the groups and the rounded entries but not the records in the base maps; those need
// CXTrStochPart::ClearAll.
void CXTrStochPartGroups::ClearAll() {
    ReleaseGroups();
    m_rounded.clear();
}

void CXTrStochPartGroups::ClearSStochPart() {}

void CXTrStochPartGroups::SetSStochPart(SStochasticPartV2*) {}

void CXTrStochPartGroups::UpdateSStochPart() {
    CXTrStochPart::UpdateSStochPart();
    SStochPartGroupsHeader& h = m_header;
    h.meanX = h.meanY = h.minX = h.minY = h.maxX = h.maxY = 0;
    h.resolution = 0.001;
    // Without coordinate records the header keeps zeros rather than 0 / 0.
    if (m_coordsById.empty()) return;
    // Each limit starts at the far end of the range so that the first point replaces it. The
    // lowest double is -max(); min() is the smallest positive normal value.
    h.minX = h.minY = std::numeric_limits<double>::max();
    h.maxX = h.maxY = -std::numeric_limits<double>::max();
    for (const auto& entry : m_coordsById) {
        const SPoint3D& c = *entry.second;
        h.meanX += c.x;
        h.meanY += c.y;
        h.minX = std::min(h.minX, c.x);
        h.minY = std::min(h.minY, c.y);
        h.maxX = std::max(h.maxX, c.x);
        h.maxY = std::max(h.maxY, c.y);
    }
    // The means were sums up to here: x values 10 and 30 give a mean of 20, a minimum of 10 and a
    // maximum of 30.
    h.meanX /= m_coordsById.size();
    h.meanY /= m_coordsById.size();
}

void CXTrStochPartGroups::ReadRefPoints(wxFileName& computed, wxFileName& target) {
    // Marks where the new entries start, so that only those are compared with the process-wide
    // maxima.
    const std::size_t before = m_rounded.size();
    std::size_t named = 0;
    if (!MakeRefPoints(computed, target, named)) return;
    wxLogMessage("red %d reference points\n", static_cast<int>(named));
    for (std::size_t i = before; i < m_rounded.size(); ++i) {
        // The maxima are shared by all objects of the process, so reading points here can change
        // how another object sorts its groups later.
        g_maxBitsX = std::max(g_maxBitsX, m_rounded[i]->bitsX);
        g_maxBitsY = std::max(g_maxBitsY, m_rounded[i]->bitsY);
        g_maxBitsZ = std::max(g_maxBitsZ, m_rounded[i]->bitsZ);
    }
    std::fputs(CFormat("got %d difference points\n", static_cast<int>(m_rounded.size())).c_str(),
               stderr);
    std::fputs(CFormat("Max Vals X:%ld Y:%ld Z:%ld\n", static_cast<long>(g_maxBitsX),
                       static_cast<long>(g_maxBitsY), static_cast<long>(g_maxBitsZ))
                   .c_str(),
               stderr);
    // Merging works on the sorted list that BuildGroups leaves, so the two calls stay in this
    // order.
    BuildGroups();
    MergeGroups();
}

// Puts entries with exactly the same three bit widths into one group, then sorts the groups for
// MergeGroups.
void CXTrStochPartGroups::BuildGroups() {
    // Every rounded entry is grouped anew, so no entry sits in two groups.
    ReleaseGroups();
    for (const auto& entry : m_rounded) {
        // The search runs from the newest group backwards and takes the first match; without one a
        // new group is appended.
        auto match = std::find_if(m_groups.rbegin(), m_groups.rend(), [&entry](const auto& g) {
            return g->bitsX == entry->bitsX && g->bitsY == entry->bitsY && g->bitsZ == entry->bitsZ;
        });
        CGroup* group = match != m_groups.rend()
                            ? match->get()
                            : AppendGroup(entry->bitsX, entry->bitsY, entry->bitsZ);
        group->Members().push_back(entry.get());
    }
    const std::uint32_t m = g_maxBitsX + g_maxBitsY + g_maxBitsZ;
    // The difference is unsigned, so a sum below m wraps to a large key. With m = 12, sums of 12,
    // 9 and 10 get the keys 0, 4294967293 and 4294967294 and are sorted in that order: sums of at
    // least m come first, then the smaller ones upwards.
    auto key = [m](const CGroup& g) {
        return static_cast<std::uint32_t>(g.bitsX + g.bitsY + g.bitsZ - m);
    };
    std::stable_sort(m_groups.begin(), m_groups.end(), [&key](const auto& a, const auto& b) {
        if (key(*a) != key(*b)) return key(*a) < key(*b);
        if (a->bitsX != b->bitsX) return a->bitsX < b->bitsX;
        if (a->bitsY != b->bitsY) return a->bitsY < b->bitsY;
        return a->bitsZ < b->bitsZ;
    });
    PrintOut(CFormat("%d groups are builded\n", static_cast<int>(m_groups.size())));
}

// Trades wider fields against fewer groups. Each round takes a group, raises the maxima by its
// widths, may absorb the group before it, and then takes in all later groups that fit.
void CXTrStochPartGroups::MergeGroups() {
    // Running maxima over the list, never reset: the widths only grow.
    std::uint32_t l = 0, h = 0, mz = 0;
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        CGroup& s = *m_groups[i];
        l = std::max(l, s.bitsX);
        h = std::max(h, s.bitsY);
        mz = std::max(mz, s.bitsZ);
        if (i > 0) {
            CGroup& r = *m_groups[i - 1];
            // The extra bits the members of the previous group would need at the new widths. The
            // limit 23 is what BitCount charges for a group, so merging pays below it. Widths 4,
            // 4, 5 against maxima 5, 5, 6 cost 3 bits a member: 3 members make 9 and are merged, 8
            // make 24 and stay apart.
            const long cost = static_cast<long>(r.Members().size()) *
                              (Distance(r.bitsX, l) + Distance(r.bitsY, h) + Distance(r.bitsZ, mz));
            if (cost < 23) {
                // The members are moved before the erase destroys the group. The reference s stays
                // valid, because the vector holds pointers and the group itself does not move.
                MoveMembers(r, s);
                m_groups.erase(m_groups.begin() + static_cast<long>(i - 1));
                // The erase shifted s one place down, so the index follows it.
                --i;
            }
        }
        for (std::size_t j = i + 1; j < m_groups.size();) {
            CGroup& later = *m_groups[j];
            if (later.bitsX <= l && later.bitsY <= h && later.bitsZ <= mz) {
                MoveMembers(later, s);
                // The next group slides into place j, so j is advanced only when nothing was
                // erased.
                m_groups.erase(m_groups.begin() + static_cast<long>(j));
            } else {
                ++j;
            }
        }
        // The group takes the maxima as its widths, which are wide enough for each member it has
        // absorbed.
        s.bitsX = l;
        s.bitsY = h;
        s.bitsZ = mz;
    }
    PrintOut(CFormat("%d groups are minimized\n", static_cast<int>(m_groups.size())));
    PrintOut(CFormat("%d groups are minimized with %d bits and %d points\n",
                     static_cast<int>(m_groups.size()), static_cast<int>(BitCount()),
                     static_cast<int>(MemberCount())));
}

// Each member costs its three widths plus 14 bits, each group 23 bits more. Ten members at widths
// 4, 5 and 6 give 10 * (15 + 14) + 23 = 313.
long CXTrStochPartGroups::BitCount() const {
    long bits = 0;
    for (const auto& g : m_groups)
        bits += static_cast<long>(g->Members().size()) *
                    static_cast<long>(g->bitsX + g->bitsY + g->bitsZ + 14) +
                23;
    return bits;
}

std::size_t CXTrStochPartGroups::MemberCount() const {
    std::size_t n = 0;
    for (const auto& g : m_groups) n += g->Members().size();
    return n;
}

void CXTrStochPartGroups::GiveOverview() {
    PrintOut(CFormat("we have %d points\n", static_cast<int>(m_residualsById.size())));
    PrintOut(CFormat("%5s %10s %9s %9s %9s %3s  %3s  %3s %3s %3s %3s\n", "ID", "NAME", "X", "Y",
                     "Z", "ULX", "ULY", "ULZ", "NBitsX", "NBitY", "NBitZ"));
    for (const auto& g : m_groups) {
        PrintOut(CFormat("new group X:%ld Y:%ld Z:%ld NPoints:%d\n", static_cast<long>(g->bitsX),
                         static_cast<long>(g->bitsY), static_cast<long>(g->bitsZ),
                         static_cast<int>(g->Members().size())));
        for (const SPoint3DULong* e : g->Members()) {
            // The group entries hold rounded values only, so the unrounded residual is looked up
            // by name. If the name is not held, a default-made record is printed in its place.
            auto found = m_residualsByName.find(e->name);
            const SPoint3D none;
            const SPoint3D& r = found == m_residualsByName.end() ? none : *found->second;
            // The sign is printed behind the magnitude, so a rounded value of 3 with negX set
            // appears as 3-.
            auto sign = [](bool negative) { return negative ? "-" : "+"; };
            PrintOut(CFormat("%5ld %10s %9.5lf %9.5lf %9.5lf %3ld%s %3ld%s %3ld%s %3ld %3ld %3ld\n",
                             static_cast<long>(e->id), Utf8(e->name).c_str(), r.x, r.y, r.z,
                             static_cast<long>(e->x), sign(e->negX), static_cast<long>(e->y),
                             sign(e->negY), static_cast<long>(e->z), sign(e->negZ),
                             static_cast<long>(e->bitsX), static_cast<long>(e->bitsY),
                             static_cast<long>(e->bitsZ)));
        }
    }
    PrintOut(CFormat("%d groups are minimized with %d bits and %d points\n",
                     static_cast<int>(m_groups.size()), static_cast<int>(BitCount()),
                     static_cast<int>(MemberCount())));
}
